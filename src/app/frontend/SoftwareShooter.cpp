/*
 * Paints a frame into a surface in memory and writes it out as a PNG. Construction starts video if
 * nobody has, then builds the surface, its renderer and the painter on top; release() undoes this
 * in reverse. Failures are thrown as runtime errors.
 */
#include "app/frontend/SoftwareShooter.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "app/frontend/FramePainter.h"
#include "platform/ui/Canvas.h"

SoftwareShooter::SoftwareShooter() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        // No window: pictures need no display.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw std::runtime_error(std::string("SDL video did not start: ") + SDL_GetError());
        startedVideo_ = true;
    }
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(Canvas::referenceWidth),
                                              static_cast<int>(Canvas::referenceHeight), 32,
                                              SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        // The message is copied before release(), whose SDL calls could replace it. The destructor
        // does not run when a constructor throws, hence the call by hand.
        const std::string why = SDL_GetError();
        release();
        throw std::runtime_error("no software renderer: " + why);
    }
    painter_ = std::make_unique<FramePainter>(renderer_);
    painter_->loadFont();
}

SoftwareShooter::~SoftwareShooter() {
    release();
}

void SoftwareShooter::release() {
    // The painter draws through the renderer, and the renderer into the surface, so they go in
    // this order.
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = nullptr;
    if (startedVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    startedVideo_ = false;
}

void SoftwareShooter::shoot(const std::filesystem::path& file) {
    // Twice, so the picture is drawn from the cached textures as the window's frames are.
    painter_->paint();
    painter_->paint();
    // Flushes any drawing still queued, so the surface is complete before it is saved.
    SDL_RenderPresent(renderer_);
    if (IMG_SavePNG(surface_, file.string().c_str()) != 0)
        throw std::runtime_error("could not be written (" + std::string(IMG_GetError()) + ")");
}
