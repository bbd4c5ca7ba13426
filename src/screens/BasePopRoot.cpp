// The drop-in and drop-out of a popup.
#include "screens/BasePopRoot.h"

#include "engine/ui/UiTweens.h"
#include "presentation/Announcer.h"
#include "presentation/AnimationValue.h"
#include "presentation/ResourceManager.h"
#include "screens/Widgets.h"

namespace {

// How far above and below its resting place the panel enters and leaves, design units.
constexpr float kDropDistance = 1000.0f;

}  // namespace

void BasePopRoot::Open() {
  engine::Image* backdrop = cover.Get();
  engine::Image* panel = board.Get();
  // These completions must come before SetActive(true): finishing a drop-out that still runs fires
  // its callback, which hides the popup, and later that would hide the popup just opened.
  if (backdrop != nullptr) screens::CompleteTweensOn(*backdrop);
  if (panel != nullptr) screens::CompleteTweensOn(*panel);
  gameObject().SetActive(true);
  const AnimationValue& tuning = *AnimationValue::Instance();
  if (backdrop != nullptr) {
    backdrop->SetColor(screens::WhiteAlpha(0.0f));
    engine::tween::GraphicColor(*backdrop, screens::WhiteAlpha(1.0f), tuning.ui_pop_time).SetEase(engine::Ease::InQuad);
  }
  if (panel != nullptr) {
    // With targetY 0 the panel starts at y 1000 and drops to 0; a panel left below by an earlier
    // drop-out is put back on top first.
    panel->transform().SetLocalPosition({0.0f, targetY + kDropDistance, 0.0f});
    engine::tween::LocalMove(panel->transform(), engine::Axis::Y, targetY, tuning.ui_pop_time)
        .SetEase(tuning.curve_ui_pop_in);
  }
  screens::PlayInterfaceSound(ResourceManager::Instance().sound_window01);
  Announcer::Say(Announcer::Spoken({screens::ShownWords(titleText), screens::ShownWords(messageText)}));
}

void BasePopRoot::Close() {
  const AnimationValue& tuning = *AnimationValue::Instance();
  if (engine::Image* backdrop = cover.Get()) {
    screens::CompleteTweensOn(*backdrop);
    engine::tween::GraphicColor(*backdrop, screens::WhiteAlpha(0.0f), tuning.ui_pop_time);
  }
  if (engine::Image* panel = board.Get()) {
    // Finishes a drop-in that still runs, so two tweens never pull the panel's y at once.
    screens::CompleteTweensOn(*panel);
    engine::tween::LocalMove(panel->transform(), engine::Axis::Y, targetY - kDropDistance, tuning.ui_pop_time)
        .SetEase(tuning.curve_ui_pop_out)
        .OnComplete([this] { gameObject().SetActive(false); });
  } else {
    // Without a panel there is no drop-out whose end could hide the popup, so it is hidden at
    // once.
    gameObject().SetActive(false);
  }
  screens::PlayInterfaceSound(ResourceManager::Instance().sound_window02);
}
