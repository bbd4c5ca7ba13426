// The analytics logger: every event is a triple of texts (category, parameter name, parameter
// value) handed unchanged to the host through the bridge. It keeps nothing and never fails.
#pragma once

#include <string>
#include <string_view>

class FlurryManager {
 public:
  // Categories.
  static inline const std::string LEVEL = "Level";
  static inline const std::string RESOURCE = "Resource";
  static inline const std::string VIEWS = "Views";
  static inline const std::string ADS_SHOW = "Ads_Show";
  static inline const std::string ADS_SHOW_SUCCESS = "Ads_Show_Success";

  static FlurryManager& Instance();

  // Logs (category string0, parameter name string1, parameter value string2).
  void Log(std::string_view string0, std::string_view string1, std::string_view string2);
  // Logs (string0, string0, string1): the category doubles as the parameter name.
  void Log(std::string_view string0, std::string_view string1);

 private:
  FlurryManager() = default;
};
