// levelgen: makes the levels after the tutorial for the level table. For each level index it grows
// candidate boards of a planned size around a pair of suitcase tiles, measures each with the
// solver, and keeps the one whose hardness sits where the plan wants it among them, or, on the
// levels of the aimed curve (AimedHardness), the one nearest its aim with the fewest losing first
// moves; no board repeats another up to moving, mirroring or turning it. See docs/data.md for the
// plan and how to run it.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "rules/BoardSolver.h"
#include "rules/LevelCheck.h"
#include "rules/ProgressSchedule.h"

namespace {

constexpr int kTypeCount = kItemTypeCount;
constexpr int kRowsPerLevel = BoardState::kRows;

// What the plan asks of one level.
struct Plan {
  int tiles = 0;
  double branching = 0.0;  // > 0 favours thin, branching shapes (harder); < 0 compact ones (easier)
  double quantile = 0.5;   // where the chosen board's hardness sits among the candidates, 0 … 1
};

// Levels come in rounds of five: three that climb, a hard one, then a breather. The size of a
// round grows with the level index until level 50; from there on (the levels that repeat for
// ever) it waves between the middle and the hard end of what came before.
Plan PlanFor(int levelIndex) {
  const int round = (levelIndex - kTutorialLevels) / 5;
  const int step = (levelIndex - kTutorialLevels) % 5;
  int base = 0;
  if (levelIndex < kRepeatFrom) {
    base = 6 + (round * 8 + 4) / 9;  // 6 at levels 5 … 9, 13 by level 45
  } else {
    static constexpr int kWave[] = {14, 15, 16, 17, 18, 17, 16, 15};
    base = kWave[(levelIndex - kRepeatFrom) / 5 % 8];
  }
  static constexpr Plan kSteps[] = {{0, 0.5, 0.45}, {1, 1.5, 0.55}, {1, 3.0, 0.7}, {2, 4.0, 0.9}, {-1, -1.0, 0.15}};
  const Plan& shape = kSteps[step];
  return {base + shape.tiles, shape.branching, shape.quantile};
}

// A board of `tiles` tiles grown one cell at a time from two neighbouring suitcase cells; a free cell
// next to the board is added with a weight of (its neighbours on the board)^−branching.
BoardState Grow(int tiles, double branching, std::mt19937& random) {
  BoardState board;
  while (board.tiles == 0) {
    const int cell = static_cast<int>(random() % BoardState::kCells);
    const int other = BoardState::Neighbour(cell, kDirections[random() % 4]);
    if (other < 0) continue;
    board.tiles = board.suitcases = (1u << cell) | (1u << other);
  }
  while (board.TileCount() < tiles) {
    std::vector<std::pair<double, int>> choices;
    double total = 0.0;
    for (int cell = 0; cell < BoardState::kCells; ++cell) {
      if (board.IsTile(cell)) continue;
      int touching = 0;
      for (const Direction direction : kDirections) {
        const int neighbour = BoardState::Neighbour(cell, direction);
        if (neighbour >= 0 && board.IsTile(neighbour)) ++touching;
      }
      if (touching == 0) continue;
      const double weight = std::pow(touching, -branching);
      choices.emplace_back(weight, cell);
      total += weight;
    }
    double pick = std::uniform_real_distribution<double>(0.0, total)(random);
    for (const auto& [weight, cell] : choices) {
      pick -= weight;
      if (pick <= 0.0 || cell == choices.back().second) {
        board.tiles |= 1u << cell;
        break;
      }
    }
  }
  board.nonEmpty = board.tiles;
  return board;
}

// The grid of cell codes (rows of text "r,c") of `board` moved to the top left corner, after mirroring
// and turning: the smallest of these names the board up to those changes.
std::string ShapeKey(const BoardState& board) {
  std::string best;
  for (int form = 0; form < 4; ++form) {
    std::vector<std::pair<int, int>> cells;
    for (int cell = 0; cell < BoardState::kCells; ++cell) {
      if (!board.IsTile(cell)) continue;
      int row = cell / BoardState::kColumns;
      int column = cell % BoardState::kColumns;
      if (form & 1) column = BoardState::kColumns - 1 - column;
      if (form & 2) row = BoardState::kRows - 1 - row;
      cells.emplace_back(row * 8 + column, board.IsSuitcase(cell) ? 0 : 1);
    }
    std::sort(cells.begin(), cells.end());
    const int shift = cells.front().first / 8 * 8;
    int left = 8;
    for (const auto& [at, code] : cells) left = std::min(left, at % 8);
    std::string key;
    for (const auto& [at, code] : cells) key += std::to_string(at - shift - left) + ":" + std::to_string(code) + ",";
    if (best.empty() || key < best) best = key;
  }
  return best;
}

std::string LevelText(const BoardState& board, int levelIndex) {
  std::string text;
  for (int row = 0; row < BoardState::kRows; ++row) {
    text += "L" + std::to_string(levelIndex) + "r" + std::to_string(row);
    for (int column = 0; column < BoardState::kColumns; ++column) {
      const int cell = BoardState::CellIndex(row, column);
      text += !board.IsTile(cell) ? ",-1" : board.IsSuitcase(cell) ? ",0" : ",1";
    }
    text += "\n";
  }
  return text;
}

}  // namespace

// How far a measured board is from the aimed hardness, its losing first moves counting against it.
double AimScore(const BoardSolver::Difficulty& difficulty, double hardness, double aim) {
  const double losingShare =
      difficulty.firstMoves == 0 ? 1.0 : static_cast<double>(difficulty.deadFirstMoves) / difficulty.firstMoves;
  return std::abs(hardness - aim) + losingShare;
}

