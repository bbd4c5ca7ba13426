// Routing the host's callbacks into the game.
#include "host/HostCallbacks.h"

#include "board/GameManager.h"
#include "host/FlurryManager.h"

bool DeliverHostCallback(std::string_view name, std::string_view) {
  GameManager* board = GameManager::Instance();
  if (name == "InterstitialLoadedCallBack") {
    if (board != nullptr) board->interstitialIsReady = true;
    return true;
  }
  if (name == "InterstitialClosedCallBack") {
    if (board != nullptr) board->ResetInterstitial();
    FlurryManager::Instance().Log(FlurryManager::ADS_SHOW_SUCCESS, "Ads_show_success_interstitial",
                                  "Ads_show_success_interstitial");
    return true;
  }
  return false;
}
