// The game's fourteen sound effects, synthesised from short recipes when the content is registered.
#pragma once

#include <memory>
#include <vector>

#include "engine/media/AudioClip.h"

// One clip for every sound path of the resource catalogue, named by its path, in the catalogue's
// order (flip, shake, brake, drop, close, depart, completed, gem, gift, gift02, button, window01,
// window02, next): 44.1 kHz mono, peaks a few decibels below full scale, silent at both ends. The
// same samples on every call.
std::vector<std::shared_ptr<engine::AudioClip>> BuildSounds();
