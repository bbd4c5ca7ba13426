// The host bridge's requests.
#include "host/Platform.h"

#include "host/FlurryManager.h"
#include "platform/core/Log.h"

void Platform::ShowAdsBanner() {
  if (currentActivity) currentActivity->Call("internalShowAdsBanner", {});
}

void Platform::ShowAdsInterstitial() {
  platform::Log::Info("Platform ShowInterstitial >_<");
  if (currentActivity) currentActivity->Call("internalShowAdsInterstitial", {});
  FlurryManager::Instance().Log(FlurryManager::ADS_SHOW, "Ads_show_interstitial", "Ads_show_interstitial");
}

bool Platform::hasInterstitialAdsReady() { return currentActivity && currentActivity->Ask("hasInterstitialAdsReady"); }

void Platform::FlurryLogEventMap(std::string_view title, std::string_view name, std::string_view value) {
  if (currentActivity == nullptr) return;
  currentActivity->Call("flurryLogEventMap", {std::string(title), std::string(name), std::string(value)});
}
