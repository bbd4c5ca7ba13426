#include "engine/app/DesktopApp.h"

#define GLFW_INCLUDE_ES3
#include <GLFW/glfw3.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/app/FrameActivity.h"
#include "engine/app/OpenAlOutput.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/media/AudioSource.h"
#include "engine/render/GlesRenderer.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;  // the pace while something moves
// The pace after a frame that changed at most a small part of the window (the tutorial hand's
// loop, a pulsing control), unless what moves needs every frame: such slow, small motions need no
// more, and on software GL every presented frame costs a wake-up of all the renderer's threads,
// whatever it draws. Input cuts the wait short.
constexpr double kSmallChangeFrameSeconds = 2.0 / 60.0;
constexpr int kSmallChangeShare = 16;  // at most this share of the window's pixels: 1/16
// Longest frame step while something moves: a stall (a window being dragged) does not make
// animations jump further. After a sleep, the frame carries the whole sleep instead, so the
// game's clocks keep to real time.
constexpr double kMaxFrameSeconds = 0.1;
// Waits shorter than this are not worth a sleep.
constexpr double kShortestWait = 0.001;

std::string LastGlfwError() {
  const char* description = nullptr;
  glfwGetError(&description);
  return description != nullptr ? description : "no reason given";
}

// "WxH".
std::string SizeText(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

// glXCopySubBufferMESA and what it needs, looked up at run time so that no GLX header is needed.
using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
using CurrentDisplay = void* (*)();
using CurrentDrawable = unsigned long (*)();

DesktopApp& AppOf(GLFWwindow* window) { return *static_cast<DesktopApp*>(glfwGetWindowUserPointer(window)); }

// The key a GLFW key stands for, if Input has it. Letters go by what the keyboard layout prints on
// the key (GLFW's key codes name places on a US keyboard), so that Ctrl+Z is the key marked Z.
std::optional<Key> KeyOf(int key, int scancode) {
  switch (key) {
    case GLFW_KEY_ESCAPE: return Key::Escape;
    case GLFW_KEY_LEFT: return Key::Left;
    case GLFW_KEY_RIGHT: return Key::Right;
    case GLFW_KEY_UP: return Key::Up;
    case GLFW_KEY_DOWN: return Key::Down;
    case GLFW_KEY_SPACE: return Key::Space;
    case GLFW_KEY_ENTER:
    case GLFW_KEY_KP_ENTER: return Key::Enter;
    case GLFW_KEY_TAB: return Key::Tab;
    default: break;
  }
  const char* name = glfwGetKeyName(key, scancode);
  char letter = 0;
  if (name != nullptr && name[0] != '\0' && name[1] == '\0') {
    letter = name[0];
  } else if (key >= GLFW_KEY_A && key <= GLFW_KEY_Z) {
    letter = static_cast<char>('a' + (key - GLFW_KEY_A));
  }
  if (letter == 'r' || letter == 'R') return Key::R;
  if (letter == 'z' || letter == 'Z') return Key::Z;
  return std::nullopt;
}

// The monitor that holds most of the window, else the primary one.
GLFWmonitor* MonitorUnder(GLFWwindow* window) {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  glfwGetWindowPos(window, &x, &y);
  glfwGetWindowSize(window, &width, &height);
  int count = 0;
  GLFWmonitor** monitors = glfwGetMonitors(&count);
  GLFWmonitor* best = glfwGetPrimaryMonitor();
  long bestArea = 0;
  for (int index = 0; index < count; ++index) {
    int mx = 0;
    int my = 0;
    glfwGetMonitorPos(monitors[index], &mx, &my);
    const GLFWvidmode* mode = glfwGetVideoMode(monitors[index]);
    if (mode == nullptr) continue;
    const long across = std::max(0, std::min(x + width, mx + mode->width) - std::max(x, mx));
    const long down = std::max(0, std::min(y + height, my + mode->height) - std::max(y, my));
    if (across * down > bestArea) {
      bestArea = across * down;
      best = monitors[index];
    }
  }
  return best;
}

}  // namespace

