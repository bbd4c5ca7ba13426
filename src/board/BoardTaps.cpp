// What a tap picks or flips, and the pick's ring.
#include "board/BoardTaps.h"

#include "board/BoardInput.h"
#include "board/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "screens/Test.h"

namespace {

// Whether an interface control lies under the tap (anything under the pass-through that takes a
// click): the tap is the control's, not the board's.
bool OnAControl(const engine::PointerHits& hits) {
  for (const engine::PointerHit& hit : hits) {
    if (!hit.interface) return false;
    engine::GameObject* handler = engine::EventSystem::HandlerFor(hit.object.Get(), engine::PointerEventKind::Click);
    if (handler != nullptr && handler->GetComponent<Test>() == nullptr) return true;
  }
  return false;
}

}  // namespace

BoardTaps::Tap BoardTaps::Resolve(const BoardState& board, int picked, const std::vector<int>& cells) {
  for (const int cell : cells) {
    if (picked >= 0 && cell == picked) return {};
    if (picked >= 0) {
      for (const Direction direction : kDirections) {
        if (BoardState::Neighbour(picked, direction) == cell) return {-1, BoardMove{picked, direction}};
      }
    }
    if (board.IsNonEmpty(cell)) return {cell, std::nullopt};
  }
  return {};
}

void BoardTaps::OnPointerDown(const engine::PointerEvent&) { pressReached_ = true; }

void BoardTaps::OnPointerClick(const engine::PointerEvent& event) {
  GameManager* board = board_.Get();
  if (board == nullptr) return;
  Follow();
  if (board->getGameComplete()) return;
  if (OnAControl(event.hits)) {
    picked_ = -1;
  } else {
    std::vector<int> cells;
    for (const TouchArea* tile : BoardInput::TilesUnder(event.hits)) cells.push_back(tile->Cell());
    const Tap tap = Resolve(board->board().State(), picked_, cells);
    picked_ = tap.picked;
    if (tap.move) board->TryMove(tap.move->cell, tap.move->direction);
  }
  pickedOn_ = board->board();
  ShowRing();
}

void BoardTaps::OnUpdate() {
  // A press that did not come to the board landed elsewhere: off the board or on a screen.
  if (engine::Input::Current().pointerWentDown() && !pressReached_) picked_ = -1;
  pressReached_ = false;
  Follow();
  ShowRing();
}

void BoardTaps::Follow() {
  const GameManager* board = board_.Get();
  if (board == nullptr) return;
  if (board->level().serial != levelSerial_ || board->getGameComplete()) {
    levelSerial_ = board->level().serial;
    picked_ = -1;
  }
  if (picked_ >= 0 && board->board() != pickedOn_) picked_ = -1;
}

void BoardTaps::ShowRing() { ring_.ShowAt(board_.Get(), picked_, TileRing::Look::Picked); }
