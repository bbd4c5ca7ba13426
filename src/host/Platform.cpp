// The host bridge's requests, its callbacks, its lookup and its one-of-a-kind lifetime.
#include "host/Platform.h"

#include <string>
#include <utility>

#include "host/FlurryManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

// Turns the game's requests into host method calls by name, and the host's callbacks into calls of
// the installed answers. Both sides meet in the engine's one State: ShowVideoAds stores a request
// there, VideoAdsClosedCallBack takes it out and passes it to videoWatched, and a skip only reads
// it. Instance and OnWake share the known bridge in the same State, so that lookups and newly
// woken components settle on one.
Platform::PendingPurpose::operator VideoPurpose() const { return state().pendingVideo.purpose; }

Platform* Platform::Instance() {
  if (!engine::Engine::IsRunning()) return nullptr;
  // The stored reference spares a search of the world on later calls; the search and the creation
  // below run only when it yields nothing.
  engine::Ref<Platform>& known = state().instance;
  if (Platform* bridge = known.Get()) return bridge;
  engine::World& world = engine::Engine::Current().world();
  Platform* bridge = world.FindFirst<Platform>();
  if (bridge == nullptr) {
    bridge = world.CreateObject("Platform")->AddComponent<Platform>();
  }
  // Needed for a bridge found by the search, which would otherwise be searched for again at the
  // next call.
  known = bridge;
  return bridge;
}

void Platform::MakeSureInstance() {
  if (!state().instance) Instance();
}

void Platform::OnWake() {
  engine::Ref<Platform>& known = state().instance;
  // The bridge may already be the known one when it wakes, since Instance can record it first;
  // without the comparison with this it would destroy its own object.
  if (Platform* bridge = known.Get(); bridge != nullptr && bridge != this) {
    engine::Log::Warning("There is already an instance created (" + bridge->gameObject().name() +
                           "). Destroying new one.");
    gameObject().world().Destroy(&gameObject());
    // Leaves before the assignment below, so the earlier bridge stays the known one.
    return;
  }
  known = this;
  gameObject().world().KeepAcrossScenes(&gameObject());
}

void Platform::ShowAdsBanner() {
  if (Host* host = currentActivity()) host->Call("internalShowAdsBanner", {});
}

void Platform::ShowAdsInterstitial() {
  engine::Log::Info("Platform ShowInterstitial >_<");
  if (Host* host = currentActivity()) host->Call("internalShowAdsInterstitial", {});
  FlurryManager::Instance().Log(FlurryManager::ADS_SHOW, "Ads_show_interstitial", "Ads_show_interstitial");
}

bool Platform::hasInterstitialAdsReady() {
  Host* host = currentActivity();
  // The null test comes first, so a missing host reads as not ready and is never asked.
  return host != nullptr && host->Ask("hasInterstitialAdsReady");
}

std::uint64_t Platform::ShowVideoAds(VideoRequest request) {
  State& kept = state();
  // Incremented before use, so the first request gets 1 and 0 stays free to mean no request.
  request.id = ++kept.lastVideoId;
  // Stored before the host is called, so the request is already pending whenever the host's answer
  // arrives.
  kept.pendingVideo = std::move(request);
  engine::Log::Info("Platform ShowVideoAds >_<");
  if (Host* host = currentActivity()) host->Call("internalShowVideoAds", {});
  FlurryManager::Instance().Log(FlurryManager::ADS_SHOW, "Ads_show_awardvideo", "Ads_show_awardvideo");
  return kept.lastVideoId;
}

bool Platform::IsVideoAdsReady() {
  engine::Log::Info("Platform IsVideoAdsReady >_<");
  Host* host = currentActivity();
  return host != nullptr && host->Ask("internalIsVideoAdsReady");
}

void Platform::Rating() {
  MakeSureInstance();
  engine::Log::Info("Platform Rating >_<");
  if (Host* host = currentActivity()) host->Call("internalRating", {});
}

void Platform::Vibrate(std::int64_t vibrate_time) {
  if (Host* host = currentActivity()) host->Call("vibrate", {vibrate_time});
}

void Platform::FlurryLogEventMap(std::string_view title, std::string_view name, std::string_view value) {
  // The views are copied into strings because a HostArgument owns its text.
  if (Host* host = currentActivity()) host->Call("flurryLogEventMap", {std::string(title), std::string(name), std::string(value)});
}

void Platform::HideFakeLoading() {
  Host* host = currentActivity();
  // Without a host the line is still written, ending right after the marker.
  engine::Log::Info("Platform HideFaceLoading >_<" + (host != nullptr ? host->Describe() : std::string()));
  if (host != nullptr) host->Call("internalHideFakeLoading", {});
}

void Platform::VideoAdsReadyCallBack(std::string_view adsType) {
  engine::Log::Info("Platform VideoAdsReadyCallBack " + std::string(adsType));
}

void Platform::VideoAdsClosedCallBack(std::string_view adsType) {
  State& kept = state();
  // Cleared before it is paid: a second callback for the same video finds nothing to pay.
  const VideoRequest answered = std::exchange(kept.pendingVideo, {});
  engine::Log::Info("video ads callback : " + std::string(adsType) + "  " +
                    std::to_string(VideoPurposeNumber(answered.purpose)));
  // The pending slot is already empty here, so an answer that asks for another video keeps its new
  // request. With nothing pending, the answer still runs and gets id 0 and purpose None.
  if (kept.answers.videoWatched) kept.answers.videoWatched(answered);
  FlurryManager::Instance().Log(FlurryManager::ADS_SHOW_SUCCESS, "Ads_show_success_awardvideo",
                                "Ads_show_success_awardvideo");
}

void Platform::VideoAdsSkippedCallBack(std::string_view adsType) {
  // Reads the purpose without taking the request out, unlike the closed callback.
  engine::Log::Info("Platform VideoAdsSkippedCallBack " + std::string(adsType) + "  " +
                    std::to_string(VideoPurposeNumber(state().pendingVideo.purpose)));
}

void Platform::InterstitialClosedCallBack(std::string_view) {
  if (const Answers& answers = state().answers; answers.interstitialClosed) answers.interstitialClosed();
  FlurryManager::Instance().Log(FlurryManager::ADS_SHOW_SUCCESS, "Ads_show_success_interstitial",
                                "Ads_show_success_interstitial");
}

void Platform::InterstitialLoadedCallBack(std::string_view) {
  // Unlike the closed callback, this one logs no analytics event.
  if (const Answers& answers = state().answers; answers.interstitialLoaded) answers.interstitialLoaded();
}
