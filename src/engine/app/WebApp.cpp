#include "engine/app/WebApp.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>

#include "engine/app/FrameActivity.h"
#include "engine/app/OpenAlOutput.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/media/AudioSource.h"
#include "engine/render/GlesRenderer.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Longest frame step: a stall, or the page coming back after being hidden, does not make
// animations jump further. After a pause of the loop, the frame carries the whole pause instead,
// so the game's clocks keep to real time.
constexpr double kMaxFrameSeconds = 0.1;

WebApp* current = nullptr;  // the page's one app, which the browser's listeners reach

double NowSeconds() { return emscripten_get_now() / 1000.0; }

// The page's listeners, which call the exported functions below. One pointer owns the gesture from
// its press to its lift; positions are in the canvas's backing pixels from the bottom-left. The
// audio context is resumed on a pointer's lift while it is suspended: browsers let sound start only
// from the player's gesture, and on phones a touch's start does not count as one.
// clang-format off
EM_JS(void, InstallPageListeners, (const char* selector), {
  const canvas = document.querySelector(UTF8ToString(selector));
  canvas.style.touchAction = "none";
  let owner = null;
  const where = (event) => {
    const box = canvas.getBoundingClientRect();
    return [(event.clientX - box.left) * canvas.width / Math.max(box.width, 1),
            canvas.height - (event.clientY - box.top) * canvas.height / Math.max(box.height, 1)];
  };
  const audio = () => (typeof AL !== "undefined" && AL.currentCtx) ? AL.currentCtx.audioCtx : null;
  canvas.addEventListener("pointerdown", (event) => {
    event.preventDefault();
    if (owner !== null) return;
    owner = event.pointerId;
    canvas.setPointerCapture(owner);
    const [x, y] = where(event);
    _flipcase_web_pointer(0, x, y);
  });
  canvas.addEventListener("pointermove", (event) => {
    event.preventDefault();
    if (event.pointerId !== owner) return;
    const [x, y] = where(event);
    _flipcase_web_pointer(1, x, y);
  });
  const lift = (event) => {
    event.preventDefault();
    const context = audio();
    if (context && context.state === "suspended" && !document.hidden) context.resume();
    if (event.pointerId !== owner) return;
    owner = null;
    const [x, y] = where(event);
    _flipcase_web_pointer(2, x, y);
  };
  canvas.addEventListener("pointerup", lift);
  canvas.addEventListener("pointercancel", lift);
  // Touches would otherwise scroll, zoom or open menus over the game.
  for (const name of ["touchstart", "touchmove", "contextmenu"]) {
    canvas.addEventListener(name, (event) => event.preventDefault(), {passive: false});
  }
  // The keys the game knows, numbered as WebApp::OnKey reads them. Taken from the page (an arrow
  // would scroll, Tab would move the focus out of the canvas, Space would press a page's button).
  const keys = {Escape: 0, r: 1, R: 1, z: 2, Z: 2, ArrowLeft: 3, ArrowRight: 4, ArrowUp: 5, ArrowDown: 6, " ": 7,
                Enter: 8, Tab: 9};
  window.addEventListener("keydown", (event) => {
    if (event.repeat || !(event.key in keys)) return;
    event.preventDefault();
    _flipcase_web_key(keys[event.key], (event.ctrlKey || event.metaKey ? 1 : 0) | (event.shiftKey ? 2 : 0));
  });
  // The browser's back (a phone's back button or gesture) is the game's back key; the entry it
  // took is put back, so the page is never left by accident.
  history.pushState({flipcase: true}, "");
  window.addEventListener("popstate", () => {
    history.pushState({flipcase: true}, "");
    _flipcase_web_key(0, 0);
  });
  document.addEventListener("visibilitychange", () => {
    const context = audio();
    if (context && document.hidden) context.suspend();
    if (context && !document.hidden) context.resume();
    _flipcase_web_visibility(document.hidden ? 1 : 0);
  });
});
// clang-format on

EM_BOOL ResizeCallback(int, const EmscriptenUiEvent*, void*) {
  if (current != nullptr) current->OnResize();
  return EM_FALSE;
}

// The canvas's backing store set to its CSS size times the device's pixel ratio; that size.
std::pair<int, int> FitCanvas(const std::string& selector) {
  double cssWidth = 0.0;
  double cssHeight = 0.0;
  emscripten_get_element_css_size(selector.c_str(), &cssWidth, &cssHeight);
  const double ratio = emscripten_get_device_pixel_ratio();
  const int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
  const int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
  emscripten_set_canvas_element_size(selector.c_str(), width, height);
  return {width, height};
}

}  // namespace

}  // namespace engine

extern "C" {

EMSCRIPTEN_KEEPALIVE void flipcase_web_pointer(int phase, float x, float y) {
  if (engine::current != nullptr) engine::current->OnPointer(phase, x, y);
}

EMSCRIPTEN_KEEPALIVE void flipcase_web_key(int key, int modifiers) {
  if (engine::current != nullptr) engine::current->OnKey(key, {.control = (modifiers & 1) != 0, .shift = (modifiers & 2) != 0});
}

EMSCRIPTEN_KEEPALIVE void flipcase_web_visibility(int hidden) {
  if (engine::current != nullptr) engine::current->OnVisibility(hidden != 0);
}

}  // extern "C"

