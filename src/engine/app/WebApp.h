// The web backend: the game in a page's canvas with a WebGL 2 context (OpenGL ES 3.0 as the
// renderer knows it), the engine, the GLES3 renderer and OpenAL over WebAudio.
//
// The canvas fills what the page gives it; its backing store is its CSS size times the device's
// pixel ratio, and that is the screen size the game sees, again after every resize or rotation.
// Input comes from the browser's own events: Pointer Events on the canvas (touch, pen or mouse),
// where the first pointer down owns the gesture and others are ignored until it lifts, in backing
// pixels from the bottom-left; Escape and the browser's back (a history entry pushed at start and
// again after each back) are the back key; R, Z, the arrows, Space, Enter and Tab (with Control and
// Shift as held) go to Input as they are.
//
// Frames come from the browser's animation frames and only when something changes: while nothing
// moves the loop is paused, woken by input, a resize, a host callback or a timer set for the next
// delayed call, so an idle page costs nothing. While the page is hidden the loop and the sound are
// paused; the game's clocks step at most 0.1 s over that gap. Sound opens after the first frame and
// plays once the player's first touch has let the browser's audio run. Main thread only; one per
// page, and it must live as long as the page (the browser calls into it).
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace engine {

class GlesRenderer;
class OpenAlOutput;

class WebApp {
 public:
  struct Settings {
    std::string canvas = "#canvas";  // the canvas's CSS selector
    std::filesystem::path fontFile;  // in the bundle's file system
  };

  // Makes the WebGL 2 context, the renderer and the engine; nullptr, with the reason in `problem`,
  // when the browser offers no WebGL 2.
  static std::unique_ptr<WebApp> Open(const Settings& settings, std::string& problem);
  ~WebApp();
  WebApp(const WebApp&) = delete;
  WebApp& operator=(const WebApp&) = delete;

  Engine& engine() { return *engine_; }

  // Runs before every frame, between frames (the host's callbacks are delivered there).
  void SetBetweenFrames(std::function<void()> step) { betweenFrames_ = std::move(step); }
  // Another reason to draw: real seconds until it needs a frame (0 now, infinity never), asked
  // whenever the loop would pause.
  void SetWakeTimer(std::function<double()> timer) { wakeTimer_ = std::move(timer); }
  // Something outside the engine (a host callback) wants a frame soon.
  void Wake();
  // Something outside the engine changed what the game shows (a preference of the browser): the
  // next animation frame runs a frame of the game, even when nothing moves.
  void RequestFrame();
  // Runs once when the game asks to quit, after the loop has stopped (a page cannot close itself).
  void SetOnQuit(std::function<void()> quit) { onQuit_ = std::move(quit); }

  // Hands the loop to the browser and returns; frames run from then on.
  void Run();

  // What the page's listeners report (called through the module's exported functions).
  void OnPointer(int phase, float x, float y);  // phase 0 down, 1 move, 2 up
  void OnKey(int key, KeyModifiers modifiers);  // key: the page's number of it (0 the back key)
  void OnResize();
  void OnVisibility(bool hidden);

 private:
  WebApp(int context, const Settings& settings);
  void Frame();
  // Pauses the loop until input, a host callback or the next thing due wakes it.
  void Pause();
  double SecondsUntilNeeded();
  void OpenSoundOnce();

  int context_;
  Settings settings_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<GlesRenderer> renderer_;
  OpenAlOutput* sound_ = nullptr;  // owned by the engine's Audio service
  bool soundTried_ = false;
  bool inputPending_ = false;  // input has arrived since the last frame
  bool redrawPending_ = true;  // the canvas must be drawn again (first frame, resize, shown again)
  bool paused_ = false;        // the loop waits for a wake
  bool hidden_ = false;
  bool slept_ = false;      // the next frame carries the whole pause
  double lastFrame_ = 0.0;  // real seconds of the last frame
  long wakeTimeout_ = 0;    // the browser's timeout that ends a pause, 0 for none
  std::function<void()> betweenFrames_;
  std::function<double()> wakeTimer_;
  std::function<void()> onQuit_;
};

}  // namespace engine
