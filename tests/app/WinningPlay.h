// A driver script that plays the shipped levels from the first, as a player who knows the way:
// each level's winning line swiped, the suitcase shut with three taps, the complete screen's
// reward taken (multiplied by a watched video from level index 9 on) and continued from, with a
// dump of the state at the start of every level. For the suites that kill the game mid-play.
#pragma once

#include <string>

#include "content/Tables.h"
#include "rules/BoardSolver.h"
#include "rules/LevelTables.h"
#include "rules/ProgressSchedule.h"

namespace flipcase {

// The driver's name of a direction.
inline const char* DirectionWord(Direction direction) {
  switch (direction) {
    case Direction::Right: return "right";
    case Direction::Left: return "left";
    case Direction::Up: return "up";
    case Direction::Down: return "down";
  }
  return "";
}

// Commands (after the store setting, which the caller writes) that play level indices 0 … levels − 1,
// with the multiplying video watched from level index 9 on when `videos`; "dump" lines come after
// `start` and after each continue. With `lateCallbacks`, video callbacks come that must pay
// nothing: on every fourth level the skip video is asked for and skipped before the play, and a
// closing callback comes once the complete screen shows; where the multiplying video is offered
// and not watched, it is asked for and skipped, and a closing callback comes after continue.
inline std::string WinningPlay(int levels, bool videos, bool lateCallbacks = false) {
  const std::vector<LevelGrid> table = ReadLevelTable(LevelTableText());
  std::string script = "seed 5\nset has_rate 1\nvideo-ready 1\nstart\ndump\n";
  BoardSolver solver;
  for (int level = 0; level < levels; ++level) {
    const bool staleSkip = lateCallbacks && level % 4 == 3;
    const bool skippedClaim = lateCallbacks && !videos && OffersMultipliedReward(level);
    if (staleSkip) script += "video 0\ncallback VideoAdsSkippedCallBack rv\nframes 1\n";
    const BoardState start = BoardState::FromLevel(LevelForIndex(table, level), level < kTutorialLevels);
    std::vector<BoardMove> line = solver.FindWin(start).value();
    // The last move shuts one half onto the other, either way: the front half is turned back onto
    // the one behind, since a tall packed stack in front may hide a half behind it from the press.
    if (BoardMove& last = line.back(); last.direction == Direction::Down) {
      last = {BoardState::Neighbour(last.cell, Direction::Down), Direction::Up};
    }
    for (const BoardMove& move : line) {
      script += "swipe " + std::to_string(move.cell / BoardState::kColumns) + " " +
                std::to_string(move.cell % BoardState::kColumns) + " " + DirectionWord(move.direction) + "\nwait 0.6\n";
    }
    script += "wait 1.5\ntap\ntap\ntap\nwait 3.2\n";
    if (staleSkip) script += "callback VideoAdsClosedCallBack late\nframes 1\n";
    if (videos && OffersMultipliedReward(level)) script += "video 1\ncallback VideoAdsClosedCallBack rv\nwait 1\n";
    if (skippedClaim) script += "video 1\ncallback VideoAdsSkippedCallBack rv\nwait 1\n";
    script += "click continueButton\n";
    if (skippedClaim) script += "callback VideoAdsClosedCallBack late\nframes 1\n";
    script += "dump\nwait 2\n";
  }
  return script;
}

}  // namespace flipcase