namespace engine {

std::unique_ptr<WebApp> WebApp::Open(const Settings& settings, std::string& problem) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_TRUE;
  attributes.stencil = EM_FALSE;
  attributes.antialias = EM_FALSE;  // as the desktop's window: the renderer draws without multisampling
  // Each frame draws the whole canvas (the still scene from its kept image), so the browser need
  // not keep the buffer after presenting it, which costs phone GPUs a copy a frame.
  attributes.preserveDrawingBuffer = EM_FALSE;
  FitCanvas(settings.canvas);
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(settings.canvas.c_str(), &attributes);
  if (context <= 0) {
    problem = "this browser offers no WebGL 2 on the canvas " + settings.canvas;
    return nullptr;
  }
  emscripten_webgl_make_context_current(context);
  try {
    return std::unique_ptr<WebApp>(new WebApp(static_cast<int>(context), settings));
  } catch (const std::runtime_error& error) {
    problem = error.what();
    emscripten_webgl_destroy_context(context);
    return nullptr;
  }
}

WebApp::WebApp(int context, const Settings& settings) : context_(context), settings_(settings) {
  renderer_ = std::make_unique<GlesRenderer>(settings.fontFile);
  DeviceInfo device;
  std::tie(device.screenWidth, device.screenHeight) = FitCanvas(settings.canvas);
  device.kind = DeviceKind::Handheld;
  engine_ = std::make_unique<Engine>(device);
  Text::SetMeasure(renderer_->textMeasure());
  current = this;
  InstallPageListeners(settings.canvas.c_str());
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, ResizeCallback);
}

WebApp::~WebApp() {
  current = nullptr;
  emscripten_cancel_main_loop();
  if (wakeTimeout_ != 0) emscripten_clear_timeout(static_cast<int>(wakeTimeout_));
  engine_.reset();
  renderer_.reset();
  emscripten_webgl_destroy_context(context_);
}

void WebApp::Run() {
  lastFrame_ = NowSeconds();
  emscripten_set_main_loop_arg([](void* app) { static_cast<WebApp*>(app)->Frame(); }, this, 0, EM_FALSE);
}

void WebApp::Wake() {
  if (!paused_ || hidden_) return;
  paused_ = false;
  if (wakeTimeout_ != 0) emscripten_clear_timeout(static_cast<int>(wakeTimeout_));
  wakeTimeout_ = 0;
  emscripten_resume_main_loop();
}

void WebApp::RequestFrame() {
  redrawPending_ = true;
  Wake();
}

double WebApp::SecondsUntilNeeded() {
  double wait = SecondsUntilNextFrame(*engine_);
  if (wakeTimer_) wait = std::min(wait, wakeTimer_());
  return wait;
}

void WebApp::Frame() {
  if (betweenFrames_) betweenFrames_();
  const double now = NowSeconds();
  if (!inputPending_ && !redrawPending_ && lastFrame_ + SecondsUntilNeeded() > now) {
    Pause();
    return;
  }
  const double step = slept_ ? now - lastFrame_ : std::min(now - lastFrame_, kMaxFrameSeconds);
  lastFrame_ = now;
  slept_ = false;
  inputPending_ = false;
  redrawPending_ = false;
  engine_->RunFrame(step);
  const DeviceInfo& device = engine_->device();
  renderer_->Render(device.screenWidth, device.screenHeight);
  OpenSoundOnce();
  if (engine_->quitRequested()) {
    emscripten_cancel_main_loop();
    if (onQuit_) onQuit_();
  }
}

void WebApp::Pause() {
  // The sound device also wants to hear when its last sound has ended, to pause.
  const double quiet = sound_ != nullptr ? sound_->PauseWhenQuiet() : std::numeric_limits<double>::infinity();
  const double wait = std::min(lastFrame_ + SecondsUntilNeeded() - NowSeconds(), quiet);
  emscripten_pause_main_loop();
  paused_ = true;
  slept_ = true;
  if (std::isfinite(wait)) {
    wakeTimeout_ = emscripten_set_timeout(
        [](void* app) {
          static_cast<WebApp*>(app)->wakeTimeout_ = 0;
          static_cast<WebApp*>(app)->Wake();
        },
        std::max(0.0, wait) * 1000.0, this);
  }
}

void WebApp::OnPointer(int phase, float x, float y) {
  Input& input = Input::Current();
  if (phase == 0) {
    input.PointerDown(x, y);
  } else if (phase == 2) {
    input.PointerUp(x, y);
  } else {
    input.PointerMove(x, y);
  }
  inputPending_ = true;
  Wake();
}

void WebApp::OnKey(int key, KeyModifiers modifiers) {
  // In the order of the page's table of keys.
  constexpr Key kKeys[] = {Key::Escape, Key::R,     Key::Z,     Key::Left, Key::Right,
                           Key::Up,     Key::Down,  Key::Space, Key::Enter, Key::Tab};
  if (key < 0 || key >= static_cast<int>(std::size(kKeys))) return;
  Input::Current().KeyDown(kKeys[key], modifiers);
  inputPending_ = true;
  Wake();
}

void WebApp::OnResize() {
  DeviceInfo& device = engine_->device();
  std::tie(device.screenWidth, device.screenHeight) = FitCanvas(settings_.canvas);
  redrawPending_ = true;
  Wake();
}

void WebApp::OnVisibility(bool hidden) {
  hidden_ = hidden;
  if (hidden) {
    if (!paused_) emscripten_pause_main_loop();
    paused_ = true;
    return;
  }
  // Back from hidden: the gap is not played through (slept_ off caps the step).
  redrawPending_ = true;
  slept_ = false;
  Wake();
}

void WebApp::OpenSoundOnce() {
  if (soundTried_) return;
  soundTried_ = true;
  std::unique_ptr<OpenAlOutput> output = OpenAlOutput::Open();
  sound_ = output.get();
  if (output) engine_->Service<Audio>().SetOutput(std::move(output));
}

}  // namespace engine
