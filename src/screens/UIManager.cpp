// The screen manager's operations, its start and the back key.
#include "screens/UIManager.h"

#include "board/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "presentation/ResourceManager.h"
#include "screens/Widgets.h"

namespace {

template <class Screen>
void OpenScreen(const platform::Ref<Screen>& screen) {
  if (Screen* shown = screen.Get()) shown->Open();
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
  rectTransform = gameObject().GetComponent<platform::RectTransform>();
}

void UIManager::OnUpdate() {
  if (!platform::Input::Current().keyWentDown(platform::Key::Escape)) return;
  if (BaseRoot* screen = TopmostClosable()) {
    screen->Close();
  } else {
    OpenScreen(exitPopRoot);
  }
}

BaseRoot* UIManager::TopmostClosable() const {
  const platform::RectTransform* root = rectTransform.Get();
  if (root == nullptr) return nullptr;
  const platform::Transform& screens = root->transform();
  for (int child = screens.childCount() - 1; child >= 0; --child) {
    const platform::GameObject& screen = screens.GetChild(child)->gameObject();
    if (!screen.activeSelf()) continue;
    if (auto* gift = screen.GetComponent<GiftPopRoot>()) return gift;
    if (auto* popup = screen.GetComponent<BasePopRoot>()) return popup;
    if (auto* side = screen.GetComponent<BaseCoverRoot>()) return side;
  }
  return nullptr;
}

void UIManager::NextLevel() {
  if (GameManager* board = GameManager::Instance()) board->NextLevel();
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

void UIManager::ButtonWrong(platform::Transform& tweenTransform) {
  namespace tween = platform::tween;
  const auto turn = [&tweenTransform](float degrees, float seconds) {
    return tween::LocalRotate(tweenTransform, {0.0f, 0.0f, degrees}, seconds, platform::RotateMode::ShortestWay);
  };
  tween::NewSequence().Append(turn(1.5f, 0.05f)).Append(turn(-1.5f, 0.1f)).Append(turn(0.0f, 0.05f)).SetTarget(tweenTransform);
}

void UIManager::ButtonSound() { screens::PlayInterfaceSound(ResourceManager::Instance().sound_button); }
