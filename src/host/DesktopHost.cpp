/*
 * Plays the part of a host without ads: a video request only queues its closed callback, so the
 * reward arrives at the next BetweenFrames and not inside the call that asked for it.
 */
#include "host/DesktopHost.h"

DesktopHost::DesktopHost(std::filesystem::path analyticsFile) : analytics_(std::move(analyticsFile)) {}

void DesktopHost::Call(std::string_view method, const std::vector<HostArgument>& arguments) {
  if (method == "internalShowVideoAds") {
    Queue("VideoAdsClosedCallBack", "desktop");
  } else if (method == "flurryLogEventMap") {
    analytics_.Append(arguments);
  }
}

bool DesktopHost::Ask(std::string_view method) { return method == "internalIsVideoAdsReady"; }