std::unique_ptr<DesktopApp> DesktopApp::Open(const Settings& settings, std::string& problem) {
  if (glfwInit() == GLFW_FALSE) {
    problem = "no display to open a window on (" + LastGlfwError() + "); set DISPLAY, or run under xvfb-run";
    return nullptr;
  }
  // A window larger than the screen could not be shown whole, and its pixels off the screen are
  // never drawn: such a size is refused before the window and its buffers are made.
  GLFWmonitor* monitor = glfwGetPrimaryMonitor();
  const GLFWvidmode* screen = monitor != nullptr ? glfwGetVideoMode(monitor) : nullptr;
  if (screen != nullptr && (settings.width > screen->width || settings.height > screen->height)) {
    problem = "the window's size " + SizeText(settings.width, settings.height) + " is larger than the screen's " +
              SizeText(screen->width, screen->height);
    glfwTerminate();
    return nullptr;
  }
  glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
  glfwWindowHint(GLFW_DEPTH_BITS, 24);
  glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
  GLFWwindow* window = glfwCreateWindow(settings.width, settings.height, settings.title.c_str(), nullptr, nullptr);
  if (window == nullptr) {
    // Where the native API offers no OpenGL ES context, EGL may.
    glfwWindowHint(GLFW_CONTEXT_CREATION_API, GLFW_EGL_CONTEXT_API);
    window = glfwCreateWindow(settings.width, settings.height, settings.title.c_str(), nullptr, nullptr);
  }
  if (window == nullptr) {
    problem = "cannot open a window with an OpenGL ES 3.0 context (" + LastGlfwError() + ")";
    glfwTerminate();
    return nullptr;
  }
  if (settings.minimumWidth > 0 || settings.minimumHeight > 0) {
    glfwSetWindowSizeLimits(window, settings.minimumWidth > 0 ? settings.minimumWidth : GLFW_DONT_CARE,
                            settings.minimumHeight > 0 ? settings.minimumHeight : GLFW_DONT_CARE, GLFW_DONT_CARE,
                            GLFW_DONT_CARE);
  }
  glfwMakeContextCurrent(window);
  glfwSwapInterval(1);
  // The frames are drawn into buffers and viewports of the window's size in pixels, which the
  // graphics bound.
  GLint largestBuffer = 0;
  GLint largestViewport[2] = {0, 0};
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largestBuffer);
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, largestViewport);
  const int widest = std::min(largestBuffer, largestViewport[0]);
  const int tallest = std::min(largestBuffer, largestViewport[1]);
  int pixelsWide = 0;
  int pixelsHigh = 0;
  glfwGetFramebufferSize(window, &pixelsWide, &pixelsHigh);
  if (pixelsWide > widest || pixelsHigh > tallest) {
    problem = "the window's " + SizeText(pixelsWide, pixelsHigh) + " pixels are more than the graphics draw (at most " +
              SizeText(widest, tallest) + ")";
    glfwDestroyWindow(window);
    glfwTerminate();
    return nullptr;
  }
  if (settings.cover) {
    int width = 0;
    int height = 0;
    glfwGetFramebufferSize(window, &width, &height);
    glViewport(0, 0, width, height);
    glClearColor(settings.cover->r, settings.cover->g, settings.cover->b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glfwSwapBuffers(window);
  }
  try {
    return std::unique_ptr<DesktopApp>(new DesktopApp(window, settings));
  } catch (const std::runtime_error& error) {
    problem = error.what();
    glfwDestroyWindow(window);
    glfwTerminate();
    return nullptr;
  }
}

DesktopApp::DesktopApp(GLFWwindow* window, const Settings& settings) : window_(window), settings_(settings) {
  renderer_ = std::make_unique<GlesRenderer>(settings.fontFile);
  // Where the driver copies a rectangle of the back buffer to the window (Mesa's GLX does), frames
  // that change only a part of the window present only that part; elsewhere every frame is whole.
  if (glfwExtensionSupported("GLX_MESA_copy_sub_buffer") == GLFW_TRUE) {
    const auto display = reinterpret_cast<CurrentDisplay>(glfwGetProcAddress("glXGetCurrentDisplay"));
    const auto drawable = reinterpret_cast<CurrentDrawable>(glfwGetProcAddress("glXGetCurrentDrawable"));
    const auto copy = reinterpret_cast<CopySubBuffer>(glfwGetProcAddress("glXCopySubBufferMESA"));
    if (display != nullptr && drawable != nullptr && copy != nullptr && display() != nullptr && drawable() != 0) {
      const auto glxDisplay = display();
      const auto glxDrawable = drawable();
      presentRectangle_ = [copy, glxDisplay, glxDrawable](int x, int y, int width, int height) {
        copy(glxDisplay, glxDrawable, x, y, width, height);
      };
    }
  }
  DeviceInfo device;
  glfwGetFramebufferSize(window_, &device.screenWidth, &device.screenHeight);
  device.kind = DeviceKind::Desktop;
  engine_ = std::make_unique<Engine>(device);
  Text::SetMeasure(renderer_->textMeasure());
  InstallCallbacks();
}

