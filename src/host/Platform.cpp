// The host bridge's requests.
#include "host/Platform.h"

void Platform::FlurryLogEventMap(std::string_view title, std::string_view name, std::string_view value) {
  if (currentActivity == nullptr) return;
  currentActivity->Call("flurryLogEventMap", {std::string(title), std::string(name), std::string(value)});
}
