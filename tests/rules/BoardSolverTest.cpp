// The rules of the move and the solver, on small boards whose answers are known by hand.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "rules/BoardSolver.h"

namespace {

// A board drawn as rows of text: 'S' a suitcase tile, 'I' an item tile, 'o' a tile already
// emptied, '.' no tile.
BoardState Board(std::initializer_list<const char*> rows, bool tutorial = false) {
  BoardState board;
  board.tutorial = tutorial;
  int row = 0;
  for (const char* text : rows) {
    for (int column = 0; text[column] != '\0'; ++column) {
      const std::uint32_t bit = 1u << BoardState::CellIndex(row, column);
      const char c = text[column];
      if (c == '.') continue;
      board.tiles |= bit;
      if (c == 'S') board.suitcases |= bit;
      if (c != 'o') board.nonEmpty |= bit;
    }
    ++row;
  }
  return board;
}

constexpr int Cell(int row, int column) { return BoardState::CellIndex(row, column); }

// Plays `moves` from `board`; true when every move is accepted and the last one wins.
bool WinsWith(BoardState board, const std::vector<BoardMove>& moves) {
  for (std::size_t k = 0; k < moves.size(); ++k) {
    const MoveOutcome outcome = Judge(board, moves[k]);
    if (outcome == MoveOutcome::Refused) return false;
    if (outcome == MoveOutcome::Won) return k + 1 == moves.size();
    board = After(board, moves[k]);
  }
  return false;
}

TEST(BoardRulesTest, GivenASwipe_WhenJudged_ThenOnlyANonEmptyNeighbourTakesTheStack) {
  struct Case {
    const char* name;
    BoardState board;
    BoardMove move;
    MoveOutcome outcome;
  };
  const BoardState row = Board({"SSII", "...I"});
  const BoardState emptied = Board({"SSIo"});
  const Case cases[] = {
      {"an item onto an item", row, {Cell(0, 2), Direction::Right}, MoveOutcome::Moved},
      {"an item onto an item below", row, {Cell(0, 3), Direction::Down}, MoveOutcome::Moved},
      {"an item onto a suitcase", row, {Cell(0, 2), Direction::Left}, MoveOutcome::Moved},
      {"toward no tile", row, {Cell(0, 2), Direction::Down}, MoveOutcome::Refused},
      {"off the board", row, {Cell(0, 0), Direction::Up}, MoveOutcome::Refused},
      {"toward an emptied tile", emptied, {Cell(0, 2), Direction::Right}, MoveOutcome::Refused},
      {"an emptied tile itself", emptied, {Cell(0, 3), Direction::Left}, MoveOutcome::Refused},
      {"a suitcase onto a suitcase before everything is in", row, {Cell(0, 0), Direction::Right}, MoveOutcome::Moved},
      {"the same in the tutorial", Board({"SSI"}, true), {Cell(0, 1), Direction::Left}, MoveOutcome::Refused},
      {"an open suitcase onto an item in the tutorial", Board({"SSI"}, true), {Cell(0, 1), Direction::Right},
       MoveOutcome::Refused},
      {"an open suitcase onto an item elsewhere", Board({"SSI"}), {Cell(0, 1), Direction::Right}, MoveOutcome::Moved},
      {"a suitcase onto a suitcase with all else empty", Board({"SSoo"}), {Cell(0, 1), Direction::Left}, MoveOutcome::Won},
      {"the same in the tutorial", Board({"SSo"}, true), {Cell(0, 0), Direction::Right}, MoveOutcome::Won},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Judge(c.board, c.move), c.outcome);
  }
}

// GIVEN a swipe THEN it moves a stack exactly when its tile and the tile it points at both carry
// one, whatever Judge then says of the move (the tutorial's refusals move one and take it back).
TEST(BoardRulesTest, GivenASwipe_ThenItMovesAStackOnlyBetweenTwoNonEmptyTiles) {
  struct Case {
    const char* name;
    BoardState board;
    BoardMove move;
    bool moves;
  };
  const BoardState row = Board({"SSIo"}, true);
  const Case cases[] = {
      {"an item onto a suitcase", row, {Cell(0, 2), Direction::Left}, true},
      {"a suitcase onto a suitcase, refused in the tutorial", row, {Cell(0, 1), Direction::Left}, true},
      {"an open suitcase onto an item, refused in the tutorial", row, {Cell(0, 1), Direction::Right}, true},
      {"toward an emptied tile", row, {Cell(0, 2), Direction::Right}, false},
      {"an emptied tile itself", row, {Cell(0, 3), Direction::Left}, false},
      {"toward no tile", row, {Cell(0, 2), Direction::Down}, false},
      {"off the board", row, {Cell(0, 0), Direction::Left}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MovesStack(c.board, c.move), c.moves);
  }
}

