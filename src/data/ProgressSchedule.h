// Which level entries unlock an item type, and which cells the tutorial hand guides: fixed rules of
// the game that level setup, the guide and the level checker share.
#pragma once

#include <span>
#include <utility>

// What the first entry of a level index does to the unlocked types.
enum class ProgressUnlock {
  None,    // no unlock
  Seen,    // one type is unlocked and counts as already seen (levels 0, 1, 2 and 5)
  Tagged,  // one type is unlocked and its items wear the new-type tag (every tenth level from 10)
};

constexpr ProgressUnlock ProgressUnlockAt(int levelIndex) {
  if (levelIndex == 0 || levelIndex == 1 || levelIndex == 2 || levelIndex == 5) return ProgressUnlock::Seen;
  if (levelIndex >= 10 && levelIndex % 10 == 0) return ProgressUnlock::Tagged;
  return ProgressUnlock::None;
}

// How many types level progress alone has unlocked once level index `levelIndex` has been entered,
// with `typeCount` types in all (handbook draws only add to this).
constexpr int TypesUnlockedByProgress(int levelIndex, int typeCount) {
  int unlocked = 0;
  for (int n = 0; n <= levelIndex && unlocked < typeCount; ++n) {
    if (ProgressUnlockAt(n) != ProgressUnlock::None) ++unlocked;
  }
  return unlocked;
}

// The levels with a guiding hand: 0 … kTutorialLevels − 1. They also refuse suitcase moves that do
// not complete the level.
inline constexpr int kTutorialLevels = 5;

// A grid cell: (row, column).
using GridCell = std::pair<int, int>;

// The cells whose tiles the hand shows, in the order they are to be moved; none from level 5 on.
std::span<const GridCell> GuidedCells(int levelIndex);
