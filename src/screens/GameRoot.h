// The in-game HUD over the board: the stage caption, the undo and reset controls with their
// attention loops, the bottom group with the skip-level control, the handbook control, the tip of
// the first levels, the tap hint that asks for the closing taps, and the clunk of every closing
// tap. Always shown while the game scene runs; the back key never closes it. Positions are design
// units of the 720 × 1280 interface, times seconds.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/media/ParticleEffect.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class GameRoot final : public platform::Component {
 public:
  // Lays the HUD out for the level being started: which controls show, the caption, the tip.
  void StartGame();
  void HideBottomGroup();
  void HideTipImage();
  // While the packed suitcase is being shut: the undo and reset controls go, since every tap is a
  // closing tap then; StartGame brings them back.
  void HideUndoAndReset();
  // Shows the tap prompt and, after a pause that grows from level index 5 on, the finger loop.
  void HintToPress();
  // One accepted closing tap: the hint goes; unless it was the last, the finger comes back 2 s on.
  void Press(bool isComplete);
  // The skip-level control: a rewarded video of purpose 0, or the not-ready popup.
  void SkipVideo();
  void UpdateUndoButton(bool interactable, bool animation);
  void UpdateResetButton(bool animation);
  // The clunk graphic of a closing tap, at a random place, angle and size.
  void Clunk();

  // Set in the scene.
  platform::Ref<platform::GameObject> bottomGroup;  // shown from level index 3
  platform::Ref<platform::Button> resetButton;
  platform::Ref<platform::Image> resetButtonCover;  // highlight shown while the reset control pulses
  platform::Ref<platform::Button> handbookButton;   // shown from level index 10
  platform::Ref<platform::Button> undoButton;
  platform::Ref<platform::Image> undoButtonCover;   // highlight shown while the undo control pulses
  platform::Ref<platform::Image> pressImage;        // the tap prompt
  platform::Ref<platform::Text> levelText;          // "STAGE\n" and the level number
  platform::Ref<platform::Image> cover;             // overlay shown with the tap prompt
  platform::Ref<platform::ParticleEffect> guidePressEffect;  // burst at each press of the finger
  platform::Ref<platform::Image> fingerImage;       // "game_hand", "game_hand02" when pressing

  // Made and set by the HUD; a sequence handle reads inactive when none runs.
  platform::Sequence guideSeq;             // the endless finger loop
  platform::Sequence guideWaitSeq;         // the wait before the finger loop
  platform::Sequence undoButtonSeq;        // pulse of the undo control
  platform::Sequence undoButtonCoverSeq;   // blink of its highlight
  platform::Sequence resetButtonSeq;       // pulse of the reset control
  platform::Sequence resetButtonCoverSeq;  // blink of its highlight
  platform::Ref<platform::Image> clunkImage;  // made when the HUD starts
  platform::Sequence clunkScaleSeq;
  platform::Sequence clunkAlphaSeq;

  platform::Ref<platform::Image> tipImage;  // set in the scene; shown on level indices 0 … 2

 protected:
  void OnStart() override;

 private:
  void updateText();
  // The finger loop: fade in, press with a burst, release, rest; 1.8 s a cycle.
  void PressEffect();
  void HintUndo();
  void HintReset();
};
