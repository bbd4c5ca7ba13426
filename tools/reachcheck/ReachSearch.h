// The search for a winning line within a finger's reach on the running headless game: every move
// of the line is pressed where `TouchRegionOf` says, on a square at least a fingertip wide.
#pragma once

#include <optional>
#include <set>
#include <vector>

#include "engine/app/HeadlessApp.h"
#include "rules/BoardSolver.h"

class GameManager;

namespace reach {

// What the search found on one level at one screen size.
struct LineWithinReach {
  bool found = false;
  bool capped = false;            // it gave up after the most moves it may play
  // It had to take a move back: the hint's own line (the first move a fingertip covers, each
  // time) comes to a board where no winning move's press is that wide.
  bool backtracked = false;
  std::vector<BoardMove> line;    // the winning line, when found
  std::vector<float> sides;       // the square of each of its moves' presses, pixels
  float smallestSide = 0.0f;      // the smallest of them
  int movesPlayed = 0;            // moves played on the game, taken-back ones included
};

// A depth-first search over the winning moves of the level the game shows whose press a fingertip
// covers, in the hint's order (LegalMoves'), so that its first try is the hint's own line; each is
// played on the game with TryMove and taken back with UnDo to backtrack. Positions known to have
// no line within reach are kept, keyed by what the scene shows of them (the stacks and heights).
class ReachSearch {
 public:
  ReachSearch(engine::HeadlessApp& app, int mostMoves) : app_(app), mostMoves_(mostMoves) {}

  // The line from the board as it stands; the board is left wherever the search ended.
  LineWithinReach Search(GameManager& board);

 private:
  using PositionKey = std::vector<int>;
  static PositionKey KeyOf(const GameManager& board);
  bool Extend(GameManager& board, LineWithinReach& found);
  // Runs frames until the board's animations have ended.
  void Settle(GameManager& board, double atLeastSeconds);

  engine::HeadlessApp& app_;
  int mostMoves_;
  float fingertip_ = 0.0f;
  BoardSolver solver_;
  std::set<PositionKey> noLine_;
};

}  // namespace reach