DesktopApp::~DesktopApp() {
  // The engine's objects and its sound output go while the context is still there.
  engine_.reset();
  renderer_.reset();
  glfwDestroyWindow(window_);
  glfwTerminate();
}

void DesktopApp::InstallCallbacks() {
  glfwSetWindowUserPointer(window_, this);
  glfwSetFramebufferSizeCallback(window_, [](GLFWwindow* window, int width, int height) {
    DesktopApp& app = AppOf(window);
    app.engine_->device().screenWidth = width;
    app.engine_->device().screenHeight = height;
    app.redrawPending_ = true;
  });
  glfwSetWindowRefreshCallback(window_, [](GLFWwindow* window) { AppOf(window).redrawPending_ = true; });
  glfwSetMouseButtonCallback(window_, [](GLFWwindow* window, int button, int action, int) {
    if (button == GLFW_MOUSE_BUTTON_LEFT) AppOf(window).FeedPointer(action);
  });
  glfwGetCursorPos(window_, &cursorX_, &cursorY_);
  glfwSetCursorPosCallback(window_, [](GLFWwindow* window, double x, double y) {
    DesktopApp& app = AppOf(window);
    app.cursorX_ = x;
    app.cursorY_ = y;
    // Only a held button moves the pointer: hovering wakes nothing.
    if (app.pointerHeld_) app.FeedPointer(-1);
  });
  glfwSetKeyCallback(window_, [](GLFWwindow* window, int key, int scancode, int action, int modifiers) {
    // A held key's repeats are left out.
    if (action == GLFW_PRESS) AppOf(window).FeedKey(key, scancode, modifiers);
  });
}

void DesktopApp::FeedKey(int key, int scancode, int modifiers) {
  if (key == GLFW_KEY_F11) {
    ToggleFullScreen();
    return;
  }
  const std::optional<Key> known = KeyOf(key, scancode);
  if (!known) return;
  Input::Current().KeyDown(*known, {.control = (modifiers & GLFW_MOD_CONTROL) != 0, .shift = (modifiers & GLFW_MOD_SHIFT) != 0});
  inputPending_ = true;
}

void DesktopApp::SetIcon(const std::vector<Picture>& sizes) {
  std::vector<std::vector<std::uint8_t>> pixels;
  std::vector<GLFWimage> images;
  for (const Picture& picture : sizes) pixels.push_back(TopRowFirst(picture));
  for (std::size_t index = 0; index < sizes.size(); ++index) images.push_back({sizes[index].width, sizes[index].height, pixels[index].data()});
  glfwSetWindowIcon(window_, static_cast<int>(images.size()), images.data());
}

bool DesktopApp::isFullScreen() const { return glfwGetWindowMonitor(window_) != nullptr; }

void DesktopApp::ToggleFullScreen() {
  if (isFullScreen()) {
    glfwSetWindowMonitor(window_, nullptr, windowedX_, windowedY_, windowedWidth_, windowedHeight_, GLFW_DONT_CARE);
  } else {
    glfwGetWindowPos(window_, &windowedX_, &windowedY_);
    glfwGetWindowSize(window_, &windowedWidth_, &windowedHeight_);
    GLFWmonitor* monitor = MonitorUnder(window_);
    const GLFWvidmode* mode = glfwGetVideoMode(monitor);
    if (mode == nullptr) return;
    glfwSetWindowMonitor(window_, monitor, 0, 0, mode->width, mode->height, mode->refreshRate);
  }
  redrawPending_ = true;
}

void DesktopApp::FeedPointer(int action) {
  // Where the pointer was when this event happened: the latest motion event's position. Asking
  // GLFW for the cursor instead asks the display server where it is now, which for a fast flick
  // handled in one go is already its end, and the press would land there.
  const double x = cursorX_;
  const double y = cursorY_;
  int windowWidth = 1;
  int windowHeight = 1;
  glfwGetWindowSize(window_, &windowWidth, &windowHeight);
  const DeviceInfo& device = engine_->device();
  // Window coordinates from the top-left to framebuffer pixels from the bottom-left.
  const auto pixelX = static_cast<float>(x * device.screenWidth / std::max(windowWidth, 1));
  const auto pixelY = static_cast<float>(device.screenHeight - y * device.screenHeight / std::max(windowHeight, 1));
  Input& input = Input::Current();
  if (action == GLFW_PRESS) {
    pointerHeld_ = true;
    input.PointerDown(pixelX, pixelY);
  } else if (action == GLFW_RELEASE) {
    pointerHeld_ = false;
    input.PointerUp(pixelX, pixelY);
  } else {
    input.PointerMove(pixelX, pixelY);
  }
  inputPending_ = true;
}

