// The analytics logger: every event is a triple of texts (category, parameter name, parameter
// value) handed unchanged to the host through the bridge. It keeps nothing but its listener and
// never fails. There is one per engine, made on first use and ended with it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"

class FlurryManager final : public engine::EngineService {
 public:
  // Categories.
  static inline const std::string LEVEL = "Level";
  static inline const std::string RESOURCE = "Resource";
  static inline const std::string VIEWS = "Views";
  static inline const std::string ADS_SHOW = "Ads_Show";
  static inline const std::string ADS_SHOW_SUCCESS = "Ads_Show_Success";

  // Hears every event as it is logged, whether or not a host takes it (the driver, tests).
  using Listener = std::function<void(std::string_view, std::string_view, std::string_view)>;

  // The running engine's logger.
  static FlurryManager& Instance();

  // Logs (category string0, parameter name string1, parameter value string2).
  void Log(std::string_view string0, std::string_view string1, std::string_view string2);
  // Logs (string0, string0, string1): the category doubles as the parameter name.
  void Log(std::string_view string0, std::string_view string1);

  // The block of fifty levels that level index n belongs to, as event names carry it: "a_b" with
  // a = n − n mod 50 + 1 and b = a + 49 (index 49 is "1_50", index 50 "51_100").
  static std::string LevelBlock(int levelIndex);
  // The value of a level's events: "level_" followed by the number the player sees, n + 1.
  static std::string LevelValue(int levelIndex);

  // One listener at a time; an empty one removes it.
  void SetListener(Listener listener) { listener_ = std::move(listener); }

 private:
  Listener listener_;
};
