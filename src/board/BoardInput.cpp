// The press, the swipe's measure and its direction.
#include "board/BoardInput.h"

#include <algorithm>
#include <cmath>

#include "board/GameManager.h"
#include "board/TouchArea.h"
#include "engine/core/GameObject.h"
#include "presentation/Swipe.h"

// From (100, 100) to (130, 60) the moves are 30 and −40, so the vertical one decides and the
// result is Down. Two equal points would give Left; OnDrag asks only after the swipe has reached
// its threshold.
Direction BoardInput::DirectionOf(engine::Vector2 from, engine::Vector2 to) {
  const float dx = to.x - from.x;
  const float dy = to.y - from.y;
  if (std::abs(dy) <= std::abs(dx)) return dx > 0.0f ? Direction::Right : Direction::Left;
  return dy > 0.0f ? Direction::Up : Direction::Down;
}

engine::Vector2 BoardInput::ScreenToward(Direction direction) {
  switch (direction) {
    case Direction::Right: return {1.0f, 0.0f};
    case Direction::Left: return {-1.0f, 0.0f};
    case Direction::Up: return {0.0f, 1.0f};
    case Direction::Down: return {0.0f, -1.0f};
  }
  return {0.0f, 0.0f};
}

std::vector<TouchArea*> BoardInput::TilesUnder(const engine::PointerHits& hits) {
  std::vector<TouchArea*> tiles;
  for (const engine::PointerHit& hit : hits) {
    // An interface hit is skipped and does not end the search, so tiles behind it are still found.
    engine::GameObject* object = hit.interface ? nullptr : hit.object.Get();
    TouchArea* carrier = object != nullptr ? object->GetComponentInParent<TouchArea>() : nullptr;
    if (carrier == nullptr || carrier->IsLeaving()) continue;
    // Several hits can lead up to the same TouchArea. Keeping the first preserves the
    // nearest-first order that Resolve relies on.
    if (std::find(tiles.begin(), tiles.end(), carrier) == tiles.end()) tiles.push_back(carrier);
  }
  return tiles;
}

std::vector<int> BoardInput::CellsOf(const std::vector<engine::Ref<TouchArea>>& tiles) {
  std::vector<int> cells;
  for (const engine::Ref<TouchArea>& tile : tiles) {
    // Checked again at the swipe, because a tile can disappear or start leaving after the press
    // that recorded it.
    if (tile && !tile->IsLeaving()) cells.push_back(tile->Cell());
  }
  return cells;
}

// Each pass covers all the cells before a weaker test is tried, so an allowed swipe further back
// beats a nearer one that would be refused. With cells {7, 12} and only 12 allowed, the result is
// 12.
int BoardInput::Resolve(const BoardState& board, const std::vector<int>& cells, Direction direction) {
  const auto first = [&cells](auto&& test) {
    const auto found = std::find_if(cells.begin(), cells.end(), test);
    return found != cells.end() ? *found : -1;
  };
  const int allowed = first([&](int cell) { return RefusalOf(board, {cell, direction}) == MoveRefusal::None; });
  if (allowed >= 0) return allowed;
  const int turnedBack = first([&](int cell) { return MovesStack(board, {cell, direction}); });
  if (turnedBack >= 0) return turnedBack;
  return first([&](int cell) { return board.IsNonEmpty(cell); });
}

TouchArea* BoardInput::pressedTile() const { return pressed_.empty() ? nullptr : pressed_.front().Get(); }

void BoardInput::OnPointerDown(const engine::PointerEvent& event) {
  // A new press ends a swipe left unfinished, so its old starting point is not measured against
  // the new finger position.
  can_drag = false;
  pressed_.clear();
  for (TouchArea* tile : TilesUnder(event.hits)) pressed_.emplace_back(tile);
}

void BoardInput::OnBeginDrag(const engine::PointerEvent& event) {
  // A press that found no tile does not arm the swipe, and the drags that follow it return at
  // once.
  if (pressed_.empty()) return;
  begin_position = event.position;
  can_drag = true;
}

void BoardInput::OnDrag(const engine::PointerEvent& event) {
  if (!can_drag) return;
  // The straight distance from the start counts, not the path: 30 pixels out and back measure 0. A
  // swipe still too short stays armed for the next drag event.
  if (glm::distance(begin_position, event.position) < SwipeThreshold(kSensitivity)) return;
  // Cleared before the move is tried, so one drag asks at most once, even if no cell resolves or
  // the board refuses.
  can_drag = false;
  GameManager* board = board_.Get();
  if (board == nullptr) return;
  const Direction direction = DirectionOf(begin_position, event.position);
  // A tile of a level being left names a cell of the next level's board: it takes no part.
  const int cell = Resolve(board->board().State(), CellsOf(pressed_), direction);
  if (cell >= 0) board->TryMove(cell, direction);
}
