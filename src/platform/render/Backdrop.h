#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Current.h"

class RecordFields;

// One picture of a backdrop, laid across the canvas rows top .. top + height.
struct BackdropLayer {
    std::string art;       // the sprite name of its picture ("backdrop/1/far")
    float factor = 0.0f;   // how far it follows the camera: 0 stays put, 1 moves with the world
    float top = 0.0f;      // canvas rows
    float height = 720.0f; // canvas rows
    float width = 1280.0f; // canvas pixels of one picture
    bool tiles = true;     // repeated sideways; else drawn once from the canvas's left edge

    void fields(RecordFields& f);
};

// The scenery behind a level, nearest last. The level fills it with its chapter's layers; the window
// draws them scrolled by the camera, without knowing whose they are.
class Backdrop : public Behaviour {
  public:
    static Backdrop* current();

    void awake() override;
    void onDestroy() override;

    void show(std::string id, std::vector<BackdropLayer> layers);
    const std::string& id() const { return id_; }
    const std::vector<BackdropLayer>& layers() const { return layers_; }

    // Canvas pixels the layer has moved left with the camera at world x `cameraX`.
    static float scroll(const BackdropLayer& layer, float cameraX, float pixelsPerUnit);
    // The canvas x of the leftmost copy of a tiling layer that reaches the canvas: in (-width, 0].
    static float firstCopy(const BackdropLayer& layer, float scroll);

  private:
    static Current<Backdrop> current_;
    std::string id_;
    std::vector<BackdropLayer> layers_;
};
