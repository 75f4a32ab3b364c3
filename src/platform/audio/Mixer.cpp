/*
 * Holds the process's one mixer in a slot that install() never leaves empty, so current()
 * dereferences it unchecked.
 */
#include "platform/audio/Mixer.h"

#include "platform/audio/NullMixer.h"

std::unique_ptr<Mixer>& Mixer::slot() {
    static std::unique_ptr<Mixer> mixer = std::make_unique<NullMixer>();
    return mixer;
}

Mixer& Mixer::current() {
    return *slot();
}

void Mixer::install(std::unique_ptr<Mixer> mixer) {
    slot() = mixer ? std::move(mixer) : std::make_unique<NullMixer>();
}