int main(int argc, char** argv) {
  CLI::App cli{"levelgen: write a level table whose first levels come from KEEP and the rest are generated"};
  std::string keepFile;
  int levels = 150;
  int candidates = 240;
  unsigned seed = 20240601;
  cli.add_option("keep", keepFile, "level table whose first tutorial levels are kept as they are")->required();
  cli.add_option("--levels", levels, "levels in the table written")->check(CLI::Range(kRepeatFrom + 1, 1000));
  cli.add_option("--candidates", candidates, "boards measured for each level")->check(CLI::Range(1, 100000));
  int keepFrom = 0;
  cli.add_option("--seed", seed, "seed of the generator (the same seed writes the same table)");
  cli.add_option("--keep-from", keepFrom, "keep KEEP's levels from this index on as they are (0: generate them all)")
      ->check(CLI::Range(kTutorialLevels + 1, 1000));
  CLI11_PARSE(cli, argc, argv);
  const int generateTo = keepFrom > 0 ? std::min(keepFrom, levels) : levels;

  std::ifstream keep(keepFile);
  std::vector<std::string> kept;
  const int keptLevels = std::max(kTutorialLevels, keepFrom > 0 ? levels : 0);
  for (std::string line; static_cast<int>(kept.size()) < keptLevels * kRowsPerLevel && std::getline(keep, line);) {
    kept.push_back(line);
  }
  if (static_cast<int>(kept.size()) < keptLevels * kRowsPerLevel) {
    std::cerr << "levelgen: " << keepFile << " has fewer than " << keptLevels * kRowsPerLevel << " lines\n";
    return 1;
  }

  std::mt19937 random(seed);
  BoardSolver solver;
  std::set<std::string> shapes;
  std::string table;
  // The kept boards: the tutorial's, then those from keepFrom on.
  std::vector<BoardState> keptBoards;
  try {
    for (int level = 0; level < keptLevels; ++level) {
      LevelGrid grid{};
      for (int row = 0; row < kRowsPerLevel; ++row) {
        const int line = level * kRowsPerLevel + row;
        grid[static_cast<std::size_t>(row)] = ReadLevelRow(kept[static_cast<std::size_t>(line)], line + 1);
      }
      keptBoards.push_back(BoardState::FromLevel(grid, level < kTutorialLevels));
      if (level < kTutorialLevels || level >= generateTo) shapes.insert(ShapeKey(keptBoards.back()));
    }
  } catch (const TableError& error) {
    std::cerr << "levelgen: " << keepFile << ": " << error.what() << "\n";
    return 1;
  }
  const auto keptText = [&](int from, int to) {
    for (int line = from * kRowsPerLevel; line < to * kRowsPerLevel; ++line)
      table += kept[static_cast<std::size_t>(line)] + "\n";
  };
  keptText(0, kTutorialLevels);

  BoardState previous = keptBoards[kTutorialLevels - 1];
  for (int index = kTutorialLevels; index < generateTo; ++index) {
    const Plan plan = PlanFor(index);
    const std::optional<double> aim = AimedHardness(index);
    const int previousLoad = MostItemsOfOneType(previous.ItemCount(), TypesUnlockedByProgress(index - 1, kTypeCount));
    // The last generated level is laid out beside the first kept one.
    const int nextLoad = index + 1 == generateTo && generateTo < levels
                             ? MostItemsOfOneType(keptBoards[static_cast<std::size_t>(generateTo)].ItemCount(),
                                                  TypesUnlockedByProgress(generateTo, kTypeCount))
                             : 0;
    std::vector<std::pair<double, BoardState>> measured;
    for (int attempt = 0; attempt < candidates * 20 && static_cast<int>(measured.size()) < candidates; ++attempt) {
      // Aimed levels try a tile more or fewer and any shape, to come near their aim.
      const int tiles = aim ? plan.tiles + static_cast<int>(random() % 3) - 1 : plan.tiles;
      const double branching = aim ? std::uniform_real_distribution<double>(-1.0, 4.0)(random) : plan.branching;
      const BoardState board = Grow(tiles, branching, random);
      const int load = MostItemsOfOneType(board.ItemCount(), TypesUnlockedByProgress(index, kTypeCount));
      if (previousLoad + load > kItemPoolCap || load + nextLoad > kItemPoolCap || shapes.contains(ShapeKey(board))) {
        continue;
      }
      const BoardSolver::Difficulty difficulty = solver.Measure(board);
      if (difficulty.randomWinChance <= 0.0) continue;
      const double hardness = -std::log10(difficulty.randomWinChance);
      measured.emplace_back(aim ? AimScore(difficulty, hardness, *aim) : hardness, board);
    }
    if (measured.empty()) {
      std::cerr << "levelgen: no board fits level " << index << "\n";
      return 1;
    }
    std::sort(measured.begin(), measured.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const auto pick =
        aim ? 0 : static_cast<std::size_t>(std::lround(plan.quantile * static_cast<double>(measured.size() - 1)));
    const BoardState& chosen = measured[pick].second;
    shapes.insert(ShapeKey(chosen));
    table += LevelText(chosen, index);
    previous = chosen;
  }
  keptText(generateTo, std::max(generateTo, keepFrom > 0 ? levels : 0));
  std::fwrite(table.data(), 1, table.size(), stdout);
  return 0;
}
