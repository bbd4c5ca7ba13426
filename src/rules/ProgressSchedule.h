// What the level index alone decides: which level entries unlock an item type, which levels teach
// the game with a guiding hand (and the cells it guides), which show the HUD's tip or its handbook
// button, which offer the multiplied reward, and which offer the rating prompt. Fixed rules of the
// game that level setup, the flow of play, the tile's moves, the guide, the HUD, the complete
// screen and the level checker share; each is written here once.
#pragma once

#include <span>
#include <utility>

// What the first entry of a level index does to the unlocked types.
enum class ProgressUnlock {
  None,    // no unlock
  Seen,    // one type is unlocked and counts as already seen (levels 0, 1, 2 and 5)
  Tagged,  // one type is unlocked and its items wear the new-type tag (every tenth level from 10)
};

// The first level index whose unlock is tagged; from here on the items of a type not yet seen
// wear the new-type tag.
inline constexpr int kFirstTaggedLevel = 10;

constexpr ProgressUnlock ProgressUnlockAt(int levelIndex) {
  if (levelIndex == 0 || levelIndex == 1 || levelIndex == 2 || levelIndex == 5) return ProgressUnlock::Seen;
  if (levelIndex >= kFirstTaggedLevel && levelIndex % 10 == 0) return ProgressUnlock::Tagged;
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
// not complete the level, show the tap hint's finger sooner and never show an interstitial.
inline constexpr int kTutorialLevels = 5;

constexpr bool IsTutorialLevel(int levelIndex) { return levelIndex >= 0 && levelIndex < kTutorialLevels; }

// A grid cell: (row, column).
using GridCell = std::pair<int, int>;

// The cells whose tiles the hand shows, in the order they are to be moved; none from level 5 on.
std::span<const GridCell> GuidedCells(int levelIndex);

// The levels that show the HUD's tip in place of its bottom group: 0 … kLevelsWithTip − 1.
inline constexpr int kLevelsWithTip = 3;

constexpr bool ShowsTip(int levelIndex) { return levelIndex < kLevelsWithTip; }

// The levels whose HUD shows the handbook button: from level index 10 on.
constexpr bool ShowsHandbookButton(int levelIndex) { return levelIndex >= 10; }

// The levels whose complete screen offers the multiplying video, and whose continuing advances the
// multiplier table: from level index 9 on.
constexpr bool OffersMultipliedReward(int levelIndex) { return levelIndex >= 9; }

// The levels whose first entry offers the rating prompt to a player who has not rated yet.
constexpr bool IsRatingLevel(int levelIndex) {
  return levelIndex == 4 || levelIndex == 24 || levelIndex == 99 || levelIndex == 199 || levelIndex == 499;
}
