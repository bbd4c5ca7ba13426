// Hears every analytics event the game on the running engine logs while it lives, host or not, as
// (category, parameter name, parameter value) triples. Made after the engine, so that it ends
// first: the listener is the engine's logger's.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/FlurryManager.h"

class EventRecorder {
 public:
  using Event = std::vector<std::string>;

  // Only events of `category` when one is given.
  explicit EventRecorder(std::string onlyCategory = {}) : category_(std::move(onlyCategory)) {
    FlurryManager::Instance().SetListener([this](std::string_view category, std::string_view name, std::string_view value) {
      if (category_.empty() || category == category_) events.push_back({std::string(category), std::string(name), std::string(value)});
    });
  }
  ~EventRecorder() { FlurryManager::Instance().SetListener({}); }
  EventRecorder(const EventRecorder&) = delete;
  EventRecorder& operator=(const EventRecorder&) = delete;

  std::vector<Event> events;

 private:
  std::string category_;
};
