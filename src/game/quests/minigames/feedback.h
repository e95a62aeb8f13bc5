#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"

/// Plays each of the effects and sounds that is set.
template <class... Effects>
void PlayAll(const Ref<Effects>&... effects) {
    ((effects ? effects->Play() : void()), ...);
}
