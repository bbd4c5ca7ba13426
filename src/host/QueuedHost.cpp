/*
 * Delivers callbacks from a batch moved out of the queue, so one queued during delivery cannot
 * disturb the running loop.
 */
#include "host/QueuedHost.h"

#include <limits>

#include "engine/core/Log.h"

void QueuedHost::BetweenFrames(const Delivery& deliver) {
  const auto queued = std::move(queued_);
  // A moved-from vector has no guaranteed content, hence the explicit clear.
  queued_.clear();
  for (const auto& [name, text] : queued) {
    if (!deliver(name, text)) engine::Log::Info(Describe() + ": the game knows no callback " + name);
  }
}

double QueuedHost::SecondsUntilNeeded() const {
  return HasQueued() ? 0.0 : std::numeric_limits<double>::infinity();
}
