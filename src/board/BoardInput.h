// The board's pointer input: one component on the board root, under which every tile hangs, so a
// press on any stack or floor cell reaches it once (through the interface's pass-through too). The
// press finds the tiles under the finger, once, nearest first; the drag measures the swipe until it
// is long enough, reduces it to a direction, resolves the press to the first of those tiles whose
// swipe that way the rules allow (Resolve) and asks the board for the move (GameManager::TryMove),
// which decides everything else.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/PointerHandlers.h"
#include "engine/core/Ref.h"
#include "rules/MoveRules.h"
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

  // The tiles of the level being played under a press, nearest first, each once: the stacks'
  // objects and the floor cells the ray meets, hidden ones too.
  static std::vector<TouchArea*> TilesUnder(const engine::PointerHits& hits);
  // Their cells, but those of tiles whose level is being left.
  static std::vector<int> CellsOf(const std::vector<engine::Ref<TouchArea>>& tiles);
  // What a press on `cells` (nearest first) swiped toward `direction` acts on: the first whose
  // swipe the rules allow; else the first whose stack the tutorial turns over and takes back; else
  // the first that carries a stack (it wobbles); −1 when none does.
  static int Resolve(const BoardState& board, const std::vector<int>& cells, Direction direction);

  void SetBoard(GameManager& board) { board_ = &board; }
  // The nearest tile under the current press, if any, and whether its swipe has begun and not yet
  // asked for its move.
  TouchArea* pressedTile() const;
  bool Swiping() const { return can_drag; }

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;

 private:
  engine::Ref<GameManager> board_;
  std::vector<engine::Ref<TouchArea>> pressed_;  // under the current press, nearest first
  engine::Vector2 begin_position{0.0f};  // where the swipe's drag began, pixels
  bool can_drag = false;                 // a swipe has begun and not yet asked for its move
};
