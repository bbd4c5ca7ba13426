// The gift popup that presents a newly unlocked item type. So far it is shown and hidden and keeps
// the type it was asked to present; the gift box, the turning item and the video control come with
// the popup's contents.
#pragma once

#include "screens/BaseRoot.h"

class GiftPopRoot final : public BaseRoot {
 public:
  static constexpr int LAYER = 10;  // "Gift": the presented item, which the popup's camera alone draws

  void Open() override { gameObject().SetActive(true); }
  void Close() override { gameObject().SetActive(false); }

  // Presents item type `type` (so far: remembers it).
  void Unlock(int type) { unlockedType = type; }

  int unlockedType = -1;  // the type presented last; -1 before the first
  // How many gifts this popup has shown since the last paid draw (not stored): a paid draw sets it
  // to 0, each presentation adds 1, and the video offer shows only below 2.
  int gift_times = 0;
};
