#pragma once
#include <filesystem>

// Pictures of the current frame, written as PNG files. The front-end module paints them, so a headless
// game loads it only for its first picture.
class FrameShooter {
  public:
    virtual ~FrameShooter() = default;

    // Paints the frame and writes it; std::runtime_error saying why when it cannot.
    virtual void shoot(const std::filesystem::path& file) = 0;
};
