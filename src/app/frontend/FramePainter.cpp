#include "app/frontend/FramePainter.h"

FramePainter::FramePainter(SDL_Renderer* renderer)
    : r_(renderer), text_(renderer), sprites_(renderer, &text_), world_(renderer, &sprites_),
      ui_(renderer, &text_, &sprites_) {
}

void FramePainter::paint() {
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(r_, nullptr);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    SDL_RenderClear(r_);
    view_ = WorldView::find();
    world_.paint(view_);
    ui_.paint();
    text_.endFrame();
}
