// Routing the host's callbacks by name to the bridge.
#include "host/HostCallbacks.h"

#include <utility>

#include "host/Platform.h"

namespace {

using Callback = void (Platform::*)(std::string_view);

// The one table behind all three functions below: a bridge callback that has no row here cannot be
// reached by name. The views point at string literals, so the names handed out stay valid for the
// whole run.
constexpr std::pair<std::string_view, Callback> kCallbacks[] = {
    {"VideoAdsReadyCallBack", &Platform::VideoAdsReadyCallBack},
    {"VideoAdsClosedCallBack", &Platform::VideoAdsClosedCallBack},
    {"VideoAdsSkippedCallBack", &Platform::VideoAdsSkippedCallBack},
    {"InterstitialClosedCallBack", &Platform::InterstitialClosedCallBack},
    {"InterstitialLoadedCallBack", &Platform::InterstitialLoadedCallBack},
};

Callback Find(std::string_view name) {
  for (const auto& [known, callback] : kCallbacks) {
    if (known == name) return callback;
  }
  return nullptr;
}

}  // namespace

std::vector<std::string_view> HostCallbackNames() {
  std::vector<std::string_view> names;
  for (const auto& [name, callback] : kCallbacks) names.push_back(name);
  return names;
}

bool IsHostCallback(std::string_view name) { return Find(name) != nullptr; }

bool DeliverHostCallback(std::string_view name, std::string_view text) {
  const Callback callback = Find(name);
  // The bridge is looked up only for a known name, because Instance() may create the "Platform"
  // object; an unknown name thus leaves the world untouched.
  Platform* bridge = callback != nullptr ? Platform::Instance() : nullptr;
  if (bridge == nullptr) return false;
  (bridge->*callback)(text);
  // True says that the callback ran, not that it had any effect.
  return true;
}
