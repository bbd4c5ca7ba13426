// The sim host of the desktop program: a development host that behaves as the real one does, so
// that ads and analytics can be tried without one. It records every call and answers the
// readiness questions from its settings, as SimHost does, and on top:
// - a rewarded video ("internalShowVideoAds") is a full-screen overlay for 3 s with a countdown
//   and a skip control; skipping gives VideoAdsSkippedCallBack, the end VideoAdsClosedCallBack;
// - an interstitial ("internalShowAdsInterstitial") is an overlay for 2 s, then
//   InterstitialClosedCallBack;
// - the banner ("internalShowAdsBanner") is a thin strip at the bottom of the screen;
// - analytics events ("flurryLogEventMap") are appended as JSON lines to a capped file
//   (AnalyticsFile);
// - vibration, rating and the host's loading screen go to the log.
// The overlays are interface objects on a canvas of the host's own in the running engine, kept
// across scenes and drawn over the game's interface (canvases draw in root order, and the host's
// is made when shown); they take the pointer and the keys (back skips a video, closes an
// interstitial), so the game behind them gets none. Time runs on the engine's unscaled clock, read
// in each frame; callbacks wait in a queue until BetweenFrames hands them over.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "host/AnalyticsFile.h"
#include "host/Host.h"
#include "host/QueuedHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class WindowedSimHost final : public QueuedHost {
 public:
  static constexpr double kVideoSeconds = 3.0;
  static constexpr double kInterstitialSeconds = 2.0;
  static constexpr float kBannerHeight = 64.0f;  // design units

  // Appends analytics events to `analyticsFile` (made when absent); an empty path keeps none.
  explicit WindowedSimHost(std::filesystem::path analyticsFile);
  ~WindowedSimHost() override;
  WindowedSimHost(const WindowedSimHost&) = delete;
  WindowedSimHost& operator=(const WindowedSimHost&) = delete;

  void Call(std::string_view method, const std::vector<HostArgument>& arguments) override;
  bool Ask(std::string_view method) override;
  std::string Describe() const override { return "WindowedSimHost"; }

  // What was called, and the readiness settings (both ready at first).
  SimHost& sim() { return sim_; }


  // Real seconds until a callback is due or an overlay needs drawing again (its countdown or its
  // end); infinity when neither.
  double SecondsUntilNeeded() const override;

 private:
  enum class Overlay { None, Video, Interstitial };

  void Show(Overlay overlay);
  // In each frame while an overlay shows: its countdown from the frame's clock, and its end when
  // its time is up.
  void Tick();
  void Close(const char* callback);
  void ShowBanner();
  double Now() const;
  double SecondsLeft() const;

  SimHost sim_;
  AnalyticsFile analytics_;
  Overlay overlay_ = Overlay::None;
  double shownAt_ = 0.0;  // unscaled engine time, seconds
  engine::Ref<engine::GameObject> overlayRoot_;
  engine::Ref<engine::Text> countdown_;
  engine::Ref<engine::GameObject> bannerRoot_;
};
