// The board value and the move on it: what Apply changes, what it refuses and why, and the
// outcomes it tells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/Board.h"
#include "rules/BoardSolver.h"

namespace {

// A level of one to six rows of four cell codes, the rest without tiles.
LevelGrid Grid(std::initializer_list<LevelRow> rows) {
  LevelGrid grid{};
  for (LevelRow& row : grid) row.fill(kNoTileCell);
  std::size_t at = 0;
  for (const LevelRow& row : rows) grid[at++] = row;
  return grid;
}

constexpr int Cell(int row, int column) { return BoardState::CellIndex(row, column); }

// GIVEN swipes the rules refuse THEN Apply says why and hands the board back as it was, but for a
// tutorial refusal, whose stack moves so that it can be shown and taken back.
TEST(BoardTest, GivenARefusedSwipe_ThenApplySaysWhyAndOnlyTheTutorialsMovesAStack) {
  const Board row = Board::FromLevel(Grid({{0, 0, 1, -1}, {-1, -1, 1, -1}}), false);
  const Board emptied = Apply(row, {Cell(1, 2), Direction::Up}).board;
  const Board tutorial = Board::FromLevel(Grid({{0, 0, 1, -1}}), true);
  struct Case {
    const char* name;
    const Board& board;
    BoardMove move;
    MoveRefusal refusal;
    bool moves;
  };
  const Case cases[] = {
      {"a cell without a tile", row, {Cell(0, 3), Direction::Left}, MoveRefusal::NoStack, false},
      {"an emptied tile", emptied, {Cell(1, 2), Direction::Up}, MoveRefusal::NoStack, false},
      {"off the board", row, {Cell(0, 0), Direction::Left}, MoveRefusal::NoNeighbour, false},
      {"toward a cell without a tile", row, {Cell(0, 2), Direction::Right}, MoveRefusal::NoNeighbour, false},
      {"toward an emptied tile", emptied, {Cell(0, 2), Direction::Down}, MoveRefusal::EmptyNeighbour, false},
      {"a suitcase shut too early in the tutorial", tutorial, {Cell(0, 0), Direction::Right}, MoveRefusal::Tutorial, true},
      {"an open half onto furniture in the tutorial", tutorial, {Cell(0, 1), Direction::Right}, MoveRefusal::Tutorial,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MoveResult result = Apply(c.board, c.move);
    EXPECT_EQ(result.outcome, MoveOutcome::Refused);
    EXPECT_EQ(result.refusal, c.refusal);
    EXPECT_EQ(result.board == c.board, !c.moves);
    if (c.moves) {
      EXPECT_TRUE(result.board[c.move.cell].empty);
    }
  }
}

// GIVEN lines of moves THEN each receiving cell takes the moving stack's objects top first, grows
// by the stack's height (a stack with a suitcase half at or next to its top resting on the rim of
// an open half; a suitcase shut on a suitcase two rims high at least), records the arrival, and
// the moving cell is empty, keeping its own list.
TEST(BoardTest, GivenLinesOfMoves_ThenStacksGrowAndTakeTheirObjectsUpsideDown) {
  struct Step {
    BoardMove move;
    float thickness;  // of the receiving cell after the move
    std::vector<int> objects;
    MoveOutcome outcome;
  };
  struct Line {
    const char* name;
    LevelGrid grid;
    std::vector<Step> steps;
  };
  const Line lines[] = {
      {"items into the halves, then one half onto the other",
       Grid({{1, 0, 0, 1}}),
       {{{Cell(0, 0), Direction::Right}, 0.18f + 0.3f, {Cell(0, 1), Cell(0, 0)}, MoveOutcome::Moved},
        {{Cell(0, 3), Direction::Left}, 0.18f + 0.3f, {Cell(0, 2), Cell(0, 3)}, MoveOutcome::Moved},
        {{Cell(0, 1), Direction::Right}, 0.96f, {Cell(0, 2), Cell(0, 3), Cell(0, 0), Cell(0, 1)}, MoveOutcome::Won}}},
      {"a half carried on an item, onto the other half's rim",
       Grid({{0, 1, 0, -1}}),
       {{{Cell(0, 0), Direction::Right}, 0.3f + 0.18f, {Cell(0, 1), Cell(0, 0)}, MoveOutcome::Lost},
        {{Cell(0, 1), Direction::Right}, 0.48f + 0.3f + 0.18f, {Cell(0, 2), Cell(0, 0), Cell(0, 1)}, MoveOutcome::Lost}}},
  };
  for (const Line& line : lines) {
    SCOPED_TRACE(line.name);
    Board board = Board::FromLevel(line.grid, false);
    for (const Step& step : line.steps) {
      const int target = BoardState::Neighbour(step.move.cell, step.move.direction);
      const BoardCell moving = board[step.move.cell];
      const float before = board[target].thickness;
      const MoveResult result = Apply(board, step.move);
      EXPECT_EQ(result.outcome, step.outcome);
      const BoardCell& receiving = result.board[target];
      EXPECT_NEAR(receiving.thickness, step.thickness, 1e-5f);
      EXPECT_EQ(receiving.objects, step.objects);
      ASSERT_FALSE(receiving.arrivals.empty());
      EXPECT_EQ(receiving.arrivals.back(), (Arrival{step.move.cell, receiving.thickness - before, moving.CubeCount()}));
      EXPECT_TRUE(result.board[step.move.cell].empty);
      EXPECT_EQ(result.board[step.move.cell].objects, moving.objects);
      board = result.board;
    }
  }
}

// GIVEN two suitcase tiles THEN one shut on the other is closed and at least two rims high; GIVEN
// a move that leaves the board unwinnable THEN it is Lost, and the solver agrees.
TEST(BoardTest, GivenSuitcasesAndALosingMove_ThenTheCaseClosesAndTheLossIsTold) {
  const Board halves = Board::FromLevel(Grid({{0, 0, 1, -1}}), false);
  const MoveResult shut = Apply(halves, {Cell(0, 0), Direction::Right});
  EXPECT_EQ(shut.outcome, MoveOutcome::Lost);  // the item can no longer get in
  EXPECT_TRUE(shut.board[Cell(0, 1)].closed);
  EXPECT_NEAR(shut.board[Cell(0, 1)].thickness, kClosedSuitcaseThickness, 1e-5f);
  EXPECT_FALSE(BoardSolver().CanWin(shut.board.State()));

  const MoveResult packing = Apply(halves, {Cell(0, 2), Direction::Left});
  EXPECT_EQ(packing.outcome, MoveOutcome::Moved);
  EXPECT_TRUE(BoardSolver().CanWin(packing.board.State()));
}

}  // namespace