bool DesktopApp::finished() const { return glfwWindowShouldClose(window_) == GLFW_TRUE || engine_->quitRequested(); }

double DesktopApp::SecondsUntilNeeded() {
  double wait = SecondsUntilNextFrame(*engine_);
  if (wakeTimer_) wait = std::min(wait, wakeTimer_());
  return wait;
}

void DesktopApp::Run() { RunFor(std::numeric_limits<double>::infinity()); }

void DesktopApp::RunFor(double seconds) {
  // The engine's clocks stand where the last frame left them, at the real time `last`: between
  // frames they do not move, so a wait measured on them is a wait from `last`, not from now.
  double last = glfwGetTime();
  const double end = last + seconds;
  bool slept = false;
  while (!finished() && glfwGetTime() < end) {
    if (betweenFrames_) betweenFrames_();
    glfwPollEvents();
    if (!inputPending_ && !redrawPending_) {
      const double now = glfwGetTime();
      const double wait = std::min(last + SecondsUntilNeeded(), end) - now;
      if (wait > kShortestWait) {
        // The sound device also wants to hear when its last sound has ended, to pause.
        const double sleep = std::min(wait, sound_ != nullptr ? sound_->PauseWhenQuiet() : wait);
        if (std::isinf(sleep)) {
          glfwWaitEvents();
        } else {
          glfwWaitEventsTimeout(sleep);
        }
        slept = true;
        continue;
      }
      if (now >= end) break;
    }
    const double start = glfwGetTime();
    const double step = slept ? start - last : std::min(start - last, kMaxFrameSeconds);
    last = start;
    slept = false;
    inputPending_ = false;
    engine_->RunFrame(step);
    Draw();
    OpenSoundOnce();
    // While something moves, frames come at the display's pace (vsync) or, without one, at 60 a
    // second (30 after a small change); input that arrives meanwhile waits for the next frame, at
    // most a 60th of a second.
    const auto pace = [this] { return inputPending_ ? kFrameSeconds : framePace_; };
    for (double left = start + pace() - glfwGetTime(); left > kShortestWait && !finished();
         left = start + pace() - glfwGetTime()) {
      glfwWaitEventsTimeout(left);
    }
  }
}

bool DesktopApp::RunFixedFrame(double seconds, const std::filesystem::path& screenshot) {
  if (betweenFrames_) betweenFrames_();
  glfwPollEvents();
  inputPending_ = false;
  engine_->RunFrame(seconds);
  const bool saved = Draw(screenshot);
  OpenSoundOnce();
  return saved;
}

bool DesktopApp::Draw(const std::filesystem::path& screenshot) {
  int width = 0;
  int height = 0;
  glfwGetFramebufferSize(window_, &width, &height);
  // A window exposed or resized may have lost what it showed, and a screenshot reads the whole back
  // buffer: those frames are drawn whole.
  const bool onlyChanges = presentRectangle_ && !redrawPending_ && screenshot.empty();
  redrawPending_ = false;
  if (width <= 0 || height <= 0) return screenshot.empty();  // minimised
  const PixelRect drawn = renderer_->Render(width, height, onlyChanges);
  bool saved = true;
  if (!screenshot.empty()) {
    const std::vector<std::uint8_t> pixels = GlesRenderer::ReadPixels(width, height);
    saved = stbi_write_png(screenshot.c_str(), width, height, 4, pixels.data(), width * 4) != 0;
    if (!saved) Log::Error("screenshot: cannot write " + screenshot.string());
  }
  const bool small =
      static_cast<long>(drawn.width) * drawn.height * kSmallChangeShare <= static_cast<long>(width) * height;
  framePace_ = onlyChanges && small && !NeedsEveryFrame(*engine_) ? kSmallChangeFrameSeconds : kFrameSeconds;
  if (drawn == PixelRect{0, 0, width, height}) {
    glfwSwapBuffers(window_);
  } else if (!drawn.empty()) {
    presentRectangle_(drawn.x, drawn.y, drawn.width, drawn.height);
  }
  return saved;
}

void DesktopApp::OpenSoundOnce() {
  if (soundTried_ || !settings_.sound) return;
  soundTried_ = true;
  std::unique_ptr<OpenAlOutput> output = OpenAlOutput::Open();
  sound_ = output.get();
  if (output) engine_->Service<Audio>().SetOutput(std::move(output));
}

}  // namespace engine
