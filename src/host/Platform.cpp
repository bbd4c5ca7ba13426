// The host bridge's requests, its callbacks, its lookup and its one-of-a-kind lifetime.
#include "host/Platform.h"

#include <string>

#include "host/FlurryManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

Platform* Platform::Instance() {
  if (Platform* known = _instance.Get()) return known;
  if (!engine::Engine::IsRunning()) return nullptr;
  engine::World& world = engine::Engine::Current().world();
  Platform* bridge = world.FindFirst<Platform>();
  if (bridge == nullptr) {
    bridge = world.CreateObject("Platform")->AddComponent<Platform>();
  }
  _instance = bridge;
  return bridge;
}

void Platform::MakeSureInstance() {
  if (!_instance) Instance();
}

void Platform::OnWake() {
  if (Platform* known = _instance.Get(); known != nullptr && known != this) {
    engine::Log::Warning("There is already an instance created (" + known->gameObject().name() +
                           "). Destroying new one.");
    gameObject().world().Destroy(&gameObject());
    return;
  }
  _instance = this;
  gameObject().world().KeepAcrossScenes(&gameObject());
}

void Platform::ShowAdsBanner() {
  if (currentActivity) currentActivity->Call("internalShowAdsBanner", {});
}

void Platform::ShowAdsInterstitial() {
  engine::Log::Info("Platform ShowInterstitial >_<");
  if (currentActivity) currentActivity->Call("internalShowAdsInterstitial", {});
  FlurryManager::Instance().Log(FlurryManager::ADS_SHOW, "Ads_show_interstitial", "Ads_show_interstitial");
}

bool Platform::hasInterstitialAdsReady() { return currentActivity && currentActivity->Ask("hasInterstitialAdsReady"); }

void Platform::ShowVideoAds() {
  engine::Log::Info("Platform ShowVideoAds >_<");
  if (currentActivity) currentActivity->Call("internalShowVideoAds", {});
  FlurryManager::Instance().Log(FlurryManager::ADS_SHOW, "Ads_show_awardvideo", "Ads_show_awardvideo");
}

bool Platform::IsVideoAdsReady() {
  engine::Log::Info("Platform IsVideoAdsReady >_<");
  return currentActivity && currentActivity->Ask("internalIsVideoAdsReady");
}

void Platform::Rating() {
  MakeSureInstance();
  engine::Log::Info("Platform Rating >_<");
  if (currentActivity) currentActivity->Call("internalRating", {});
}

void Platform::Vibrate(std::int64_t vibrate_time) {
  if (currentActivity) currentActivity->Call("vibrate", {vibrate_time});
}

void Platform::FlurryLogEventMap(std::string_view title, std::string_view name, std::string_view value) {
  if (currentActivity) currentActivity->Call("flurryLogEventMap", {std::string(title), std::string(name), std::string(value)});
}

void Platform::HideFakeLoading() {
  engine::Log::Info("Platform HideFaceLoading >_<" + (currentActivity ? currentActivity->Describe() : std::string()));
  if (currentActivity) currentActivity->Call("internalHideFakeLoading", {});
}

void Platform::VideoAdsReadyCallBack(std::string_view adsType) {
  engine::Log::Info("Platform VideoAdsReadyCallBack " + std::string(adsType));
}

void Platform::VideoAdsClosedCallBack(std::string_view adsType) {
  engine::Log::Info("video ads callback : " + std::string(adsType) + "  " +
                    std::to_string(VideoPurposeNumber(VideoAdsType)));
  if (answers_.videoWatched) answers_.videoWatched(VideoAdsType);
  VideoAdsType = VideoPurpose::None;
  FlurryManager::Instance().Log(FlurryManager::ADS_SHOW_SUCCESS, "Ads_show_success_awardvideo",
                                "Ads_show_success_awardvideo");
}

void Platform::VideoAdsSkippedCallBack(std::string_view adsType) {
  engine::Log::Info("Platform VideoAdsSkippedCallBack " + std::string(adsType) + "  " +
                    std::to_string(VideoPurposeNumber(VideoAdsType)));
}

void Platform::InterstitialClosedCallBack(std::string_view) {
  if (answers_.interstitialClosed) answers_.interstitialClosed();
  FlurryManager::Instance().Log(FlurryManager::ADS_SHOW_SUCCESS, "Ads_show_success_interstitial",
                                "Ads_show_success_interstitial");
}

void Platform::InterstitialLoadedCallBack(std::string_view) {
  if (answers_.interstitialLoaded) answers_.interstitialLoaded();
}
