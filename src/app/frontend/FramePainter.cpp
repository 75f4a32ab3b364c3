#include "app/frontend/FramePainter.h"

#include "platform/core/SceneManager.h"
#include "platform/render/SpriteRenderer.h"

FramePainter::FramePainter(SDL_Renderer* renderer)
    : r_(renderer), text_(renderer), sprites_(renderer, &text_), cache_(renderer, &sprites_),
      world_(renderer, &cache_, &text_), ui_(renderer, &text_, &cache_) {
}

void FramePainter::setPixelScale(float scale) {
    text_.setPixelScale(scale);
    cache_.setPixelScale(scale);
    world_.setPixelScale(scale);
}

FramePainter::Survey FramePainter::survey() {
    view_ = WorldView::find();
    ui_.collect();
    surveyed_ = true;
    Survey seen;
    seen.fingerprint = ui_.fingerprint();
    if (ui_.hidesWorld()) return seen;
    // A level always moves (its figures breathe, its camera follows), and any picture in the world may;
    // only a world with none of them stands still.
    seen.moving = view_.hasCamera();
    for (const SpriteRenderer* s : SceneManager::findObjectsOfType<SpriteRenderer>())
        seen.moving = seen.moving || s->visible();
    return seen;
}

void FramePainter::paint() {
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(r_, nullptr);
    if (!surveyed_) {
        view_ = WorldView::find();
        ui_.collect();
    }
    surveyed_ = false;
    // A screen over the whole canvas hides the world: neither is cleared nor drawn.
    if (!ui_.hidesWorld()) {
        SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
        SDL_RenderClear(r_);
        world_.paint(view_);
    }
    ui_.paint();
    text_.endFrame();
    cache_.endFrame();
}
