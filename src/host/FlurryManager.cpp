// The analytics logger.
#include "host/FlurryManager.h"

#include "host/Platform.h"

// Passes each event to the listener, then to the bridge, and builds the level texts that events
// carry.
FlurryManager& FlurryManager::Instance() { return engine::Engine::Current().Service<FlurryManager>(); }

void FlurryManager::Log(std::string_view string0, std::string_view string1, std::string_view string2) {
  // Calling an empty std::function would throw, hence the test.
  if (listener_) listener_(string0, string1, string2);
  Platform::FlurryLogEventMap(string0, string1, string2);
}

void FlurryManager::Log(std::string_view string0, std::string_view string1) { Log(string0, string0, string1); }

std::string FlurryManager::LevelBlock(int levelIndex) {
  // Index 120 gives 120 - 20 + 1 = 101, hence "101_150".
  const int first = levelIndex - levelIndex % 50 + 1;
  return std::to_string(first) + "_" + std::to_string(first + 49);
}

std::string FlurryManager::LevelValue(int levelIndex) { return "level_" + std::to_string(levelIndex + 1); }
