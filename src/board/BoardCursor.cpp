// The cursor's keys, its steps over the board and its ring.
#include "board/BoardCursor.h"

#include <optional>

#include "board/GameManager.h"
#include "screens/UIManager.h"

namespace {

// Empty for every key but the four arrows, which is how TakeKey tells a step from a key it may
// leave to others.
std::optional<Direction> DirectionOf(engine::Key key) {
  switch (key) {
    case engine::Key::Right: return Direction::Right;
    case engine::Key::Left: return Direction::Left;
    case engine::Key::Up: return Direction::Up;
    case engine::Key::Down: return Direction::Down;
    default: return std::nullopt;
  }
}

}  // namespace

int BoardCursor::StartCell(const BoardState& board, int levelIndex) {
  // Returned ahead of both scans, so the guided cell wins over a stack with a lower index.
  if (const std::optional<BoardMove> guided = GuidedMove(board, levelIndex)) return guided->cell;
  for (int cell = 0; cell < BoardState::kCells; ++cell) {
    if (board.IsNonEmpty(cell)) return cell;
  }
  for (int cell = 0; cell < BoardState::kCells; ++cell) {
    if (board.IsTile(cell)) return cell;
  }
  return -1;
}

int BoardCursor::Step(const BoardState& board, int cell, Direction direction) {
  // A negative neighbour ends the walk. With holes in the next two cells, the loop passes over
  // both and returns the third if it is a tile.
  for (int next = BoardState::Neighbour(cell, direction); next >= 0; next = BoardState::Neighbour(next, direction)) {
    if (board.IsTile(next)) return next;
  }
  return cell;
}

void BoardCursor::OnStart() {
  if (UIManager* screens = UIManager::Instance()) {
    // The screen manager keeps this handler, so it holds a Ref instead of a bare pointer and looks
    // the cursor up at each key. Once the cursor is gone, the key counts as not taken.
    screens->boardKeys = [cursor = engine::Ref<BoardCursor>(this)](const engine::KeyPress& press) {
      BoardCursor* live = cursor.Get();
      return live != nullptr && live->TakeKey(press);
    };
  }
}

void BoardCursor::OnUpdate() {
  Follow();
  ShowRing();
}

bool BoardCursor::TakeKey(const engine::KeyPress& press) {
  GameManager* board = board_.Get();
  if (board == nullptr || press.modifiers != engine::KeyModifiers{}) return false;
  // The board may have changed since the last update. Following it first keeps the key from acting
  // on a cell or a pick of an earlier board.
  Follow();
  const bool pick = press.key == engine::Key::Space || press.key == engine::Key::Enter;
  const std::optional<Direction> direction = DirectionOf(press.key);
  if (board->getGameComplete()) {
    if (!pick) return false;
    board->PressToClose();
    return true;
  }
  const BoardState state = board->board().State();
  // Escape is taken only while there is a pick to drop; otherwise it is left to whoever else
  // listens.
  if (press.key == engine::Key::Escape) {
    if (!picked_) return false;
    picked_ = false;
  } else if (!pick && !direction) {
    return false;
  } else if (cell_ < 0) {
    // The first key shows the cursor; Space or Enter picks the stack there too.
    cell_ = StartCell(state, board->level().level_num);
    // StartCell gives −1 on a board without tiles, so the cell is checked before the board is
    // asked about it.
    picked_ = pick && cell_ >= 0 && state.IsNonEmpty(cell_);
  } else if (pick) {
    // Only a stack can be picked; an emptied tile has none to flip.
    picked_ = !picked_ && state.IsNonEmpty(cell_);
  } else if (picked_) {
    // Dropped whatever the reply, so a refused flip needs a new pick before the next try.
    picked_ = false;
    const MoveReply reply = board->TryMove(cell_, *direction);
    const bool made = reply.held == MoveHeld::None && reply.outcome != MoveOutcome::Refused;
    // The direct neighbour and not Step, which could pass over holes: the cursor goes one cell,
    // with the stack.
    if (made) cell_ = BoardState::Neighbour(cell_, *direction);
  } else {
    cell_ = Step(state, cell_, *direction);
  }
  // Recorded after the key has done its work, so Follow drops a new pick only for changes that
  // come later.
  pickedOn_ = board->board();
  ShowRing();
  return true;
}

void BoardCursor::Follow() {
  const GameManager* board = board_.Get();
  if (board == nullptr) return;
  // While the level stays won this branch runs at every call, which keeps the cursor off until
  // another level comes.
  if (board->level().serial != levelSerial_ || board->getGameComplete()) {
    levelSerial_ = board->level().serial;
    cell_ = -1;
    picked_ = false;
  }
  if (picked_ && board->board() != pickedOn_) picked_ = false;
}

void BoardCursor::ShowRing() { ring_.ShowAt(board_.Get(), cell_, picked_ ? TileRing::Look::Picked : TileRing::Look::Cursor); }
