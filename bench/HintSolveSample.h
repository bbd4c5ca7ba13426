// The positions a hint is asked about, and what its answers cost: a seeded sample of random
// players' games through every shipped level (each game's positions in order, from the start up to
// the win's last move or the first board where no move is left), timed on one solver per game, as
// the board keeps one for a level. For the benchmark and, in the web build, its plain counterpart.
#pragma once

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "content/Tables.h"
#include "rules/BoardSolver.h"
#include "rules/ProgressSchedule.h"

namespace hint_bench {

inline constexpr int kGamesPerLevel = 20;

inline const std::vector<std::vector<BoardState>>& SampledGames() {
  static const std::vector<std::vector<BoardState>> games = [] {
    std::vector<std::vector<BoardState>> played;
    const std::vector<LevelGrid> levels = ReadLevelTable(LevelTableText());
    std::mt19937 random(21);
    for (std::size_t index = 0; index < levels.size(); ++index) {
      const BoardState start = BoardState::FromLevel(levels[index], static_cast<int>(index) < kTutorialLevels);
      for (int game = 0; game < kGamesPerLevel; ++game) {
        std::vector<BoardState> positions{start};
        while (true) {
          std::vector<BoardMove> moves = LegalMoves(positions.back());
          std::erase_if(moves, [&](BoardMove move) { return Judge(positions.back(), move) == MoveOutcome::Won; });
          if (moves.empty()) break;
          const BoardMove move = moves[random() % moves.size()];
          positions.push_back(After(positions.back(), move));
        }
        played.push_back(std::move(positions));
      }
    }
    return played;
  }();
  return games;
}

// The median, the 99th percentile and the slowest answer, in microseconds.
struct Spread {
  std::size_t positions = 0;
  double p50 = 0.0;
  double p99 = 0.0;
  double max = 0.0;
};

// Asks the solver for a winning line on every sampled position and times each answer.
inline Spread TimeHints() {
  std::vector<double> micros;
  for (const std::vector<BoardState>& game : SampledGames()) {
    BoardSolver solver;
    for (const BoardState& position : game) {
      const auto begin = std::chrono::steady_clock::now();
      const bool winnable = solver.FindWin(position).has_value();
      const auto end = std::chrono::steady_clock::now();
      static_cast<void>(winnable);
      micros.push_back(std::chrono::duration<double, std::micro>(end - begin).count());
    }
  }
  std::sort(micros.begin(), micros.end());
  const auto at = [&micros](double fraction) {
    return micros[std::min(micros.size() - 1, static_cast<std::size_t>(fraction * static_cast<double>(micros.size())))];
  };
  return {micros.size(), at(0.5), at(0.99), micros.back()};
}

}  // namespace hint_bench
