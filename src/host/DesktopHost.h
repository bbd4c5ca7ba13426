// The desktop program's host by default: a player's host with no ads. A rewarded video is granted
// at once (reported watched, VideoAdsClosedCallBack, at the next frame, with nothing shown), so
// videos are always ready; there are no interstitials (never ready) and no banner; rating and
// vibration do nothing; analytics events are kept only in a file the player asks for.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "host/AnalyticsFile.h"
#include "host/QueuedHost.h"

class DesktopHost final : public QueuedHost {
 public:
  // Keeps analytics events in `analyticsFile` (made when absent); an empty path keeps none.
  explicit DesktopHost(std::filesystem::path analyticsFile = {});

  void Call(std::string_view method, const std::vector<HostArgument>& arguments) override;
  bool Ask(std::string_view method) override;
  std::string Describe() const override { return "DesktopHost"; }

 private:
  AnalyticsFile analytics_;
};
