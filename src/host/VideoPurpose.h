// The purposes of a rewarded video (what a watched one pays) and the numbers that stand for them
// in the bridge's log lines, the driver's `video PURPOSE` command and its dump.
#pragma once

#include <optional>

enum class VideoPurpose {
  None = -1,           // no video pending
  SkipLevel = 0,       // moves on to the next level
  MultiplyReward = 1,  // multiplies the level's reward on the complete screen
  HandbookCoins = 2,   // the handbook's coins
  ExtraUnlock = 3,     // one more type unlocked, offered by the gift popup
};

// The number that stands for `purpose`: 0 … 3, or −1 for none.
constexpr int VideoPurposeNumber(VideoPurpose purpose) { return static_cast<int>(purpose); }

// The purpose that `number` 0 … 3 stands for; nullopt for any other number (−1 too: a request
// always has a purpose).
constexpr std::optional<VideoPurpose> VideoPurposeOfNumber(int number) {
  if (number < VideoPurposeNumber(VideoPurpose::SkipLevel) || number > VideoPurposeNumber(VideoPurpose::ExtraUnlock)) {
    return std::nullopt;
  }
  return static_cast<VideoPurpose>(number);
}
