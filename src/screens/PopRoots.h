// The five small popups, each a drop-in popup of its own kind so that the screen manager and the
// back key tell them apart. Besides dropping in and out, the exit popup confirms leaving the game
// and the two rating popups take the player's answers; the feedback popup and the notice that no
// video is ready only drop in and out.
#pragma once

#include "screens/BasePopRoot.h"

// Asks whether to leave the game.
class ExitPopRoot final : public BasePopRoot {
 public:
  // The confirm control: the player's first exit ever below level index 100 is logged (and stored
  // as "First_Exit", so it is logged once across runs), then the application quits, the popup still
  // shown.
  void Exit();
};

// Asks for the player's feedback after they said they do not enjoy the game.
class FeedbackPopRoot final : public BasePopRoot {};

// Says that no video is ready.
class NotReadyPopRoot final : public BasePopRoot {};

// Asks whether the player enjoys the game.
class PreRatePopRoot final : public BasePopRoot {
 public:
  // The answer "yes": this popup drops out while the rating popup drops in.
  void Rate();
  // The answer "no": this popup drops out while the feedback popup drops in.
  void Feedback();
};

// Offers the store's rating.
class RatePopRoot final : public BasePopRoot {
 public:
  // The player counts as having rated from now on, the host opens its rating dialog, and the popup
  // drops out.
  void Rate();
};
