// Playing by taps alone, without dragging: one component on the board root, beside the pointer's
// swipes. A tap (a press and release without a drag: the event system's click, which the HUD's
// pass-through hands on) picks the stack it lands on (a gold ring round its tile); a tap on a
// neighbour of the picked tile flips the picked stack onto it (GameManager::TryMove, as a swipe
// toward it would: a refused flip wobbles) and drops the pick. A tap on the picked tile again, on
// no tile, on a control or anywhere off the board drops the pick; a tap on another tile that is
// not a neighbour picks that one instead, if it carries a stack. The pick is dropped too when the
// level changes or is won and when the board changes under it (an undo, a retry, a swipe). While
// the packed suitcase waits for its closing taps, taps only close it.
#pragma once

#include <optional>
#include <vector>

#include "board/TileRing.h"
#include "engine/core/Component.h"
#include "engine/core/PointerHandlers.h"
#include "engine/core/Ref.h"
#include "rules/Board.h"
#include "rules/MoveRules.h"

class GameManager;

class BoardTaps final : public engine::Component,
                        public engine::PointerDownHandler,
                        public engine::PointerClickHandler {
 public:
  // What a tap does.
  struct Tap {
    int picked = -1;                // the tile picked after it, or −1
    std::optional<BoardMove> move;  // the flip it asks for
    friend bool operator==(const Tap&, const Tap&) = default;
  };
  // A tap on `cells` (the tiles under the finger, nearest first) while `picked` is picked (−1 for
  // none). The first of those tiles that it can act on decides: the picked tile drops the pick, a
  // neighbour of it takes the flip, another tile that carries a stack is picked; none of them drops
  // the pick. So a tap on an emptied tile in front of the neighbour it hides reaches the neighbour.
  static Tap Resolve(const BoardState& board, int picked, const std::vector<int>& cells);

  void SetBoard(GameManager& board) { board_ = &board; }
  int picked() const { return picked_; }

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerClick(const engine::PointerEvent& event) override;

 protected:
  void OnUpdate() override;

 private:
  // The pick dropped on another level, once won, when the board value changed.
  void Follow();
  void ShowRing();

  engine::Ref<GameManager> board_;
  TileRing ring_{"pickRing"};
  int picked_ = -1;
  int levelSerial_ = -1;     // the level of the pick
  Board pickedOn_;           // the board value the pick was made on
  bool pressReached_ = false;  // the frame's press came to the board
};
