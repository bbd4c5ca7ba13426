// Puts back, when it ends, what the game keeps for the whole process rather than in an engine: no
// host behind the bridge, no rewarded-video purpose pending, and a fresh memory store for GameData's
// progress (as at the process's start). So whatever one test sets there never reaches the next
// test run in the same process, and the store a test gave the game (a file its session holds) is
// let go. A fixture holds one as its last member, so that it ends first, before the engine, as a
// teardown would; a function that runs the game holds one for the run.
#pragma once

#include <memory>

#include "data/GameData.h"
#include "engine/store/MemoryStore.h"
#include "host/Platform.h"

class ProcessStateGuard {
 public:
  ProcessStateGuard() = default;
  ~ProcessStateGuard() {
    Platform::SetHost(nullptr);
    Platform::VideoAdsType = VideoPurpose::None;
    GameData::Instance().SetStore(std::make_shared<engine::MemoryStore>());
  }
  ProcessStateGuard(const ProcessStateGuard&) = delete;
  ProcessStateGuard& operator=(const ProcessStateGuard&) = delete;
};
