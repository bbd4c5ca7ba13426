// levelgen: makes the levels after the tutorial for the level table. For each level index it grows
// candidate boards of a planned size around a pair of suitcase tiles, measures each with the
// solver, and keeps the one nearest the hardness the curve aims at (AimedHardness) with the fewest
// losing first moves; no board repeats another up to moving, mirroring or turning it. See
// docs/data.md for the plan and how to run it.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "rules/BoardSolver.h"
#include "rules/LevelCheck.h"
#include "rules/ProgressSchedule.h"

namespace {

constexpr int kTypeCount = kItemTypeCount;
constexpr int kRowsPerLevel = BoardState::kRows;

// The tiles planned for a level. Levels come in rounds of five: three that climb, a hard one, then
// a breather. The size of a round grows with the level index until level 50; from there on (the
// levels that repeat for ever) it waves gently, for boards of the plateau's hardness.
int PlannedTiles(int levelIndex) {
  const int round = (levelIndex - kTutorialLevels) / 5;
  const int step = (levelIndex - kTutorialLevels) % 5;
  int base = 0;
  if (levelIndex < kRepeatFrom) {
    base = 6 + (round * 8 + 4) / 9;  // 6 at levels 5 … 9, 13 by level 45
  } else {
    static constexpr int kWave[] = {13, 14, 15, 14};
    base = kWave[(levelIndex - kRepeatFrom) / 5 % 4];
  }
  static constexpr int kStepTiles[] = {0, 1, 1, 2, -1};
  return base + kStepTiles[step];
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

// The level indices that `ranges` names ("31-149", "63,118", "50-": to the table's end), each at
// least kTutorialLevels and below `levels`; nothing when it names none or one outside.
std::optional<std::vector<bool>> ParseRanges(const std::string& ranges, int levels) {
  std::vector<bool> named(static_cast<std::size_t>(levels), false);
  std::stringstream list(ranges);
  bool any = false;
  for (std::string range; std::getline(list, range, ',');) {
    int from = 0;
    int to = 0;
    char dash = 0;
    char extra = 0;
    std::istringstream parts(range);
    if (!(parts >> from)) return std::nullopt;
    if (!(parts >> dash)) {
      to = from;
    } else if (dash != '-') {
      return std::nullopt;
    } else if (!(parts >> to)) {
      if (!parts.eof()) return std::nullopt;
      to = levels - 1;
    }
    if ((parts >> extra) || from < kTutorialLevels || to < from || to >= levels) return std::nullopt;
    for (int index = from; index <= to; ++index) named[static_cast<std::size_t>(index)] = true;
    any = true;
  }
  if (!any) return std::nullopt;
  return named;
}

// How far a measured board is from the aimed hardness, its losing first moves counting against it.
double AimScore(const BoardSolver::Difficulty& difficulty, double hardness, double aim) {
  const double losingShare =
      difficulty.firstMoves == 0 ? 1.0 : static_cast<double>(difficulty.deadFirstMoves) / difficulty.firstMoves;
  return std::abs(hardness - aim) + losingShare;
}

// How far from its aim a board's hardness may lie to be taken before any farther one.
constexpr double kAimTolerance = 0.3;

// A measured board.
struct Candidate {
  double score = 0.0;  // AimScore
  bool near = false;   // within kAimTolerance of the aim
  BoardState board;
};

// The most items of one type `board` lays out at level index `levelIndex`.
int LoadOf(const BoardState& board, int levelIndex) {
  return MostItemsOfOneType(board.ItemCount(), TypesUnlockedByProgress(levelIndex, kTypeCount));
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"levelgen: write a level table whose levels come from KEEP, except those generated"};
  std::string keepFile;
  int levels = 150;
  int candidates = 240;
  unsigned seed = 20240601;
  std::string generate = std::to_string(kTutorialLevels) + "-";
  cli.add_option("keep", keepFile, "level table whose levels not generated are kept as they are")->required();
  cli.add_option("--levels", levels, "levels in the table written")->check(CLI::Range(kRepeatFrom + 1, 1000));
  cli.add_option("--candidates", candidates, "boards measured for each level")->check(CLI::Range(1, 100000));
  cli.add_option("--seed", seed, "seed of the generator (the same seed writes the same table)");
  cli.add_option("--generate", generate,
                 "the level indices generated: ranges such as 31-149 or 63,118 (50-: to the end)")
      ->capture_default_str();
  CLI11_PARSE(cli, argc, argv);
  const std::optional<std::vector<bool>> generated = ParseRanges(generate, levels);
  if (!generated) {
    std::cerr << "levelgen: --generate " << generate << " does not name level indices " << kTutorialLevels << " … "
              << levels - 1 << "\n";
    return 1;
  }
  const auto isGenerated = [&generated](int index) { return (*generated)[static_cast<std::size_t>(index)]; };
  int keptLevels = kTutorialLevels;
  for (int index = 0; index < levels; ++index) {
    if (!isGenerated(index)) keptLevels = index + 1;
  }

  std::ifstream keep(keepFile);
  std::vector<std::string> kept;
  for (std::string line; static_cast<int>(kept.size()) < keptLevels * kRowsPerLevel && std::getline(keep, line);) {
    kept.push_back(line);
  }
  if (static_cast<int>(kept.size()) < keptLevels * kRowsPerLevel) {
    std::cerr << "levelgen: " << keepFile << " has fewer than " << keptLevels * kRowsPerLevel << " lines\n";
    return 1;
  }

  std::mt19937 random(seed);
  BoardSolver solver;
  // Every board of KEEP read, so that no generated board repeats one, not even one it replaces.
  std::set<std::string> shapes;
  std::vector<BoardState> boards;
  try {
    for (int level = 0; level < keptLevels; ++level) {
      LevelGrid grid{};
      for (int row = 0; row < kRowsPerLevel; ++row) {
        const int line = level * kRowsPerLevel + row;
        grid[static_cast<std::size_t>(row)] = ReadLevelRow(kept[static_cast<std::size_t>(line)], line + 1);
      }
      boards.push_back(BoardState::FromLevel(grid, IsTutorialLevel(level)));
      shapes.insert(ShapeKey(boards.back()));
    }
  } catch (const TableError& error) {
    std::cerr << "levelgen: " << keepFile << ": " << error.what() << "\n";
    return 1;
  }
  boards.resize(static_cast<std::size_t>(levels));

  std::string table;
  for (int index = 0; index < levels; ++index) {
    if (!isGenerated(index)) {
      for (int line = index * kRowsPerLevel; line < (index + 1) * kRowsPerLevel; ++line) {
        table += kept[static_cast<std::size_t>(line)] + "\n";
      }
      continue;
    }
    const int planned = PlannedTiles(index);
    const double aim = AimedHardness(index).value();
    const int previousLoad = LoadOf(boards[static_cast<std::size_t>(index - 1)], index - 1);
    // A level kept after it is laid out beside it too.
    const int nextLoad = index + 1 < levels && !isGenerated(index + 1)
                             ? LoadOf(boards[static_cast<std::size_t>(index + 1)], index + 1)
                             : 0;
    std::vector<Candidate> measured;
    for (int attempt = 0; attempt < candidates * 20 && static_cast<int>(measured.size()) < candidates; ++attempt) {
      // A tile more or fewer than planned and any shape, to come near the aim.
      const int tiles = planned + static_cast<int>(random() % 3) - 1;
      const BoardState board = Grow(tiles, std::uniform_real_distribution<double>(-1.0, 4.0)(random), random);
      const int load = LoadOf(board, index);
      if (previousLoad + load > kItemPoolCap || load + nextLoad > kItemPoolCap || shapes.contains(ShapeKey(board))) {
        continue;
      }
      const BoardSolver::Difficulty difficulty = solver.Measure(board);
      if (difficulty.randomWinChance <= 0.0) continue;
      const double hardness = -std::log10(difficulty.randomWinChance);
      measured.push_back({AimScore(difficulty, hardness, aim), std::abs(hardness - aim) <= kAimTolerance, board});
    }
    if (measured.empty()) {
      std::cerr << "levelgen: no board fits level " << index << "\n";
      return 1;
    }
    // Of the boards within kAimTolerance of the aim, when there are any, the best scored.
    const bool anyNear = std::any_of(measured.begin(), measured.end(), [](const Candidate& c) { return c.near; });
    const auto better = [anyNear](const Candidate& a, const Candidate& b) {
      return anyNear && a.near != b.near ? a.near : a.score < b.score;
    };
    const BoardState& chosen = std::min_element(measured.begin(), measured.end(), better)->board;
    shapes.insert(ShapeKey(chosen));
    table += LevelText(chosen, index);
    boards[static_cast<std::size_t>(index)] = chosen;
  }
  std::fwrite(table.data(), 1, table.size(), stdout);
  return 0;
}
