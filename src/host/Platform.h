// The host bridge: the one place where the game talks to the host application. Requests are static
// operations that call named host methods; the host's answers are callbacks by name, delivered on
// the main loop between frames to the bridge component, which lives on a persistent object named
// "Platform". The rewarded-video protocol: a screen asks with ShowVideoAds(request), which makes its
// request (purpose, the asking screen, the level index, an id) the pending one; VideoAdsClosedCallBack
// hands the pending request to the game's answer, which pays it only while that screen still waits
// for it, and clears it, so a request is answered once.
//
// What the game does with the host's answers (a video's reward, the interstitial's pacing) is the
// game's own: the game scene installs it with SetAnswers (src/content/PlatformCallbacks.cpp), so
// that the bridge, which every game layer asks, knows none of them.
//
// What the bridge keeps (the host, the answers, the bridge component, the pending request) belongs
// to the running engine and ends with it: every static operation but Instance() needs one.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "host/Host.h"
#include "host/VideoPurpose.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

// A rewarded video asked for: what it pays for, the screen that asked (the game's answer pays it
// only while that screen still waits for it) and the level index it was asked on, and its number
// in the running engine (1, 2, …; 0 for no request).
struct VideoRequest {
  std::uint64_t id = 0;
  VideoPurpose purpose = VideoPurpose::None;
  engine::Ref<engine::Component> screen;
  int level = -1;
};

class Platform final : public engine::Component {
 public:
  // The host activity the requests go to; the program installs it once its engine is made.
  // Without one (the default, and "host none") every host call is skipped and both queries answer
  // false.
  static void SetHost(std::shared_ptr<Host> host) { state().currentActivity = std::move(host); }

  // What the game does when the host answers. An empty one does nothing; the callbacks' log lines
  // and analytics events come either way.
  struct Answers {
    // A video was watched: pays `request`, the one it answers (id 0 when none was pending), if the
    // game still owes it.
    std::function<void(const VideoRequest& request)> videoWatched;
    std::function<void()> interstitialClosed;
    std::function<void()> interstitialLoaded;
  };
  // The game's answers, from now on; the game scene installs them as it is built.
  static void SetAnswers(Answers answers) { state().answers = std::move(answers); }

  // The bridge: the one already known, else the first in the loaded scenes, else a new object
  // "Platform" kept across scenes. nullptr when no engine runs.
  static Platform* Instance();
  // Finds or makes the bridge when none is known.
  static void MakeSureInstance();

  // Requests. Each writes its console line, calls its host method when there is a host, then logs
  // its analytics event whether or not the host was called.
  static void ShowAdsBanner();
  static void ShowAdsInterstitial();
  static bool hasInterstitialAdsReady();
  // Makes `request` the pending one under a new id (its own is ignored), in place of any earlier
  // one, then asks the host to show a video ("internalShowVideoAds", no arguments). Returns the id.
  static std::uint64_t ShowVideoAds(VideoRequest request);
  static bool IsVideoAdsReady();
  static void Rating();
  // A vibration of `vibrate_time` milliseconds.
  static void Vibrate(std::int64_t vibrate_time);
  // Hands an analytics event (title = category, parameter name, parameter value) to the host
  // method "flurryLogEventMap".
  static void FlurryLogEventMap(std::string_view title, std::string_view name, std::string_view value);
  static void HideFakeLoading();

  // Callbacks from the host, each with the host's one text, which the game only logs.
  void VideoAdsReadyCallBack(std::string_view adsType);
  // The video was watched: the pending request is cleared and handed to the answer, which pays it
  // or logs why not.
  void VideoAdsClosedCallBack(std::string_view adsType);
  // The video was closed unwatched: no reward, and the request stays pending, so that a later
  // closing callback pays it if its screen still waits for it.
  void VideoAdsSkippedCallBack(std::string_view adsType);
  void InterstitialClosedCallBack(std::string_view s);
  void InterstitialLoadedCallBack(std::string_view s);

  // The pending request; id 0 and no purpose when none is pending.
  static const VideoRequest& PendingVideo() { return state().pendingVideo; }

  // The purpose of the pending rewarded video (VideoPurpose::None for none); kept in the running
  // engine, like the rest of the bridge's state, and read as a purpose.
  class PendingPurpose {
   public:
    operator VideoPurpose() const;  // NOLINT(google-explicit-constructor): reads as the purpose
  };
  static inline const PendingPurpose VideoAdsType;

 protected:
  // The first bridge to wake becomes the bridge and is kept across scenes; a later one logs a
  // warning and destroys its object.
  void OnWake() override;

 private:
  struct State final : engine::EngineService {
    engine::Ref<Platform> instance;
    std::shared_ptr<Host> currentActivity;
    Answers answers;
    VideoRequest pendingVideo;
    std::uint64_t lastVideoId = 0;
  };
  // The running engine's; throws std::logic_error when none runs.
  static State& state() { return engine::Engine::Current().Service<State>(); }
  // The host requests go to; nullptr for none.
  static Host* currentActivity() { return state().currentActivity.get(); }
};
