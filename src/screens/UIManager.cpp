// The screen manager's operations, its start, the back key and the HUD's shortcut keys.
#include "screens/UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "presentation/ResourceManager.h"
#include "screens/Test.h"
#include "screens/Widgets.h"

namespace {

template <class Screen>
void OpenScreen(const engine::Ref<Screen>& screen) {
  if (Screen* shown = screen.Get()) shown->Open();
}

// Clicks `control` as a press and release on its centre would, if such a press would reach it: it
// is shown and interactable, and the first element under its centre that is not a pass-through
// (the tap control laid over the HUD) is the control or a part of it, so nothing covers it (a
// popup, the complete screen, a host's overlay).
void ClickAsAPressWould(engine::Button* control) {
  if (control == nullptr || !control->IsInteractable()) return;
  engine::GameObject& object = control->gameObject();
  const auto* rect = object.GetComponent<engine::RectTransform>();
  if (rect == nullptr) return;
  const engine::Vector2 centre = rect->WorldRect().center();
  engine::PointerEvent event{.position = centre, .pressPosition = centre, .hits = engine::EventSystem::HitsAt(centre)};
  for (const engine::PointerHit& hit : event.hits) {
    engine::GameObject* under = hit.object.Get();
    if (under == nullptr || under->GetComponent<Test>() != nullptr) continue;
    if (engine::EventSystem::HandlerFor(under, engine::PointerEventKind::Click) != &object) return;
    event.pressedObject = hit.object;
    engine::EventSystem::ExecuteOn(&object, engine::PointerEventKind::Click, event);
    return;
  }
}

}  // namespace

void UIManager::OnWake() {
  screens::SetShown(gameRoot, true);
  screens::SetShown(completeRoot, false);
  screens::SetShown(settingsRoot, false);
  screens::SetShown(handbookRoot, false);
}

void UIManager::OnStart() {
  if (GameRoot* hud = gameRoot.Get()) hud->StartGame();
  rectTransform = gameObject().GetComponent<engine::RectTransform>();
}

void UIManager::OnUpdate() {
  const engine::Input& input = engine::Input::Current();
  if (input.keyWentDown(engine::Key::Escape)) {
    if (BaseRoot* screen = TopmostClosable()) {
      screen->Close();
    } else {
      OpenScreen(exitPopRoot);
    }
  }
  // The desktop's keys for the HUD's undo and reset controls do what a press on them would.
  if (GameRoot* hud = gameRoot.Get()) {
    if (input.keyWentDown(engine::Key::Z, {.control = true})) ClickAsAPressWould(hud->undoButton.Get());
    if (input.keyWentDown(engine::Key::R)) ClickAsAPressWould(hud->resetButton.Get());
  }
}

BaseRoot* UIManager::TopmostClosable() const {
  const engine::RectTransform* root = rectTransform.Get();
  if (root == nullptr) return nullptr;
  const engine::Transform& screens = root->transform();
  for (int child = screens.childCount() - 1; child >= 0; --child) {
    const engine::GameObject& screen = screens.GetChild(child)->gameObject();
    if (!screen.activeSelf()) continue;
    if (auto* gift = screen.GetComponent<GiftPopRoot>()) return gift;
    if (auto* popup = screen.GetComponent<BasePopRoot>()) return popup;
    if (auto* side = screen.GetComponent<BaseCoverRoot>()) return side;
  }
  return nullptr;
}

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
  tween::NewSequence().Append(turn(1.5f, 0.05f)).Append(turn(-1.5f, 0.1f)).Append(turn(0.0f, 0.05f)).SetTarget(tweenTransform);
}

void UIManager::ButtonSound() { screens::PlayInterfaceSound(ResourceManager::Instance().sound_button); }
