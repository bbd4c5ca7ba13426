// The handbook as the host bridge reaches it so far: it records the rewards of the handbook's coin
// video and of the gift popup's extra-unlock video. The handbook itself replaces these records
// when it is built.
#pragma once

#include "platform/core/Component.h"

class HandbookRoot final : public platform::Component {
 public:
  // Pays the coin video's coins (here: counts the payments).
  void VideoReward() { ++videoRewards; }
  // Draws one more free unlock (here: counts the draws).
  void GetDraw() { ++draws; }

  int videoRewards = 0;
  int draws = 0;
};
