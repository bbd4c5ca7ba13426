// What game code reads of the pointer and the keys, frame by frame, and when components made by
// input handlers first run.
#include <functional>
#include <string>
#include <vector>

#include "InputFixture.h"

namespace engine {
namespace {

// What a per-frame step saw of the input.
struct Seen {
  bool backWentDown;
  bool pointerWentDown;
  bool pointerHeld;
  Vector2 position;
};

class Watcher final : public Component {
 public:
  std::vector<Seen> frames;
  bool started = false;

 protected:
  void OnStart() override { started = true; }
  void OnUpdate() override {
    const Input& input = Input::Current();
    frames.push_back({input.keyWentDown(Key::Escape), input.pointerWentDown(), input.isPointerHeld(),
                      input.pointerPosition()});
  }
};

struct FrameCase {
  std::function<void(Input&)> feed;  // before the frame
  Seen seen;                         // in the frame's per-frame step
};

// GIVEN samples fed before some frames WHEN the frames run THEN each per-frame step sees the back key
// and the button go down in exactly the frame after they were fed, the button held until its
// release, and the pointer where the last sample left it.
TEST(Input, WentDownIsTrueForExactlyOneFrame) {
  const FrameCase frames[] = {
      {[](Input& in) { in.KeyDown(Key::Escape); in.PointerDown(100, 200); }, {true, true, true, {100, 200}}},
      {[](Input&) {}, {false, false, true, {100, 200}}},
      {[](Input& in) { in.PointerMove(110, 200); in.PointerUp(120, 200); }, {false, false, false, {120, 200}}},
      {[](Input& in) { in.PointerDown(5, 6); in.PointerUp(7, 8); in.KeyDown(Key::Escape); }, {true, true, false, {7, 8}}},
      {[](Input&) {}, {false, false, false, {7, 8}}},
  };
  InputScene scene;
  auto* watcher = scene.world.CreateObject("watcher")->AddComponent<Watcher>();
  for (const FrameCase& frame : frames) {
    frame.feed(scene.input);
    scene.Frame();
  }
  ASSERT_EQ(watcher->frames.size(), std::size(frames));
  for (std::size_t i = 0; i < std::size(frames); ++i) {
    SCOPED_TRACE("frame " + std::to_string(i + 1));
    const Seen& seen = watcher->frames[i];
    EXPECT_EQ(seen.backWentDown, frames[i].seen.backWentDown);
    EXPECT_EQ(seen.pointerWentDown, frames[i].seen.pointerWentDown);
    EXPECT_EQ(seen.pointerHeld, frames[i].seen.pointerHeld);
    ExpectNear(seen.position, frames[i].seen.position);
  }
}

// GIVEN a widget whose pointer-down handler makes a component WHEN it is pressed THEN that component
// starts and steps in the frame of the press, seeing the press.
TEST(Input, ComponentsMadeByAHandlerRunInTheSameFrame) {
  InputScene scene;
  GameObject& widget = scene.ImageElement("widget", {100, 100})->gameObject();
  Watcher* made = nullptr;
  scene.Record(widget, "widget")->onEvent = [&](const std::string&) { made = widget.AddComponent<Watcher>(); };
  scene.input.PointerDown(kScreenCentre.x, kScreenCentre.y);
  scene.Frame();
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->started);
  ASSERT_EQ(made->frames.size(), 1u);
  EXPECT_TRUE(made->frames.front().pointerWentDown);
}

// Remembers, each frame, which of the shortcut keys went down with and without Control.
class KeyWatcher final : public Component {
 public:
  struct Frame {
    bool z, controlZ, r, controlR;
    friend bool operator==(const Frame&, const Frame&) = default;
  };
  std::vector<Frame> frames;

 protected:
  void OnUpdate() override {
    const Input& input = Input::Current();
    frames.push_back({input.keyWentDown(Key::Z), input.keyWentDown(Key::Z, {.control = true}), input.keyWentDown(Key::R),
                      input.keyWentDown(Key::R, {.control = true})});
  }
};

// GIVEN keys fed with and without Control before some frames WHEN the frames run THEN a key reads
// as gone down only in the next frame and only with the modifiers it went down with.
TEST(Input, AKeyWentDownWithExactlyItsModifiers) {
  const std::pair<std::function<void(Input&)>, KeyWatcher::Frame> frames[] = {
      {[](Input& in) { in.KeyDown(Key::Z, {.control = true}); }, {false, true, false, false}},
      {[](Input& in) { in.KeyDown(Key::R); }, {false, false, true, false}},
      {[](Input& in) { in.KeyDown(Key::Z); in.KeyDown(Key::Z, {.control = true}); }, {true, true, false, false}},
      {[](Input&) {}, {false, false, false, false}},
  };
  InputScene scene;
  auto* watcher = scene.world.CreateObject("watcher")->AddComponent<KeyWatcher>();
  for (const auto& [feed, seen] : frames) {
    feed(scene.input);
    scene.Frame();
  }
  ASSERT_EQ(watcher->frames.size(), std::size(frames));
  for (std::size_t i = 0; i < std::size(frames); ++i) EXPECT_EQ(watcher->frames[i], frames[i].second) << "frame " << i + 1;
}

// Remembers, each frame, every key that went down, in order.
class KeyOrderWatcher final : public Component {
 public:
  std::vector<std::vector<KeyPress>> frames;

 protected:
  void OnUpdate() override { frames.push_back(Input::Current().keysWentDown()); }
};

// GIVEN keys fed in some order before a frame, with and without Shift WHEN the frame runs THEN it
// lists them in the order they were fed, each with its modifiers, and forgets them in the next
// frame; Shift+Tab is not Tab.
TEST(Input, TheKeysOfAFrameKeepTheOrderTheyWentDownIn) {
  const std::vector<KeyPress> fed{{Key::Space}, {Key::Left}, {Key::Tab, {.shift = true}}, {Key::Enter}, {Key::Space}};
  InputScene scene;
  auto* watcher = scene.world.CreateObject("watcher")->AddComponent<KeyOrderWatcher>();
  for (const KeyPress& press : fed) scene.input.KeyDown(press.key, press.modifiers);
  scene.Frame();
  scene.Frame();
  ASSERT_EQ(watcher->frames.size(), 2u);
  EXPECT_EQ(watcher->frames[0], fed);
  EXPECT_TRUE(watcher->frames[1].empty());
  scene.input.KeyDown(Key::Tab, {.shift = true});
  scene.Frame();
  EXPECT_TRUE(scene.input.keyWentDown(Key::Tab, {.shift = true}));
  EXPECT_FALSE(scene.input.keyWentDown(Key::Tab));
}

}  // namespace
}  // namespace engine
