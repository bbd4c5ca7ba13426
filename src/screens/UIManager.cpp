// The screen manager's operations, its start, and the keys: the focus, the board's, the back key and
// the HUD's shortcuts.
#include "screens/UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "presentation/ResourceManager.h"
#include "screens/ControlPress.h"
#include "screens/Widgets.h"

namespace {

template <class Screen>
void OpenScreen(const engine::Ref<Screen>& screen) {
  if (Screen* shown = screen.Get()) shown->Open();
}

}  // namespace

// Sets the starting picture whatever was left active in the scene: the HUD shown, and the complete
// screen, settings and handbook hidden. The popups are not touched here.
void UIManager::OnWake() {
  screens::SetShown(gameRoot, true);
  screens::SetShown(completeRoot, false);
  screens::SetShown(settingsRoot, false);
  screens::SetShown(handbookRoot, false);
}

void UIManager::OnStart() {
  if (GameRoot* hud = gameRoot.Get()) hud->StartGame();
  // TopmostClosable searches below this rectangle and finds nothing until it is set.
  rectTransform = gameObject().GetComponent<engine::RectTransform>();
}

void UIManager::OnUpdate() {
  // Keys are taken one at a time, so a later key of the same frame meets the focus and the screens
  // as the earlier one left them.
  for (const engine::KeyPress& press : engine::Input::Current().keysWentDown()) TakeKey(press);
  // The focus goes with a control that can no longer be pressed, whatever hid or covered it.
  focus_.Refresh();
}

// Each return hands the key to a single taker: what the focus or the board has used never reaches
// the back key or the HUD shortcuts below.
void UIManager::TakeKey(const engine::KeyPress& press) {
  if (focus_.TakeKey(gameObject().transform(), press)) return;
  // The first test matters: boardKeys is empty until the board sets it, and calling an empty
  // std::function throws.
  if (boardKeys && BoardInView() && boardKeys(press)) return;
  // Compares the key together with its modifiers, which default to none, so a shortcut has to name
  // the modifiers it wants.
  const auto is = [&press](engine::Key key, engine::KeyModifiers modifiers = {}) {
    return press == engine::KeyPress{key, modifiers};
  };
  if (is(engine::Key::Escape)) {
    if (BaseRoot* screen = TopmostClosable()) {
      screen->Close();
    } else {
      OpenScreen(exitPopRoot);
    }
  }
  // The desktop's keys for the HUD's undo and reset controls do what a press on them would.
  if (GameRoot* hud = gameRoot.Get()) {
    if (is(engine::Key::Z, {.control = true})) screens::ClickAsAPressWould(hud->undoButton.Get());
    if (is(engine::Key::R)) screens::ClickAsAPressWould(hud->resetButton.Get());
  }
}

// The HUD is checked through its own reference; after that, one active direct child carrying a
// BaseRoot or an AdRoot is enough to count as covering the board. The HUD is tested with
// activeInHierarchy, so a hidden parent also counts as not in view.
bool UIManager::BoardInView() const {
  const GameRoot* hud = gameRoot.Get();
  if (hud == nullptr || !hud->gameObject().activeInHierarchy()) return false;
  const engine::Transform& screens = gameObject().transform();
  for (int child = 0; child < screens.childCount(); ++child) {
    const engine::GameObject& screen = screens.GetChild(child)->gameObject();
    if (screen.activeSelf() && (screen.GetComponent<BaseRoot>() != nullptr || screen.GetComponent<AdRoot>() != nullptr)) {
      return false;
    }
  }
  return true;
}

BaseRoot* UIManager::TopmostClosable() const {
  const engine::RectTransform* root = rectTransform.Get();
  if (root == nullptr) return nullptr;
  const engine::Transform& screens = root->transform();
  // Runs from the last child down because the last is drawn on top: with settings open and a popup
  // after it among the children, the popup is returned and settings waits for the next press.
  for (int child = screens.childCount() - 1; child >= 0; --child) {
    const engine::GameObject& screen = screens.GetChild(child)->gameObject();
    if (!screen.activeSelf()) continue;
    if (auto* gift = screen.GetComponent<GiftPopRoot>()) return gift;
    if (auto* popup = screen.GetComponent<BasePopRoot>()) return popup;
    // An active child with none of these three components is passed over and the search goes on
    // beneath it.
    if (auto* side = screen.GetComponent<BaseCoverRoot>()) return side;
  }
  return nullptr;
}

// Each step stands alone: while boardNextLevel is still empty, the complete screen closes and the
// HUD starts all the same.
void UIManager::NextLevel() {
  if (boardNextLevel) boardNextLevel();
  if (CompleteRoot* complete = completeRoot.Get()) complete->Close();
  if (GameRoot* hud = gameRoot.Get()) hud->StartGame();
}

void UIManager::TapToPress() {
  if (GameRoot* hud = gameRoot.Get()) {
    hud->HideBottomGroup();
    hud->HideTipImage();
    // A tap on them now is a closing tap: the full-screen tap control takes it.
    hud->HideUndoAndReset();
    hud->HintToPress();
  }
}

void UIManager::Complete() {
  if (CompleteRoot* complete = completeRoot.Get()) {
    complete->Pass();
    complete->Open();
  }
}

void UIManager::ShowSettingsRoot() { OpenScreen(settingsRoot); }

void UIManager::ShowHandbook() { OpenScreen(handbookRoot); }

void UIManager::Rate() { OpenScreen(ratePopRoot); }

void UIManager::PreRate() { OpenScreen(preRatePopRoot); }

void UIManager::Feedback() { OpenScreen(feedbackPopRoot); }

void UIManager::Exit() { OpenScreen(exitPopRoot); }

// Both steps hang on the popup being there; without it the call does nothing and the item type is
// dropped.
void UIManager::Gift(int type) {
  if (GiftPopRoot* gift = giftPopRoot.Get()) {
    gift->Open();
    gift->Unlock(type);
  }
}

void UIManager::NotReady() { OpenScreen(notReadyPopRoot); }

void UIManager::ButtonWrong(engine::Transform& tweenTransform) {
  namespace tween = engine::tween;
  const auto turn = [&tweenTransform](float degrees, float seconds) {
    return tween::LocalRotate(tweenTransform, {0.0f, 0.0f, degrees}, seconds, engine::RotateMode::ShortestWay);
  };
  // The shake lasts 0.05 + 0.1 + 0.05 = 0.2 s. The middle turn covers 3 degrees, twice the others'
  // 1.5, in twice the time, so the average speed stays at 30 degrees a second. It ends at angle 0,
  // not at the angle the control had before, so it suits controls that rest unrotated.
  tween::NewSequence().Append(turn(1.5f, 0.05f)).Append(turn(-1.5f, 0.1f)).Append(turn(0.0f, 0.05f)).SetTarget(tweenTransform);
}

void UIManager::ButtonSound() { screens::PlayInterfaceSound(ResourceManager::Instance().sound_button); }
