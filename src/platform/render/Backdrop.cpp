/*
 * Holds the current level's layers and works out where each is drawn: scroll turns the camera's
 * place into pixels, and firstCopy turns those into the first copy's x.
 */
#include "platform/render/Backdrop.h"

#include <cmath>

#include "platform/store/RecordJson.h"

Current<Backdrop> Backdrop::current_;

void BackdropLayer::fields(RecordFields& f) {
    f("art", art);
    f("factor", factor);
    f("top", top);
    f("height", height);
    f("width", width);
    f("tiles", tiles);
}

Backdrop* Backdrop::current() {
    return current_.find();
}

void Backdrop::awake() {
    current_.set(this);
}

void Backdrop::onDestroy() {
    current_.clear(this);
}

void Backdrop::show(std::string id, std::vector<BackdropLayer> layers) {
    id_ = std::move(id);
    layers_ = std::move(layers);
}

float Backdrop::scroll(const BackdropLayer& layer, float cameraX, float pixelsPerUnit) {
    return cameraX * layer.factor * pixelsPerUnit;
}

float Backdrop::firstCopy(const BackdropLayer& layer, float scroll) {
    // The negated test also catches a NaN width.
    if (!layer.tiles || !(layer.width > 0.0f)) return -scroll;
    // Whole copies scrolled past are dropped, so the copies always start just left of the canvas.
    float x = -std::fmod(scroll, layer.width);
    // fmod keeps the sign of scroll: at -100 with width 1280, x is 100 and becomes -1180, covering
    // the left edge.
    if (x > 0.0f) x -= layer.width;
    return x;
}
