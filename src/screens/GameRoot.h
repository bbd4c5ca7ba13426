// The in-game HUD over the board: the stage caption, the undo and reset controls with their
// attention loops, the hint control after the tutorial, the notice of a lost board, the bottom
// group with the skip-level control, the handbook control, the tip of the first levels, the tap
// hint that asks for the closing taps, and the clunk of every closing tap. Always shown while the game scene runs; the
// back key never closes it. A level's start and the lost-board notice are announced (Announcer). Positions are design units of the 720 × 1280 interface, times seconds.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/media/ParticleEffect.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class GameRoot final : public engine::Component {
 public:
  // The stage caption of level index `levelIndex`: "STAGE", a line break and the level's number.
  static std::string StageCaption(int levelIndex);

  // Lays the HUD out for the level being started: which controls show, the caption, the tip; the
  // caption is announced.
  void StartGame();
  void HideBottomGroup();
  void HideTipImage();
  // While the packed suitcase is being shut: the undo, reset and hint controls go, since every
  // tap is a closing tap then; StartGame brings them back.
  void HideUndoAndReset();
  // A refused press of the hint control: a short shake of it.
  void ShakeHintButton();
  // The notice that the board can no longer be won, with its undo and retry controls; it fades in
  // and its words are announced.
  void ShowLostNotice();
  void HideLostNotice();
  bool IsLostNoticeShown() const;
  // Shows the tap prompt and, after a pause that grows once the tutorial is over, the finger loop
  // (with reduced motion, the finger still, pressing).
  void HintToPress();
  // One accepted closing tap: the hint goes; unless it was the last, the finger comes back 2 s on.
  void Press(bool isComplete);
  // The skip-level control: the skipping video (VideoPurpose::SkipLevel), or the not-ready popup.
  void SkipVideo();
  // Whether the HUD offers the skip: its bottom group is shown and the level is not won yet.
  bool OffersSkip() const;
  void UpdateUndoButton(bool interactable, bool animation);
  void UpdateResetButton(bool animation);
  // The clunk graphic of a closing tap, at a random place, angle and size.
  void Clunk();

  // Set in the scene.
  engine::Ref<engine::GameObject> bottomGroup;  // shown from level index 3 (!ShowsTip)
  engine::Ref<engine::Button> resetButton;
  engine::Ref<engine::Image> resetButtonCover;  // highlight shown while the reset control pulses
  engine::Ref<engine::Button> handbookButton;   // shown from level index 10 (ShowsHandbookButton)
  engine::Ref<engine::Button> undoButton;
  engine::Ref<engine::Image> undoButtonCover;   // highlight shown while the undo control pulses
  engine::Ref<engine::Button> hintButton;       // shown after the tutorial levels
  engine::Ref<engine::Image> lostNotice;        // the lost-board notice's panel, its controls inside
  engine::Ref<engine::Text> lostNoticeText;     // the notice's words
  engine::Ref<engine::Image> pressImage;        // the tap prompt
  engine::Ref<engine::Text> levelText;          // "STAGE\n" and the level number
  engine::Ref<engine::Image> cover;             // overlay shown with the tap prompt
  engine::Ref<engine::ParticleEffect> guidePressEffect;  // burst at each press of the finger
  engine::Ref<engine::Image> fingerImage;       // "game_hand", "game_hand02" when pressing

  // Made and set by the HUD; a sequence handle reads inactive when none runs.
  engine::Sequence guideSeq;             // the endless finger loop
  engine::Sequence guideWaitSeq;         // the wait before the finger loop
  engine::Sequence undoButtonSeq;        // pulse of the undo control
  engine::Sequence undoButtonCoverSeq;   // blink of its highlight
  engine::Sequence resetButtonSeq;       // pulse of the reset control
  engine::Sequence resetButtonCoverSeq;  // blink of its highlight
  engine::Sequence hintShakeSeq;         // shake of the hint control
  engine::Sequence lostNoticeSeq;        // the notice's fade-in
  engine::Ref<engine::Image> clunkImage;  // made when the HUD starts
  engine::Sequence clunkScaleSeq;
  engine::Sequence clunkAlphaSeq;

  engine::Ref<engine::Image> tipImage;  // set in the scene; shown on level indices 0 … 2

 protected:
  void OnStart() override;

 private:
  void updateText();
  // The finger loop: fade in, press with a burst, release, rest; 1.8 s a cycle.
  void PressEffect();
  void HintUndo();
  void HintReset();
};
