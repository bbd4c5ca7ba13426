// Queuing raw input samples and applying them to the pointer and key state.
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/input/EventSystem.h"

namespace engine {

// Fed samples collect in a queue; BeginFrame empties it and forgets last frame's presses, then
// Apply folds the samples one at a time into the pointer's position, its held state and the list
// of keys that went down. BeginFrame has to run before the frame's Apply calls, since it erases
// what they record. Current() asks for the event system service before it returns the input.
Input& Input::Current() {
  Engine& engine = Engine::Current();
  engine.Service<EventSystem>();
  return engine.Service<Input>();
}

void Input::PointerDown(float x, float y) { queued_.push_back({SampleKind::PointerDown, {x, y}}); }
void Input::PointerMove(float x, float y) { queued_.push_back({SampleKind::PointerMove, {x, y}}); }
void Input::PointerUp(float x, float y) { queued_.push_back({SampleKind::PointerUp, {x, y}}); }
void Input::KeyDown(Key key, KeyModifiers modifiers) {
  queued_.push_back({SampleKind::KeyDown, Vector2(0.0f), key, modifiers});
}

bool Input::keyWentDown(Key key, KeyModifiers modifiers) const {
  return std::find(keysWentDown_.begin(), keysWentDown_.end(), KeyPress{key, modifiers}) != keysWentDown_.end();
}

std::vector<Input::Sample> Input::BeginFrame() {
  wentDown_ = false;
  keysWentDown_.clear();
  std::vector<Sample> samples = std::move(queued_);
  // A moved-from vector is valid but not guaranteed empty; clearing it keeps old samples from
  // being applied twice.
  queued_.clear();
  return samples;
}

Input::Change Input::Apply(const Sample& sample) {
  switch (sample.kind) {
    case SampleKind::KeyDown: {
      // A copy: the taker may clear itself while it runs.
      const std::function<bool(Key)> taker = keyTaker_;
      if (!taker || !taker(sample.key)) keysWentDown_.push_back({sample.key, sample.modifiers});
      return Change::None;
    }
    case SampleKind::PointerDown:
      position_ = sample.position;
      if (held_) return Change::Moved;
      held_ = true;
      // Stays true when an up follows in the same frame, so a quick tap still reads as a press
      // though held_ is false again.
      wentDown_ = true;
      return Change::Pressed;
    case SampleKind::PointerMove:
      position_ = sample.position;
      return held_ ? Change::Moved : Change::None;
    case SampleKind::PointerUp:
      position_ = sample.position;
      if (!held_) return Change::None;
      held_ = false;
      return Change::Released;
  }
  return Change::None;
}

}  // namespace engine
