// The host bridge: the one place where the game talks to the host application. So far it carries
// the requests the board and the analytics make; the video purpose and the callbacks grow here.
// Every request skips its host call when there is no host (then a query answers false).
#pragma once

#include <memory>
#include <string_view>

#include "host/Host.h"

class Platform {
 public:
  // The host the requests go to. Without one (the default) every host call is skipped.
  static void SetHost(std::shared_ptr<Host> host) { currentActivity = std::move(host); }

  static void ShowAdsBanner();
  static void ShowAdsInterstitial();
  static bool hasInterstitialAdsReady();
  // Hands an analytics event (title = category, parameter name, parameter value) to the host
  // method "flurryLogEventMap".
  static void FlurryLogEventMap(std::string_view title, std::string_view name, std::string_view value);

 private:
  static inline std::shared_ptr<Host> currentActivity;
};
