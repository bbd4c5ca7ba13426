// The desktop backend: a GLFW window in portrait with an OpenGL ES 3 context, the engine, the GLES3
// renderer and OpenAL sound. The mouse is the primary pointer (in framebuffer pixels from the
// bottom-left), Escape the back key; R, Z, the arrows, Space, Enter and Tab (with Control and Shift
// as held) go to Input as they are, F11 switches between the window and full screen on its
// monitor, and closing the window ends the program. The game sees the framebuffer size as its
// screen size, also after the window is resized.
//
// Run() plays on the real clock and draws only when something changes: while nothing moves (no
// tween, clip, particle, scene load or input) it presents no frames and sleeps in GLFW's event
// wait, until input arrives or the next delayed call is due. The engine's clocks move only inside a
// frame, so that wait is measured from the real time of the last frame, not from the moment of
// asking: a call due 1.5 s after the last frame runs 1.5 s after it, however often the loop wakes.
// A frame that changes only part of the window (the interface over a still scene) presents only
// that part where the driver can (GLX_MESA_copy_sub_buffer); other frames swap the whole window.
// While what changes is small (under a sixteenth of the window: the tutorial hand) and nothing needs
// every frame (a per-frame step, a scene load), frames come 30 a second instead of 60, or at once
// when input arrives.
// Fixed frames (scripts, screenshots) run on a clock of their own and draw each one. Main thread
// only.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Engine.h"
#include "engine/media/SpriteAtlas.h"

struct GLFWwindow;

namespace engine {

class GlesRenderer;
class OpenAlOutput;

class DesktopApp {
 public:
  struct Settings {
    int width = 540;   // window size, screen coordinates
    int height = 960;
    int minimumWidth = 0;   // the smallest the player may make the window, screen coordinates (0: any)
    int minimumHeight = 0;
    std::string title = "Flipcase";
    std::filesystem::path fontFile;
    bool sound = true;  // open an audio device (after the first frame is shown)
    // A colour the window shows at once, before the renderer and the game are made: what a phone
    // shows while an app starts, so the window is not left empty while the game is being built.
    std::optional<Color> cover;
  };

  // Opens the window, its context, the renderer and the engine; nullptr, with the reason in
  // `problem` (one line), when there is no display, the window would be larger than the screen or
  // than the graphics draw, or there is no OpenGL ES 3 context.
  static std::unique_ptr<DesktopApp> Open(const Settings& settings, std::string& problem);
  ~DesktopApp();
  DesktopApp(const DesktopApp&) = delete;
  DesktopApp& operator=(const DesktopApp&) = delete;

  Engine& engine() { return *engine_; }

  // The window's icon, at a few sizes for the window manager to choose from: straight-alpha RGBA
  // pictures, bottom row first, as the engine's pictures are. (Where the window system takes no
  // icon from the program, the desktop entry's icon is shown instead.)
  void SetIcon(const std::vector<Picture>& sizes);

  // Runs before every frame, between frames (the host's callbacks are delivered there).
  void SetBetweenFrames(std::function<void()> step) { betweenFrames_ = std::move(step); }
  // Another reason to draw: real seconds until it needs a frame (0 now, infinity never), asked
  // whenever the loop would sleep (the host's overlays count down this way).
  void SetWakeTimer(std::function<double()> timer) { wakeTimer_ = std::move(timer); }

  // Plays until the window is closed or the game asks to quit.
  void Run();
  // Plays the same way for at most `seconds` of real time (play scripts use it to leave the game
  // to its own loop and clock, as a player's program runs).
  void RunFor(double seconds);
  // Runs and draws one frame of `seconds`; with `screenshot`, writes what it drew there as a PNG
  // and returns false, after a log line, when the file cannot be written.
  bool RunFixedFrame(double seconds, const std::filesystem::path& screenshot = {});
  // Whether the window was closed or the game asked to quit.
  bool finished() const;
  // Switches to full screen on the monitor the window is most on, at its current video mode, or
  // back to the window's size and place from before.
  void ToggleFullScreen();
  bool isFullScreen() const;

 private:
  DesktopApp(GLFWwindow* window, const Settings& settings);
  void InstallCallbacks();
  // Draws the engine's frame and presents it; with `screenshot`, saves it first.
  bool Draw(const std::filesystem::path& screenshot = {});
  // Real seconds until a frame is needed when nothing is pending.
  double SecondsUntilNeeded();
  void OpenSoundOnce();
  void FeedPointer(int action);
  void FeedKey(int key, int scancode, int modifiers);

  GLFWwindow* window_;
  Settings settings_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<GlesRenderer> renderer_;
  OpenAlOutput* sound_ = nullptr;  // owned by the engine's Audio service
  bool soundTried_ = false;
  bool pointerHeld_ = false;
  double cursorX_ = 0.0;  // the pointer at the latest motion event, window coordinates
  double cursorY_ = 0.0;
  bool inputPending_ = false;   // input has arrived since the last frame
  bool redrawPending_ = true;   // the window must be drawn again (first frame, resize, expose)
  // The window's place and size before full screen, screen coordinates.
  int windowedX_ = 0;
  int windowedY_ = 0;
  int windowedWidth_ = 0;
  int windowedHeight_ = 0;
  std::function<void()> betweenFrames_;
  std::function<double()> wakeTimer_;
  // Presents a rectangle of the back buffer (x, y from the bottom-left, width, height), keeping the
  // rest of the window as it is; empty where the driver cannot.
  std::function<void(int, int, int, int)> presentRectangle_;
  double framePace_ = 0.0;  // real seconds from the last frame's start to the next one's, while something moves
};

}  // namespace engine
