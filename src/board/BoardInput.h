// The board's pointer input: one component on the board root, under which every tile hangs, so a
// press on any stack or floor cell reaches it once (through the interface's pass-through too). The
// press picks the tile the swipe acts on, once; the drag measures the swipe until it is long
// enough, reduces it to a direction and asks the board for the move (GameManager::TryMove), which
// decides everything else.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/PointerHandlers.h"
#include "engine/core/Ref.h"
#include "rules/Direction.h"

class GameManager;
class TouchArea;

class BoardInput final : public engine::Component,
                         public engine::PointerDownHandler,
                         public engine::BeginDragHandler,
                         public engine::DragHandler {
 public:
  // The swipe must travel SwipeThreshold(kSensitivity), 40 pixels, from where its drag began.
  static constexpr float kSensitivity = 0.4f;
  // The direction of a swipe from `from` to `to` (pixels, y up): the larger of the two moves,
  // horizontal on a tie.
  static Direction DirectionOf(engine::Vector2 from, engine::Vector2 to);
  // The unit step on the screen (pixels, y up) of a swipe toward `direction`.
  static engine::Vector2 ScreenToward(Direction direction);

  void SetBoard(GameManager& board) { board_ = &board; }
  // The tile the current press acts on, if any, and whether its swipe has begun and not yet asked
  // for its move.
  TouchArea* pressedTile() const { return pressed_.Get(); }
  bool Swiping() const { return can_drag; }

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;

 private:
  engine::Ref<GameManager> board_;
  engine::Ref<TouchArea> pressed_;
  engine::Vector2 begin_position{0.0f};  // where the swipe's drag began, pixels
  bool can_drag = false;                 // a swipe has begun and not yet asked for its move
};
