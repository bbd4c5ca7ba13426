// The in-game HUD as the board sees it so far: the state it was asked to give its undo and reset
// buttons (interactable, and whether each calls attention to itself).
#pragma once

#include "platform/core/Component.h"

class GameRoot final : public platform::Component {
 public:
  void UpdateUndoButton(bool interactable, bool animation) {
    undoInteractable = interactable;
    undoPulse = animation;
  }
  void UpdateResetButton(bool animation) { resetPulse = animation; }

  bool undoInteractable = false;
  bool undoPulse = false;
  bool resetPulse = false;
};
