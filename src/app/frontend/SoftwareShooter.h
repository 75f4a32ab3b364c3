#pragma once
#include <filesystem>
#include <memory>

#include "app/FrameShooter.h"

class FramePainter;
struct SDL_Renderer;
struct SDL_Surface;

// The window's painter on SDL's software renderer over a 1280x720 surface. Needs no display: without a
// window it starts SDL's video on the dummy driver.
class SoftwareShooter : public FrameShooter {
  public:
    SoftwareShooter();
    ~SoftwareShooter() override;
    SoftwareShooter(const SoftwareShooter&) = delete;
    SoftwareShooter& operator=(const SoftwareShooter&) = delete;

    void shoot(const std::filesystem::path& file) override;

  private:
    void release();

    bool startedVideo_ = false;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<FramePainter> painter_;
};
