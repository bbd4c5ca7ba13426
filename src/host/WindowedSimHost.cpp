#include "host/WindowedSimHost.h"

#include <cmath>
#include <functional>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Vector2;

// Runs `step` in every frame while the overlay it sits on shows. The host's countdown and its end
// follow the clock the frame has reached: between frames the engine's clock still stands where the
// last frame left it (a window that slept to the next whole second would show the second before).
class EachFrame final : public engine::Component {
 public:
  explicit EachFrame(std::function<void()> step) : step_(std::move(step)) {}

 protected:
  void OnUpdate() override { step_(); }

 private:
  std::function<void()> step_;
};

constexpr engine::Color kShade{0.07f, 0.08f, 0.12f, 0.94f};
constexpr engine::Color kInk{0.96f, 0.96f, 0.98f, 1.0f};
constexpr engine::Color kDim{0.7f, 0.72f, 0.8f, 1.0f};

// An element under `parent` at `position` from the anchor point `anchor` of the parent, its pivot
// there too.
engine::RectTransform* Element(engine::World& world, const char* name, engine::Transform& parent, Vector2 anchor,
                                 Vector2 position, Vector2 size) {
  // Anchor and pivot are the same point, so the position is the gap between that point of the
  // parent and the same point of the element: {1, 1} with {-36, -36} sets the top right corner 36
  // units in from the parent's.
  engine::RectTransform* rect = engine::CreateInterfaceObject(world, name, &parent);
  rect->SetAnchors(anchor, anchor);
  rect->SetPivot(anchor);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

// An element under `parent` that fills it.
engine::RectTransform* Filling(engine::World& world, const char* name, engine::Transform& parent) {
  engine::RectTransform* rect = engine::CreateInterfaceObject(world, name, &parent);
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
  rect->SetAnchoredPosition({0, 0});
  return rect;
}

engine::Text* Label(engine::RectTransform& rect, std::string text, float fontSize, engine::Color color) {
  auto* label = rect.gameObject().AddComponent<engine::Text>();
  label->SetText(std::move(text));
  label->SetFontSize(fontSize);
  label->SetColor(color);
  // Text lies over the Skip button, so it must let the pointer through for the button to get the
  // click.
  label->SetTakesPointerInput(false);
  return label;
}

// A canvas of the host's own, above everything made before it and kept across scenes.
engine::Canvas* HostCanvas(const char* name) {
  // Needs a running engine; Show and ShowBanner both check that before they call this.
  engine::World& world = engine::Engine::Current().world();
  engine::Canvas* canvas = engine::Canvas::Create(world, name);
  world.KeepAcrossScenes(&canvas->gameObject());
  return canvas;
}

}  // namespace

WindowedSimHost::WindowedSimHost(std::filesystem::path analyticsFile) : analytics_(std::move(analyticsFile)) {
  // Ask is answered by sim_, whose two flags start as false; without these lines the game would be
  // told that no ad is ready.
  sim_.videoReady = true;
  sim_.interstitialReady = true;
}

WindowedSimHost::~WindowedSimHost() {
  // The keys go back to the game rather than to a host that is gone.
  if (overlay_ != Overlay::None && engine::Engine::IsRunning()) engine::Input::Current().ClearKeyTaker();
}

void WindowedSimHost::Call(std::string_view method, const std::vector<HostArgument>& arguments) {
  // Recorded before anything is drawn, so a request that Show or ShowBanner then ignores is still
  // in the list.
  sim_.Call(method, arguments);
  if (method == "flurryLogEventMap") {
    analytics_.Append(arguments);
  } else if (method == "internalShowVideoAds") {
    Show(Overlay::Video);
  } else if (method == "internalShowAdsInterstitial") {
    Show(Overlay::Interstitial);
  } else if (method == "internalShowAdsBanner") {
    ShowBanner();
  } else if (method == "vibrate") {
    engine::Log::Info("sim host: vibrate " + (arguments.empty() ? std::string("?") : HostArgumentText(arguments[0])) + " ms");
  } else {
    engine::Log::Info("sim host: " + std::string(method));
  }
}

bool WindowedSimHost::Ask(std::string_view method) { return sim_.Ask(method); }

// Unscaled time keeps the countdown going when game time is slowed or paused. Without an engine
// the answer is shownAt_, which makes the elapsed time zero.
double WindowedSimHost::Now() const {
  return engine::Engine::IsRunning() ? engine::Engine::Current().time().unscaledTime() : shownAt_;
}

double WindowedSimHost::SecondsLeft() const {
  const double length = overlay_ == Overlay::Video ? kVideoSeconds : kInterstitialSeconds;
  // A 3 s video shown at 10.0 has 1.8 s left at 11.2; from 13.0 on the result stays at 0 and does
  // not go negative.
  return std::max(0.0, shownAt_ + length - Now());
}

