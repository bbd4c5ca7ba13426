// The keyboard's focus among the interface's controls, and the ring drawn round the focused one.
// Tab moves it through the controls a press would reach now (shown, interactable, not covered: the
// HUD's, the complete screen's, a popup's or a side screen's), in reading order, top to bottom and
// left to right; past the last it goes back to the board (no control focused), and Shift+Tab goes
// the other way. Enter clicks the focused control as a press would; an arrow gives the focus back
// to the board, and Space stays the board's (it picks a stack), so a control pressed with Enter
// does not take the next pick. The screen manager owns one and hands it the keys first.
//
// The ring hangs under the focused control, so it moves, scales and fades with it and goes with it
// when it is hidden; it is dropped as soon as the control can no longer be pressed.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"

class FocusRing {
 public:
  // Distances of the ring's bands outside the control's rectangle, design units of the control:
  // a white band between two dark ones, so it shows on light and dark ground alike.
  static constexpr float kInnerEdge = 4.0f;
  static constexpr float kWhiteFrom = 8.0f;
  static constexpr float kWhiteTo = 13.0f;
  static constexpr float kOuterEdge = 17.0f;

  // The controls under `root` a press would reach now, in the order Tab visits them.
  static std::vector<engine::Button*> Order(engine::Transform& root);

  // Takes Tab and Shift+Tab, and Enter while a control has the focus; an arrow drops the focus and
  // is left for the board. Whether it took the key.
  bool TakeKey(engine::Transform& root, const engine::KeyPress& press);
  // Drops the focus of a control that can no longer be pressed (hidden, covered, not interactable).
  void Refresh();
  // The focused control, or nullptr.
  engine::Button* focused() const { return focused_.Get(); }
  void Clear();

 private:
  void FocusOn(engine::Button& control);

  engine::Ref<engine::Button> focused_;
  engine::Ref<engine::GameObject> ring_;
};
