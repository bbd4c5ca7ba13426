// The level complete screen as the host bridge reaches it so far: it records each reward of a
// watched multiplying video. The complete screen itself replaces this record when it is built.
#pragma once

#include "platform/core/Component.h"

class CompleteRoot final : public platform::Component {
 public:
  // Pays the multiplied level reward after its video (here: counts the payments).
  void CliamReward() { ++cliamRewards; }

  int cliamRewards = 0;
};
