// Running tweens: slots with generations for weak handles, the frame step, and calls by target.
#include "engine/tween/TweenManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/tween/TweenNode.h"

namespace engine {

namespace {

// How many links deep tweens started one from another's callbacks run within one step; the rest
// start in the next, so that a chain of tweens that take no time cannot hang a frame.
constexpr int kMaxChainDepth = 1000;

}  // namespace

TweenManager::TweenManager()
    : time_(Engine::Current().time()),
      lastTime_(time_.time()),
      alive_(std::make_shared<bool>(true)),
      aliveReadOnly_(alive_) {}

TweenManager::~TweenManager() { *alive_ = false; }

TweenManager& TweenManager::Current() { return Engine::Current().Service<TweenManager>(); }

TweenId TweenManager::Add(std::unique_ptr<detail::Node> node) {
  std::uint32_t slot = 0;
  if (freeSlots_.empty()) {
    slot = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  } else {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  }
  node->slot = slot;
  node->madeAt = time_.moment();
  order_.push_back(node.get());
  slots_[slot].node = std::move(node);
  return {slot, slots_[slot].generation};
}

detail::Node* TweenManager::Find(TweenId id) const {
  if (id.slot >= slots_.size()) return nullptr;
  const Slot& slot = slots_[id.slot];
  return slot.generation == id.generation ? slot.node.get() : nullptr;
}

std::unique_ptr<detail::Node> TweenManager::Take(TweenId id) {
  detail::Node* node = Find(id);
  if (node == nullptr) return nullptr;
  // It was made moments ago, so it is near the end.
  for (auto entry = order_.rbegin(); entry != order_.rend(); ++entry) {
    if (*entry == node) {
      *entry = nullptr;
      break;
    }
  }
  std::unique_ptr<detail::Node> taken = std::move(slots_[id.slot].node);
  Release(id.slot);
  return taken;
}

void TweenManager::Release(std::uint32_t slot) {
  ++slots_[slot].generation;
  freeSlots_.push_back(slot);
}

void TweenManager::Step(const Time& time) {
  const double now = time.time();
  // From the clock's total rather than the frame time, so that tweens keep to the clock for ever.
  const double seconds = now - lastTime_;
  lastTime_ = now;
  // Link by link: the tweens there when the step began, then those their callbacks started, then
  // those theirs started, ... A tween's time runs from the moment it was made, so one that a
  // callback started partway through the step is stepped by what is left of it, and may end and
  // start the next link within the same step.
  std::size_t linkBegin = 0;
  for (int depth = 0; linkBegin < order_.size(); ++depth) {
    if (depth == kMaxChainDepth) {
      Log::Warning("Tween: callbacks started tweens from one another " + std::to_string(kMaxChainDepth) +
                   " links deep in one frame; the rest start in the next frame. Is it a chain of tweens "
                   "that take no time?");
      break;
    }
    const std::size_t linkEnd = order_.size();
    for (std::size_t index = linkBegin; index < linkEnd; ++index) {
      detail::Node* node = order_[index];
      if (node == nullptr || node->ended()) continue;
      node->Step(node->started() ? seconds : now - node->madeAt);
    }
    linkBegin = linkEnd;
  }
  std::size_t kept = 0;
  for (detail::Node* node : order_) {
    if (node == nullptr) continue;
    if (node->ended()) {
      toFree_.push_back(std::move(slots_[node->slot].node));
      Release(node->slot);
      continue;
    }
    order_[kept++] = node;
  }
  order_.resize(kept);
  // Last, as what the callbacks held may do anything when it goes.
  toFree_.clear();
}

template <class Operation>
int TweenManager::ForEachTaggedWith(const TweenTarget& target, Operation operation) {
  int count = 0;
  const std::size_t end = order_.size();
  for (std::size_t index = 0; index < end; ++index) {
    detail::Node* node = order_[index];
    if (node == nullptr || node->ended() || !node->IsTaggedWith(target.life().get())) continue;
    operation(*node);
    ++count;
  }
  return count;
}

int TweenManager::Kill(const TweenTarget& target) {
  return ForEachTaggedWith(target, [](detail::Node& node) { node.Kill(); });
}

int TweenManager::Complete(const TweenTarget& target, bool withCallbacks) {
  return ForEachTaggedWith(target, [withCallbacks](detail::Node& node) { node.Complete(withCallbacks); });
}

int TweenManager::activeCount() const {
  int count = 0;
  for (const detail::Node* node : order_) {
    if (node != nullptr && !node->ended()) ++count;
  }
  return count;
}

}  // namespace engine
