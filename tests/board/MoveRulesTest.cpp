// The board plays the rules of the move: on small boards, in the tutorial and after it, every
// swipe of every tile does on the real board what the solver's rules say (a wobble, an ordinary
// move, the completing move, or a refusal the tutorial takes back), and leaves the stacks where
// the rules leave them.
#include <set>

#include "BoardChecks.h"
#include "BoardFixture.h"
#include "rules/BoardSolver.h"
#include "rules/LevelTables.h"
#include "rules/ProgressSchedule.h"
#include "presentation/ResourceManager.h"

namespace board_testing {
namespace {

// What a swipe was seen to do on the board.
enum class Seen { Wobble, Moved, TakenBack, Won };

const char* NameOf(Seen seen) {
  switch (seen) {
    case Seen::Wobble: return "a wobble";
    case Seen::Moved: return "a move";
    case Seen::TakenBack: return "a move taken back";
    case Seen::Won: return "the completing move";
  }
  return "?";
}

// What the rules say the swipe does.
Seen Expected(const BoardState& rules, BoardMove move) {
  if (!MovesStack(rules, move)) return Seen::Wobble;
  switch (Judge(rules, move)) {
    case MoveOutcome::Refused: return Seen::TakenBack;
    case MoveOutcome::Moved:
    case MoveOutcome::Lost: return Seen::Moved;
    case MoveOutcome::Won: return Seen::Won;
  }
  return Seen::Wobble;
}

// The cells of the board's tiles that carry a stack, as the rules number them.
std::uint32_t NonEmptyCells(const GameManager& board) {
  std::uint32_t cells = 0;
  for (const engine::Ref<TouchArea>& tile : board.level().touchAreaList) {
    if (!tile->IsEmpty()) cells |= 1u << tile->Cell();
  }
  return cells;
}

struct SmallBoard {
  const char* name;
  std::initializer_list<const char*> rows;
  std::vector<BoardMove> before;  // item moves played first, which no level refuses
};

class MoveRulesTest : public BoardTest {
 protected:
  // The board of `start` at level index `level` once the moves before have been played.
  GameManager& Prepare(const SmallBoard& start, int level) {
    UseLevels(Grid(start.rows));
    SetProgress(level);
    GameManager& board = Rebuild();
    for (const BoardMove& move : start.before) {
      board.TryMove(move.cell, move.direction);
      app.RunSeconds(1.0);
    }
    return board;
  }

  // What the swipe was seen to do, judged in the frame it was made.
  Seen Play(GameManager& board, TouchArea& tile, Direction direction) {
    const std::size_t recorded = board.touchRecordList().size();
    const int shakes = Heard(ResourceManager::SoundShake_Path);
    board.TryMove(tile.Cell(), direction);
    if (board.getGameComplete()) return Seen::Won;
    if (board.motion().isGuidePutBack) return Seen::TakenBack;
    if (tile.IsEmpty() && board.touchRecordList().size() == recorded + 1) return Seen::Moved;
    if (!tile.IsEmpty() && board.touchRecordList().size() == recorded &&
        Heard(ResourceManager::SoundShake_Path) == shakes + 1) {
      return Seen::Wobble;
    }
    ADD_FAILURE() << "the swipe did none of the four things a swipe does";
    return Seen::Wobble;
  }
};

// GIVEN small boards, fresh and in mid-play, at a tutorial level and a later one WHEN each tile that
// carries a stack (a player cannot swipe an emptied one) is swiped in each direction THEN the board does what the rules of the move say, its stacks stand
// where the rules put them, and a refused move is taken back to the board before it.
TEST_F(MoveRulesTest, GivenSmallBoards_ThenEverySwipeDoesOnTheBoardWhatTheRulesSay) {
  constexpr auto Cell = BoardState::CellIndex;
  const SmallBoard starts[] = {
      {"both halves and an item", {"0,0,1,-1"}, {}},
      {"an item between the halves", {"0,1,0,-1"}, {}},
      {"two items under the halves", {"0,0,-1,-1", "1,1,-1,-1"}, {}},
      {"the same with one item in", {"0,0,-1,-1", "1,1,-1,-1"}, {{Cell(1, 0), Direction::Up}}},
      {"everything in but the other half", {"0,0,1,-1"}, {{Cell(0, 2), Direction::Left}}},
      {"a half carrying an item beside furniture", {"0,1,1,-1", "0,-1,-1,-1"}, {{Cell(0, 1), Direction::Left}}},
      {"a row of items cut off from the halves", {"1,1,1,-1", "0,-1,0,-1"}, {{Cell(0, 1), Direction::Right}}},
  };
  std::set<Seen> kinds;
  for (const SmallBoard& start : starts) {
    const LevelGrid grid = ReadLevelTable(TableOf(Grid(start.rows))).front();
    for (const int level : {0, 12}) {
      BoardState rules = BoardState::FromLevel(grid, IsTutorialLevel(level));
      for (const BoardMove& move : start.before) rules = After(rules, move);
      std::vector<int> cells;
      for (int cell = 0; cell < BoardState::kCells; ++cell) {
        if (rules.IsNonEmpty(cell)) cells.push_back(cell);
      }
      for (const int cell : cells) {
        for (const Direction direction : kDirections) {
          const BoardMove move{cell, direction};
          SCOPED_TRACE(testing::Message() << start.name << ", level " << level << ", cell " << cell << " swiped "
                                          << static_cast<int>(direction));
          GameManager& board = Prepare(start, level);
          ASSERT_EQ(NonEmptyCells(board), rules.nonEmpty);
          const Seen expected = Expected(rules, move);
          const Seen seen = Play(board, *TileAt(board, cell / BoardState::kColumns, cell % BoardState::kColumns), direction);
          kinds.insert(seen);
          EXPECT_EQ(seen, expected) << "seen " << NameOf(seen) << ", the rules say " << NameOf(expected);
          EXPECT_EQ(NonEmptyCells(board), expected == Seen::Wobble ? rules.nonEmpty : After(rules, move).nonEmpty);
          if (seen == Seen::TakenBack) {
            app.RunSeconds(2.0);
            EXPECT_FALSE(board.motion().isGuidePutBack);
            EXPECT_EQ(NonEmptyCells(board), rules.nonEmpty);
          }
          EXPECT_TRUE(TileInvariantsHold(board));
        }
      }
    }
  }
  EXPECT_EQ(kinds.size(), 4u) << "the boards no longer make every kind of swipe";
}

}  // namespace
}  // namespace board_testing
