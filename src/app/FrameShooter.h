#pragma once
#include <filesystem>
#include <memory>

class FramePainter;
struct SDL_Renderer;
struct SDL_Surface;

// Pictures of the current frame: the window's painter on SDL's software renderer over a 1280x720
// surface, saved as PNG. Needs no display: without a window it starts SDL's video on the dummy driver.
class FrameShooter {
  public:
    FrameShooter();
    ~FrameShooter();
    FrameShooter(const FrameShooter&) = delete;
    FrameShooter& operator=(const FrameShooter&) = delete;

    // Paints the frame and writes it; std::runtime_error saying why when it cannot.
    void shoot(const std::filesystem::path& file);

  private:
    void release();

    bool startedVideo_ = false;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<FramePainter> painter_;
};
