// The screen manager, reached by the board: so far the operations the board calls. It records
// what was asked so that the driver's dump and the tests can see it; the screens themselves
// replace these records when they are built.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/MonoSingleton.h"
#include "platform/core/Ref.h"
#include "screens/GameRoot.h"

class UIManager final : public platform::MonoSingleton<UIManager> {
 public:
  // Opens the pre-rating popup.
  void PreRate() { ++preRateRequests; }
  // The level is complete: the HUD asks the player to tap.
  void TapToPress() { ++tapToPressRequests; }

  platform::Ref<GameRoot> gameRoot;          // the in-game HUD
  platform::Ref<platform::GameObject> adRoot;  // the overlay shown behind an interstitial

  int preRateRequests = 0;     // how often the pre-rating popup was asked for
  int tapToPressRequests = 0;  // how often the HUD was told to ask for taps
};
