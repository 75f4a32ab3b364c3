/*
 * Stores a clip's name and length, turning negative or NaN lengths into 0.
 */
#include "platform/audio/AudioClip.h"

#include <utility>

AudioClip::AudioClip(std::string name, float length)
    : name_(std::move(name)), length_(length > 0.0f ? length : 0.0f) {
}
