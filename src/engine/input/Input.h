// The state of the primary pointer (the mouse, or the first touch) and of the keys, as game code
// reads it. Backends and the scripted driver feed raw samples; they are queued and applied, in the
// order given, at the start of the next frame's input phase by the event system, which turns the
// pointer's samples into events as it applies them. So a press and a release fed together make one
// frame's click, and fed across frames a press held over several frames. Positions are screen
// pixels from the bottom-left, y up. The running engine owns the one Input (Input::Current()).
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace engine {

// The keys backends report: the back key, the letters desktop shortcuts use, and the keys that
// play without a pointer (the arrows, Space and Enter on the board, Tab among the controls).
// Letters are the keys that carry them on the player's keyboard layout.
enum class Key {
  Escape,  // the device's back key
  R,
  Z,
  Left,
  Right,
  Up,
  Down,
  Space,
  Enter,  // either Return or the keypad's Enter
  Tab,
};

// The modifier keys held as a key went down.
struct KeyModifiers {
  bool control = false;
  bool shift = false;
  friend bool operator==(const KeyModifiers&, const KeyModifiers&) = default;
};

// A key that went down, with the modifiers held then.
struct KeyPress {
  Key key = Key::Escape;
  KeyModifiers modifiers{};
  friend bool operator==(const KeyPress&, const KeyPress&) = default;
};

class Input final : public EngineService {
 public:
  // The running engine's input; it also brings up the event system that applies the samples.
  static Input& Current();

  // Raw samples of the primary pointer and the keys, applied at the start of the next frame's input
  // phase. A down while the pointer is already down counts as a move, and a move or an up while it
  // is up only moves it. Backends leave out a held key's repeats.
  void PointerDown(float x, float y);
  void PointerMove(float x, float y);
  void PointerUp(float x, float y);
  void KeyDown(Key key, KeyModifiers modifiers = {});

  // While set, every key goes to `taker` first, as its sample is applied; a key it takes (returns
  // true for) does not go down for anyone else. For what lies above the game and owns the keys
  // while it shows, such as a host's full-screen overlay. The taker may clear itself.
  void SetKeyTaker(std::function<bool(Key)> taker) { keyTaker_ = std::move(taker); }
  void ClearKeyTaker() { keyTaker_ = nullptr; }

  // Where the pointer was last seen.
  Vector2 pointerPosition() const { return position_; }
  // Whether the primary button is held (a touch is on the screen).
  bool isPointerHeld() const { return held_; }
  // Whether the primary button went down in this frame (from this frame's input phase on).
  bool pointerWentDown() const { return wentDown_; }
  // Whether `key` went down in this frame with exactly `modifiers` held (from this frame's input
  // phase on): Z is not Ctrl+Z.
  bool keyWentDown(Key key, KeyModifiers modifiers = {}) const;
  // Every key that went down in this frame, in the order they were pressed: what reads a key
  // after another (Space, then an arrow) must not lose that order when both come in one frame.
  const std::vector<KeyPress>& keysWentDown() const { return keysWentDown_; }

 private:
  friend class EventSystem;

  enum class SampleKind { PointerDown, PointerMove, PointerUp, KeyDown };
  struct Sample {
    SampleKind kind;
    Vector2 position{0.0f};
    Key key = Key::Escape;
    KeyModifiers modifiers{};
  };
  // What a sample did to the pointer.
  enum class Change { None, Pressed, Moved, Released };

  // A new frame: forgets what went down in the last one and hands over the queued samples.
  std::vector<Sample> BeginFrame();
  Change Apply(const Sample& sample);

  std::vector<Sample> queued_;
  Vector2 position_{0.0f};
  bool held_ = false;
  bool wentDown_ = false;
  std::vector<KeyPress> keysWentDown_;
  std::function<bool(Key)> keyTaker_;
};

}  // namespace engine
