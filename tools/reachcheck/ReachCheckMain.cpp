// reachcheck: checks that every level of a level table has a winning line within a finger's reach
// at each screen size, played on the real headless game: prints per level the smallest square of
// its line's presses per size, then the levels with none, and exits 1 if there are any.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "GameStart.h"
#include "ReachSearch.h"
#include "TextFile.h"
#include "board/GameManager.h"
#include "board/Reach.h"
#include "content/Content.h"
#include "content/Tables.h"
#include "engine/core/TextAsset.h"
#include "engine/store/MemoryStore.h"
#include "host/Host.h"
#include "rules/LevelTables.h"

namespace {

// A screen size, pixels.
struct Screen {
  int width = 0;
  int height = 0;
  // Serves as the column heading of the size in the report, and its length as the width of that
  // column's cells.
  std::string Name() const { return std::to_string(width) + "x" + std::to_string(height); }
};

// The unlocked and seen types of the player, as the reach test has them.
constexpr int kSeenTypes[] = {3, 0, 6, 1};
// The time a level takes to slide in before its first move.
constexpr double kLevelStartSeconds = 1.0;

// What the check found at one screen size.
struct ScreenRun {
  Screen screen;
  float fingertip = 0.0f;
  // Element i belongs to level `first` + i, so main can index the runs of all sizes with the same
  // offset.
  std::vector<reach::LineWithinReach> levels;  // from the first level checked
  double seconds = 0.0;
  int movesPlayed = 0;
};

// Every level `first` … `last` of `table` on the game at `screen`.
ScreenRun CheckScreen(const Screen& screen, const std::string& table, int first, int last, int mostMoves) {
  // Each size gets its own app and store, so no progress or board carries over from one size to
  // the next. It throws when the game does not start or does not build a level; main turns that
  // into exit code 2.
  ScreenRun run{screen, 0.0f, {}, 0.0, 0};
  const auto start = std::chrono::steady_clock::now();
  engine::HeadlessApp app(engine::DeviceInfo{screen.width, screen.height});
  auto store = std::make_shared<engine::MemoryStore>();
  // These values go in before StartGame, so that the game finds them in its store from the start.
  store->SetInt("has_rate", 1);
  for (const int type : kSeenTypes) {
    store->SetInt("type_unlocked_" + std::to_string(type), 1);
    store->SetInt("type_new_" + std::to_string(type), 1);
  }
  flipcase::StartGame(app.engine(), store, std::make_shared<SimHost>());
  // The wait drives the game itself, one frame at a time, as nothing else advances a headless app.
  if (!flipcase::RunUntilGameStarts([&app] { app.RunFrames(1); })) throw std::runtime_error("the game did not start");
  // Puts the table under check at the path of the game's level table. This has to come before the
  // first Reset below, so that the levels built there come from it.
  app.engine().resources().Register(std::string(kLevelTablePath), std::make_shared<engine::TextAsset>(table));
  run.fingertip = FingertipPixels(app.engine().device());
  // One search object serves all the levels of this size, as Search drops what it remembered of
  // the level before.
  reach::ReachSearch search(app, mostMoves);
  for (int level = first; level <= last; ++level) {
    // The level is chosen through the store, so its number has to be written before Reset.
    store->SetInt("level_num", level);
    store->SetInt("won_level", -1);
    GameManager::Instance()->Reset();
    app.RunFrames(2);
    app.RunSeconds(kLevelStartSeconds);
    // The instance is fetched anew once the frames have run, as the one Reset was called on need
    // not be the one that now holds the level. The check below then makes sure that the search
    // does not play a wrong level and report it under this number.
    GameManager* board = GameManager::Instance();
    if (board == nullptr || board->level().level_num != level) {
      throw std::runtime_error("the game did not build level index " + std::to_string(level));
    }
    // Search leaves the board wherever it ended, which does no harm here because the next level
    // begins with a Reset.
    run.levels.push_back(search.Search(*board));
    run.movesPlayed += run.levels.back().movesPlayed;
  }
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return run;
}

// A level's result at one size: the smallest press of its line, marked "!" when the hint's own
// line goes below a fingertip; "none", or "capped" when the search gave up.
std::string Cell(const reach::LineWithinReach& found) {
  if (!found.found) return found.capped ? "capped" : "none";
  char text[16];
  // The side is shown in whole pixels: 83.6 with a take-back gives "84!", without one "84".
  std::snprintf(text, sizeof text, "%.0f%s", found.smallestSide, found.backtracked ? "!" : "");
  return text;
}

// Joins the indices with commas and no spaces: {3, 7, 12} gives "3,7,12", and an empty list gives
// an empty string.
std::string ListOf(const std::vector<int>& levels) {
  std::string list;
  for (const int level : levels) list += (list.empty() ? "" : ",") + std::to_string(level);
  return list;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"reachcheck: check that every level has a winning line whose presses a fingertip covers, "
               "on the headless game at each screen size"};
  std::string levelFile;
  std::vector<std::string> screenNames{"540x960", "1080x1920", "1170x2532"};
  int first = 0;
  // Any negative value stands for the table's last level, which is known only after the table has
  // been read.
  int last = -1;
  int mostMoves = 400;
  bool quiet = false;
  bool hintLine = false;
  cli.add_option("levels", levelFile, "the level table (the shipped one when left out)");
  cli.add_option("--screen", screenNames, "screen sizes, WIDTHxHEIGHT pixels")->capture_default_str();
  cli.add_option("--from", first, "the first level index checked")->check(CLI::NonNegativeNumber);
  cli.add_option("--to", last, "the last level index checked (the table's last when left out)");
  cli.add_option("--most-moves", mostMoves, "moves a level's search may play at one size before it gives up")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  cli.add_flag("--hint-line", hintLine, "a level also fails when the hint's own line goes below a fingertip");
  cli.add_flag("--quiet", quiet, "print only the levels without a line, and the summary");
  // The macro returns from main by itself when the arguments are wrong or help was asked for.
  CLI11_PARSE(cli, argc, argv);