// GIVEN boards in mid-play THEN a board is stuck when no two stacks stand side by side, broken up
// when a suitcase half has given its stack away or the stacks have come apart, and plainly lost in
// both cases and when the halves do not stand side by side.
TEST(BoardRulesTest, GivenBoardsInMidPlay_ThenStuckBrokenUpAndPlainlyLostAreToldApart) {
  struct Case {
    const char* name;
    BoardState board;
    bool stuck;
    bool brokenUp;
    bool plainlyLost;
  };
  BoardState halfGivenAway = Board({"SSI"});
  halfGivenAway.nonEmpty &= ~(1u << Cell(0, 0));
  const Case cases[] = {
      {"a fresh row", Board({"SSII"}), false, false, false},
      {"a row with a gap", Board({"SSoI"}), false, true, true},
      {"no two tiles side by side", Board({"S.I", ".S."}), true, true, true},
      {"a half given away", halfGivenAway, false, true, true},
      {"the halves apart but joined through furniture", Board({"SIS"}), false, false, true},
      {"everything in the halves", Board({"SSoo"}), false, false, false},
      {"a board of furniture alone", Board({"I.I"}), true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsStuck(c.board), c.stuck);
    EXPECT_EQ(IsBrokenUp(c.board), c.brokenUp);
    EXPECT_EQ(IsPlainlyLost(c.board), c.plainlyLost);
  }
}

TEST(BoardSolverTest, GivenBoardsKnownByHand_WhenSolved_ThenTheAnswerAndTheChancesMatch) {
  struct Case {
    const char* name;
    BoardState board;
    bool winnable;
    int firstMoves;
    int deadFirstMoves;
    double randomWinChance;
  };
  const Case cases[] = {
      // Either half onto the other wins at once.
      {"a suitcase pair", Board({"SS"}), true, 2, 0, 1.0},
      // The item goes into either half, and then the halves are not side by side: tiles never move.
      {"an item between two suitcase halves", Board({"SIS"}), false, 4, 4, 0.0},
      // 8 first moves: 4 of the halves, all lost; 4 of the items, after each of which one of 4
      // moves (the other item into its half) leads to the closing: 4/8 · 1/4.
      {"two items under the halves", Board({"SS", "II"}), true, 8, 4, 0.125},
      // In the tutorial the halves cannot move until the end: every item move is good.
      {"the same in the tutorial", Board({"SS", "II"}, true), true, 4, 0, 1.0},
      // Only the far end may move, toward the suitcase: 1 of 8 moves, then 1 of 6, then 1 of 4.
      {"a column of three items", Board({"S", "S", "I", "I", "I"}), true, 8, 7, 1.0 / 192},
      // Mid-play: the tiles that joined the last item to the suitcase have gone; only the halves
      // can still move, onto each other, too early.
      {"a board cut in two in mid-play", Board({"SSo.", "..oI"}), false, 2, 2, 0.0},
  };
  BoardSolver solver;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(solver.CanWin(c.board), c.winnable);
    const BoardSolver::Difficulty difficulty = solver.Measure(c.board);
    EXPECT_EQ(difficulty.firstMoves, c.firstMoves);
    EXPECT_EQ(difficulty.deadFirstMoves, c.deadFirstMoves);
    EXPECT_NEAR(difficulty.randomWinChance, c.randomWinChance, 1e-12);
    const auto win = solver.FindWin(c.board);
    ASSERT_EQ(win.has_value(), c.winnable);
    if (win) {
      EXPECT_TRUE(WinsWith(c.board, *win));
    }
  }
}

TEST(BoardSolverTest, GivenAFullBoard_WhenSolved_ThenTheWinningOrderEmptiesEveryItemTile) {
  const BoardState board = Board({"IIII", "IIII", "IIII", "IIII", "IIII", "ISSI"});
  BoardSolver solver;
  const auto win = solver.FindWin(board);
  ASSERT_TRUE(win.has_value());
  EXPECT_EQ(win->size(), 23u);
  EXPECT_TRUE(WinsWith(board, *win));
}

}  // namespace
