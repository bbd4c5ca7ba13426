// A host of a program with a main loop of its own (the desktop program), whose callbacks wait in
// a queue until the loop hands them to the game between frames: the bridge's callbacks open
// screens and change progress, so they never run in the middle of a frame's step.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/Host.h"

class QueuedHost : public Host {
 public:
  // Delivers one callback (name, text) to the game; false when the game knows no such callback.
  using Delivery = std::function<bool(std::string_view name, std::string_view text)>;

  // Between frames: hands every queued callback to `deliver`, in order (those the game queues
  // meanwhile wait for the next time).
  virtual void BetweenFrames(const Delivery& deliver);
  // Real seconds until the host needs a frame: 0 while a callback waits, else infinity.
  virtual double SecondsUntilNeeded() const;

 protected:
  void Queue(std::string name, std::string text) { queued_.emplace_back(std::move(name), std::move(text)); }
  bool HasQueued() const { return !queued_.empty(); }

 private:
  std::vector<std::pair<std::string, std::string>> queued_;
};
