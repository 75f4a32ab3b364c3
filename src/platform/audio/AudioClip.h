#pragma once
#include <string>

// A sound by name and length; the front-end makes the samples, the logic only needs how long it lasts.
class AudioClip {
  public:
    AudioClip(std::string name, float length);

    const std::string& name() const { return name_; }
    float length() const { return length_; } // seconds, never below 0

  private:
    std::string name_;
    float length_;
};
