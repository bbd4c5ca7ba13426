// The analytics logger.
#include "host/FlurryManager.h"

#include "host/Platform.h"

FlurryManager& FlurryManager::Instance() {
  static FlurryManager instance;
  return instance;
}

void FlurryManager::Log(std::string_view string0, std::string_view string1, std::string_view string2) {
  Platform::FlurryLogEventMap(string0, string1, string2);
}

void FlurryManager::Log(std::string_view string0, std::string_view string1) { Log(string0, string0, string1); }