  // Starts as the shipped table and is replaced by the file's text only when a file was named.
  std::string table(LevelTableText());
  if (!levelFile.empty() && !ReadTextFile(levelFile, &table)) {
    std::fprintf(stderr, "reachcheck: cannot read %s\n", levelFile.c_str());
    return 2;
  }
  const std::string tableName = levelFile.empty() ? "the shipped table" : levelFile;
  int levelCount = 0;
  try {
    // The parsed levels are used only for their count and to reject a bad table before any game
    // starts; the game itself is given the raw text.
    levelCount = static_cast<int>(ReadLevelTable(table).size());
  } catch (const TableError& error) {
    std::fprintf(stderr, "reachcheck: %s: %s\n", tableName.c_str(), error.what());
    return 2;
  }
  // With 50 levels, both -1 and 80 become 49.
  if (last < 0 || last >= levelCount) last = levelCount - 1;
  std::vector<Screen> screens;
  for (const std::string& name : screenNames) {
    Screen screen;
    char by = 0;
    // "540x960" fills all three fields, while "540" fills just one and is refused, as is any other
    // separator than "x".
    const int read = std::sscanf(name.c_str(), "%d%c%d", &screen.width, &by, &screen.height);
    if (read != 3 || by != 'x' || screen.width <= 0 || screen.height <= 0) {
      std::fprintf(stderr, "reachcheck: a screen is WIDTHxHEIGHT, not \"%s\"\n", name.c_str());
      return 2;
    }
    screens.push_back(screen);
  }

  std::vector<ScreenRun> runs;
  try {
    // All sizes are played before anything is printed, so an error at a later size leaves no
    // half-finished report.
    for (const Screen& screen : screens) runs.push_back(CheckScreen(screen, table, first, last, mostMoves));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "reachcheck: %s\n", error.what());
    return 2;
  }

  if (!quiet) {
    std::printf("level  smallest press of a line within reach, px (!: the hint's own line goes below a fingertip):");
    for (const ScreenRun& run : runs) std::printf("  %s", run.screen.Name().c_str());
    std::printf("\n");
  }
  std::vector<int> without;
  std::vector<int> hintBelow;
  for (int level = first; level <= last; ++level) {
    // The runs start at `first`: with --from 10, level 12 is element 2.
    const std::size_t at = static_cast<std::size_t>(level - first);
    const bool reached =
        std::all_of(runs.begin(), runs.end(), [at](const ScreenRun& run) { return run.levels[at].found; });
    const bool hinted =
        std::none_of(runs.begin(), runs.end(), [at](const ScreenRun& run) { return run.levels[at].backtracked; });
    // A level counts as reached only if every size has a line; a single "none" or "capped" puts it
    // in this list.
    if (!reached) without.push_back(level);
    // Asking for `reached` keeps the two lists apart, so a level that fails both ways is not
    // listed twice when they are joined below.
    if (reached && !hinted) hintBelow.push_back(level);
    if (quiet && reached && hinted) continue;
    std::printf("%5d", level);
    for (const ScreenRun& run : runs) {
      // Pads each cell to the length of its size's name, 7 characters for 540x960, so that the
      // columns line up from row to row.
      std::printf("  %*s", static_cast<int>(run.screen.Name().size()), Cell(run.levels[at]).c_str());
    }
    std::printf("\n");
  }
  for (const ScreenRun& run : runs) {
    std::optional<float> smallest;
    for (const reach::LineWithinReach& found : run.levels) {
      // Levels without a line are left out, since their smallestSide is still 0 and would win
      // every comparison. The first one found is compared with itself.
      if (found.found) smallest = std::min(smallest.value_or(found.smallestSide), found.smallestSide);
    }
    const std::string side = smallest ? std::to_string(std::lround(*smallest)) + " px" : "none";
    std::printf("%s: a fingertip %.0f px, the smallest press of the lines %s; %d moves played, %.1f s\n",
                run.screen.Name().c_str(), run.fingertip, side.c_str(), run.movesPlayed, run.seconds);
  }
  if (!hintBelow.empty()) {
    std::printf("levels whose hint line goes below a fingertip: %s\n", ListOf(hintBelow).c_str());
  }
  // With --hint-line these levels fail too; without the flag they are only reported above and
  // leave the exit code alone.
  if (hintLine) without.insert(without.end(), hintBelow.begin(), hintBelow.end());
  if (without.empty()) return 0;
  // The joined list is two ascending runs, such as 4, 9, 2, 6, and is printed as 2, 4, 6, 9.
  std::sort(without.begin(), without.end());
  std::fprintf(stderr, "reachcheck: %s: %zu levels with no winning line within reach%s: %s\n", tableName.c_str(),
               without.size(), hintLine ? " or whose hint line goes below a fingertip" : "", ListOf(without).c_str());
  // 1 means that levels failed the check, while 2 is kept for input or a game that could not be
  // used.
  return 1;
}
