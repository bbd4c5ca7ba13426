// The handbook: a side screen that slides in from the right. So far it opens, closes and records
// the rewards of the handbook's coin video and of the gift popup's extra-unlock video; its cards,
// coins and draws come with the handbook's contents.
#pragma once

#include "screens/BaseCoverRoot.h"

class HandbookRoot final : public BaseCoverRoot {
 public:
  // The panel's anchored x off the right edge of the screen, design units.
  static constexpr float kOffscreenX = 360.0f;

  void Open() override { SlideIn(kOffscreenX); }
  void Close() override { SlideOut(kOffscreenX); }

  // Pays the coin video's coins (so far: counts the payments).
  void VideoReward() { ++videoRewards; }
  // Draws one more free unlock (so far: counts the draws).
  void GetDraw() { ++draws; }

  int videoRewards = 0;
  int draws = 0;
};
