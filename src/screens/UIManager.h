// The screen manager, reached by the board and the host bridge: so far the operations they call.
// Moving on to the next level is real; the rest records what was asked so that the driver's dump
// and the tests can see it, and the screens themselves replace these records when they are built.
#pragma once

#include "board/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/MonoSingleton.h"
#include "platform/core/Ref.h"
#include "screens/CompleteRoot.h"
#include "screens/GameRoot.h"
#include "screens/HandbookRoot.h"

class UIManager final : public platform::MonoSingleton<UIManager> {
 public:
  // Moves on to the next level (from the complete screen, or after a skip-level video). Closing
  // the complete screen and restarting the HUD join this once those screens exist.
  void NextLevel() {
    if (GameManager* board = GameManager::Instance()) board->NextLevel();
  }
  // Opens the pre-rating popup.
  void PreRate() { ++preRateRequests; }
  // Opens the popup that says no video is ready.
  void NotReady() { ++notReadyRequests; }
  // The level is complete: the HUD asks the player to tap.
  void TapToPress() { ++tapToPressRequests; }

  platform::Ref<GameRoot> gameRoot;            // the in-game HUD
  platform::Ref<CompleteRoot> completeRoot;    // the level complete screen
  platform::Ref<HandbookRoot> handbookRoot;    // the handbook
  platform::Ref<platform::GameObject> adRoot;  // the overlay shown behind an interstitial

  int preRateRequests = 0;     // how often the pre-rating popup was asked for
  int notReadyRequests = 0;    // how often the not-ready popup was asked for
  int tapToPressRequests = 0;  // how often the HUD was told to ask for taps
};
