// The driver's dump: the game's state as one JSON object, for scripts and tests to read.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "host/Host.h"
#include "engine/app/RecordingAudioOutput.h"
#include "engine/core/Engine.h"
#include "engine/store/KeyValueStore.h"

namespace flipcase {

struct DumpSources {
  engine::Engine* engine = nullptr;            // the running game, if it has started
  const engine::KeyValueStore* store = nullptr;
  const SimHost* host = nullptr;                 // the sim host, if the game runs on it
  const engine::RecordingAudioOutput::Heard* sounds = nullptr;  // what the game's sources played
  const std::vector<std::vector<std::string>>* events = nullptr;  // analytics triples logged
};

nlohmann::json DumpState(const DumpSources& sources);

}  // namespace flipcase
