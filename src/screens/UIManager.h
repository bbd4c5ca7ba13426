// The screen manager of the game scene: holds every screen, opens and closes them for the board,
// the screens themselves and the host bridge, and reads the keys. Each key of a frame, in the order
// they went down, goes to the focus among the controls first (Tab, Shift+Tab, Enter; FocusRing.h),
// then to the board's keys while the board is in view (boardKeys), then: the back key closes the
// topmost open popup or side screen (or offers the exit popup when none is open), and on a desktop
// keyboard Ctrl+Z and R do what a press on the HUD's undo and reset controls would, when a press
// would reach them. It lives on the interface root, whose direct children are the screens, the
// last drawn on top.
#pragma once

#include <functional>

#include "engine/core/MonoSingleton.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "screens/AdRoot.h"
#include "screens/CompleteRoot.h"
#include "screens/GameRoot.h"
#include "screens/FocusRing.h"
#include "screens/GiftPopRoot.h"
#include "screens/HandbookRoot.h"
#include "screens/PopRoots.h"
#include "screens/SettingsRoot.h"

class UIManager final : public engine::MonoSingleton<UIManager> {
 public:
  // Moves on to the next level (from the complete screen, or after a skip-level video): the board
  // builds it (boardNextLevel), the complete screen closes and the HUD starts it.
  void NextLevel();
  // The suitcase is packed: the HUD drops the bottom group and the tip and asks for taps.
  void TapToPress();
  // The level is closed: the complete screen opens.
  void Complete();
  void ShowSettingsRoot();
  void ShowHandbook();
  void Rate();
  void PreRate();
  void Feedback();
  void Exit();
  // Opens the gift popup presenting item type `type`.
  void Gift(int type);
  // Opens the popup that says no video is ready.
  void NotReady();
  // The refusal shake of a control: a short turn left, right and back, about z.
  void ButtonWrong(engine::Transform& tweenTransform);
  // The click sound of every button.
  void ButtonSound();
  // Whether the board is what the player sees: the HUD is shown and no screen lies over it (the
  // complete screen, a popup, a side screen, the ad overlay).
  bool BoardInView() const;
  // The keyboard's focus among the controls.
  const FocusRing& focus() const { return focus_; }

  engine::Ref<GameRoot> gameRoot;
  engine::Ref<CompleteRoot> completeRoot;
  engine::Ref<SettingsRoot> settingsRoot;
  engine::Ref<HandbookRoot> handbookRoot;
  engine::Ref<ExitPopRoot> exitPopRoot;
  engine::Ref<RatePopRoot> ratePopRoot;
  engine::Ref<PreRatePopRoot> preRatePopRoot;
  engine::Ref<FeedbackPopRoot> feedbackPopRoot;
  engine::Ref<NotReadyPopRoot> notReadyPopRoot;
  engine::Ref<GiftPopRoot> giftPopRoot;
  engine::Ref<AdRoot> adRoot;
  engine::Ref<engine::RectTransform> rectTransform;  // the interface root, taken at start
  // The board's part of NextLevel, which the board's flow sets when it starts: the screens know
  // nothing of the board. Empty until then.
  std::function<void()> boardNextLevel;
  // The board's keys, which the board's keyboard cursor sets when it starts: offered each key while
  // the board is in view and the focus has not taken it; true when the board took it.
  std::function<bool(const engine::KeyPress&)> boardKeys;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  // The screen the back key closes: the last active child of the interface root that is a popup
  // or a side screen; nullptr when there is none.
  BaseRoot* TopmostClosable() const;
  // One key of the frame, to the focus, the board or the screens' own keys.
  void TakeKey(const engine::KeyPress& press);

  FocusRing focus_;
};