void WindowedSimHost::Show(Overlay overlay) {
  if (!engine::Engine::IsRunning() || overlay_ != Overlay::None) return;
  overlay_ = overlay;
  shownAt_ = Now();
  engine::World& world = engine::Engine::Current().world();
  engine::Canvas* canvas = HostCanvas("SimHostOverlay");
  overlayRoot_ = &canvas->gameObject();
  engine::RectTransform* shade = Filling(world, "shade", canvas->transform());
  shade->gameObject().AddComponent<engine::Image>()->SetColor(kShade);
  const bool video = overlay == Overlay::Video;
  Label(*Element(world, "title", shade->transform(), {0.5f, 0.5f}, {0, 170}, {680, 80}),
        video ? "Rewarded video" : "Interstitial", 56.0f, kInk);
  Label(*Element(world, "note", shade->transform(), {0.5f, 0.5f}, {0, 100}, {680, 50}), "shown by the sim host", 30.0f,
        kDim);
  countdown_ = Label(*Element(world, "countdown", shade->transform(), {0.5f, 0.5f}, {0, -60}, {400, 200}), "", 150.0f, kInk);
  if (video) {
    engine::RectTransform* skip = Element(world, "simSkipButton", shade->transform(), {1, 1}, {-36, -36}, {200, 84});
    skip->gameObject().AddComponent<engine::Image>()->SetColor({0.96f, 0.96f, 0.98f, 0.95f});
    skip->gameObject().AddComponent<engine::Button>()->AddOnClick([this] { Close("VideoAdsSkippedCallBack"); });
    Label(*Filling(world, "label", skip->transform()), "Skip", 40.0f, {0.1f, 0.1f, 0.15f, 1.0f});
  }
  countdown_->SetText(std::to_string(static_cast<int>(std::ceil(SecondsLeft()))));
  overlayRoot_->AddComponent<EachFrame>([this] { Tick(); });
  // The keys belong to the overlay while it shows, as to an ad over the game: back skips the video
  // or closes the interstitial, and no key reaches the game behind it.
  engine::Input::Current().SetKeyTaker([this, video](engine::Key key) {
    if (key == engine::Key::Escape) Close(video ? "VideoAdsSkippedCallBack" : "InterstitialClosedCallBack");
    return true;
  });
}

void WindowedSimHost::Close(const char* callback) {
  // Makes closing happen once: if a skip and the end of the time fall together, the second finds
  // None and queues nothing, so the game gets one callback per overlay.
  if (overlay_ == Overlay::None) return;
  overlay_ = Overlay::None;
  if (engine::Engine::IsRunning()) engine::Input::Current().ClearKeyTaker();
  // The reference may already be empty, so the object is destroyed only if it is still there.
  if (engine::GameObject* root = overlayRoot_.Get()) engine::Engine::Current().world().Destroy(root);
  overlayRoot_.Reset();
  countdown_.Reset();
  // Only queued, because Close can run from a click or a key in the middle of a frame; the game
  // hears of it in BetweenFrames.
  Queue(callback, "sim");
}

void WindowedSimHost::ShowBanner() {
  // The banner is built once: further requests leave the existing one in place.
  if (bannerRoot_ || !engine::Engine::IsRunning()) return;
  engine::World& world = engine::Engine::Current().world();
  engine::Canvas* canvas = HostCanvas("SimHostBanner");
  bannerRoot_ = &canvas->gameObject();
  engine::RectTransform* strip = engine::CreateInterfaceObject(world, "banner", &canvas->transform());
  // Anchored from the bottom left to the bottom right corner, so the zero width in the size means
  // the full width of the parent, and the height is kBannerHeight.
  strip->SetAnchors({0, 0}, {1, 0});
  strip->SetPivot({0.5f, 0.0f});
  strip->SetSizeDelta({0, kBannerHeight});
  strip->SetAnchoredPosition({0, 0});
  auto* image = strip->gameObject().AddComponent<engine::Image>();
  image->SetColor({0.16f, 0.17f, 0.22f, 0.92f});
  // Together with the label's own setting this lets clicks on the strip reach the game beneath.
  image->SetTakesPointerInput(false);
  Label(*Filling(world, "label", strip->transform()), "banner (sim host)", 28.0f, kDim);
}

void WindowedSimHost::Tick() {
  if (overlay_ == Overlay::None) return;
  const double left = SecondsLeft();
  // Within the clock's tolerance, as for delayed calls: a 3 s video ends on frame 180. Closed in
  // the frame, the overlay goes before the frame is drawn.
  if (left <= engine::DelayedCalls::kTolerance) {
    Close(overlay_ == Overlay::Video ? "VideoAdsClosedCallBack" : "InterstitialClosedCallBack");
  } else if (engine::Text* countdown = countdown_.Get()) {
    countdown->SetText(std::to_string(static_cast<int>(std::ceil(left))));
  }
}

double WindowedSimHost::SecondsUntilNeeded() const {
  // The base answers 0 for a waiting callback and infinity when nothing is open.
  if (HasQueued() || overlay_ == Overlay::None) return QueuedHost::SecondsUntilNeeded();
  // The countdown shows whole seconds up: it changes when the time left falls to a whole number.
  const double left = SecondsLeft();
  // With 2.3 s left this gives 2.3 - 3 + 1 = 0.3, the moment the label turns from 3 to 2; at
  // exactly 2.0 it gives 1.0. At 0 the second term would be 1.0, and the minimum makes it 0 so
  // that the overlay closes without delay.
  return std::min(left, left - std::ceil(left) + 1.0);
}
