// The level complete screen. So far it is shown and hidden and records each reward of a watched
// multiplying video; the reward, its count-up and the continue control come with the screen's
// contents.
#pragma once

#include "screens/BaseRoot.h"

class CompleteRoot final : public BaseRoot {
 public:
  void Open() override { gameObject().SetActive(true); }
  void Close() override { gameObject().SetActive(false); }

  // Pays the multiplied level reward after its video (so far: counts the payments).
  void CliamReward() { ++cliamRewards; }

  int cliamRewards = 0;
};
