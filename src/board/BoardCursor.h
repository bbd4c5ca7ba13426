// The keyboard's cursor on the board: one component on the board root, beside the pointer's input.
// It is off (nothing shows) until the first key the board hears; that key shows it on the tile
// the tutorial's hand guides, else on the first tile that carries a stack. The arrows move it to
// the next tile that way, over holes in the board (it stays at the edge). Space or Enter picks the
// stack under it, if it has one (the ring turns gold), and the next arrow flips that stack that way
// (GameManager::TryMove, as a swipe would: a refused flip wobbles); a flip made moves the cursor
// with the stack onto the tile it landed on. Space or Enter again, or Escape, drops the pick. While
// the packed suitcase waits for its taps, Space or Enter is a closing tap. The cursor goes off when
// the level changes or is won; a pick is dropped when the board changes under it (an undo, a
// retry, a move of another input).
//
// It hears its keys from the screen manager (UIManager::boardKeys), which offers them while the
// board is in view and the focus among the controls has not taken them.
#pragma once

#include "board/TileRing.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "rules/Board.h"
#include "rules/Direction.h"
#include "rules/MoveRules.h"

class GameManager;

class BoardCursor final : public engine::Component {
 public:
  // Where the cursor shows first on `board` of level index `levelIndex`: the tile the tutorial
  // guides, else the first tile (in reading order) that carries a stack, else the first tile; −1
  // on a board without tiles.
  static int StartCell(const BoardState& board, int levelIndex);
  // The next tile from `cell` toward `direction` in its row or column, over cells without a tile;
  // `cell` itself when there is none.
  static int Step(const BoardState& board, int cell, Direction direction);

  void SetBoard(GameManager& board) { board_ = &board; }
  // A key for the board; whether the cursor took it.
  bool TakeKey(const engine::KeyPress& press);

  bool shown() const { return cell_ >= 0; }
  int cell() const { return cell_; }        // −1 while off
  bool picked() const { return picked_; }   // a flip waits for its direction

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  // Follows the board: off on another level or once won, the pick dropped when the value changed.
  void Follow();
  void ShowRing();

  engine::Ref<GameManager> board_;
  TileRing ring_{"cursorRing"};
  int cell_ = -1;
  bool picked_ = false;
  int levelSerial_ = -1;  // the level the cursor is on
  Board pickedOn_;        // the board value the pick was made on
};
