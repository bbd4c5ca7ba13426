// The driver's commands.
#include "Driver.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>

#include "Dump.h"
#include "GameStart.h"
#include "Locate.h"
#include "Script.h"
#include "board/GameManager.h"
#include "rules/LevelTables.h"
#include "host/FlurryManager.h"
#include "host/HostCallbacks.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/media/Camera.h"
#include "engine/media/AudioSource.h"
#include "engine/store/MemoryStore.h"
#ifndef __EMSCRIPTEN__
#include "engine/store/SqliteStore.h"
#endif
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "screens/UIManager.h"
#include "screens/Widgets.h"

namespace flipcase {

namespace {

// A swipe's default length in pixels, and the frames it is dragged over.
constexpr double kSwipePixels = 60.0;
constexpr int kSwipeSteps = 4;

void ExpectWords(const std::vector<std::string>& words, std::size_t count, const char* usage) {
  if (words.size() != count) throw ScriptError(words[0] + ": expected \"" + usage + "\"");
}

bool ParseSwitch(const std::vector<std::string>& words) {
  if (words.size() == 2 && words[1] == "1") return true;
  if (words.size() == 2 && words[1] == "0") return false;
  throw ScriptError(words[0] + ": expected \"" + words[0] + " 0\" or \"" + words[0] + " 1\"");
}

}  // namespace

Driver::Driver(std::ostream& out)
    : out_(out),
      store_(std::make_shared<engine::MemoryStore>()),
      host_(std::make_shared<SimHost>()),
      sounds_(std::make_shared<engine::RecordingAudioOutput::Heard>()) {}

Driver::Driver(std::ostream& out, DriverWindow& window, std::shared_ptr<engine::KeyValueStore> store,
               std::shared_ptr<SimHost> host)
    : Driver(out) {
  store_ = std::move(store);
  host_ = std::move(host);
  window_ = &window;
  HearEngine(window.engine());
}

Driver::~Driver() {
  // The game in a window outlives this driver; leave its engine no listener of ours.
  if (window_ != nullptr) window_->engine().Service<FlurryManager>().SetListener({});
}

void Driver::HearEngine(engine::Engine& engine) {
  engine.Service<engine::Audio>().SetOutput(std::make_unique<engine::RecordingAudioOutput>(sounds_));
  engine.Service<FlurryManager>().SetListener([this](std::string_view category, std::string_view name, std::string_view value) {
    events_.push_back({std::string(category), std::string(name), std::string(value)});
  });
}

int Driver::Run(std::istream& script, std::ostream& errors) {
  std::string line;
  for (int number = 1; !quit_ && !(window_ != nullptr && window_->finished()) && std::getline(script, line); ++number) {
    const std::vector<std::string> words = SplitScriptLine(line);
    if (words.empty()) continue;
    try {
      Execute(words);
    } catch (const ScriptError& error) {
      errors << "error: line " << number << ": " << error.what() << std::endl;
      return 2;
    }
  }
  return 0;
}

void Driver::Execute(const std::vector<std::string>& words) {
  const std::string& command = words[0];
  if (command == "store") {
    SetStore(words);
  } else if (command == "set") {
    SetValue(words);
  } else if (command == "seed") {
    ExpectWords(words, 2, "seed N");
    engine::Random::Seed(ParseSeed(command, words[1]));
  } else if (command == "screen") {
    ExpectWords(words, 3, "screen W H");
    RequireNotStarted(command);
    device_.screenWidth = ParseInt(command, "W", words[1]);
    device_.screenHeight = ParseInt(command, "H", words[2]);
    if (device_.screenWidth <= 0 || device_.screenHeight <= 0) throw ScriptError("screen: W and H must be above 0");
  } else if (command == "gpu") {
    ExpectWords(words, 2, "gpu MB");
    RequireNotStarted(command);
    device_.graphicsMemoryMB = ParseInt(command, "MB", words[1]);
  } else if (command == "device") {
    ExpectWords(words, 2, "device handheld/desktop");
    RequireNotStarted(command);
    if (words[1] == "handheld") {
      device_.kind = engine::DeviceKind::Handheld;
    } else if (words[1] == "desktop") {
      device_.kind = engine::DeviceKind::Desktop;
    } else {
      throw ScriptError("device: expected handheld or desktop, not \"" + words[1] + "\"");
    }
  } else if (command == "host") {
    SetHost(words);
  } else if (command == "video-ready" || command == "interstitial-ready") {
    SetReadiness(words);
  } else if (command == "start" || command == "start-loading") {
    ExpectWords(words, 1, command == "start" ? "start" : "start-loading");
    Start(command == "start-loading");
  } else if (command == "wait") {
    ExpectWords(words, 2, "wait SECONDS");
    RunSeconds(command, ParseSeconds(command, words[1]));
  } else if (command == "frames") {
    ExpectWords(words, 2, "frames N");
    const int frames = ParseInt(command, "N", words[1]);
    if (frames < 0) throw ScriptError("frames: N must be 0 or more");
    RunFrames(command, frames);
  } else if (command == "swipe") {
    Swipe(words);
  } else if (command == "drag") {
    Drag(words);
  } else if (command == "pointer") {
    Pointer(words);
  } else if (command == "tap") {
    ExpectWords(words, 1, "tap");
    Tap();
  } else if (command == "undo" || command == "retry") {
    ExpectWords(words, 1, command == "undo" ? "undo" : "retry");
    UndoOrRetry(command);
  } else if (command == "callback") {
    QueueCallback(words);
  } else if (command == "video") {
    RequestVideo(words);
  } else if (command == "gift") {
    PresentGift(words);
  } else if (command == "click") {
    ExpectWords(words, 2, "click NAME");
    Click(words[1]);
  } else if (command == "back") {
    ExpectWords(words, 1, "back");
    RunningEngine(command);
    engine::Input::Current().KeyDown(engine::Key::Escape);
  } else if (command == "screenshot") {
    Screenshot(words);
  } else if (command == "play") {
    Play(words);
  } else if (command == "locate") {
    Locate(words);
  } else if (command == "solve") {
    ExpectWords(words, 1, "solve");
    Solve();
  } else if (command == "dump") {
    ExpectWords(words, 1, "dump");
    Dump();
  } else if (command == "expect") {
    Expect(words);
  } else if (command == "quit") {
    ExpectWords(words, 1, "quit");
    quit_ = true;
  } else {
    throw ScriptError("unknown command \"" + command + "\"");
  }
}

void Driver::SetStore(const std::vector<std::string>& words) {
  RequireNotStarted("store");
  if (words.size() == 2 && words[1] == "memory") {
    store_ = std::make_shared<engine::MemoryStore>();
  } else if (words.size() == 3 && words[1] == "file") {
#ifdef __EMSCRIPTEN__
    throw ScriptError("store file: the web build keeps progress in the browser's storage, not in files");
#else
    store_ = engine::SqliteStore::Open(words[2]);
#endif
  } else {
    throw ScriptError("store: expected \"store memory\" or \"store file PATH\"");
  }
}

void Driver::SetValue(const std::vector<std::string>& words) {
  if (words.size() < 3) throw ScriptError("set: expected \"set KEY VALUE\"");
  RequireNotStarted("set");
  // A value may hold blanks: everything after the key, as written, single blanks between words.
  std::string value = words[2];
  for (std::size_t index = 3; index < words.size(); ++index) value += " " + words[index];
  if (const std::optional<int> number = TryParseInt(value)) {
    store_->SetInt(words[1], *number);
  } else {
    store_->SetString(words[1], value);
  }
}

void Driver::SetHost(const std::vector<std::string>& words) {
  RequireNotStarted("host");
  if (words.size() != 2 || (words[1] != "none" && words[1] != "desktop" && words[1] != "sim")) {
    throw ScriptError("host: expected \"host none\", \"host desktop\" or \"host sim\"");
  }
  host_.reset();
  desktopHost_.reset();
  if (words[1] == "desktop") {
    desktopHost_ = std::make_shared<DesktopHost>();
  } else if (words[1] == "sim") {
    host_ = std::make_shared<SimHost>();
    host_->videoReady = videoReady_;
    host_->interstitialReady = interstitialReady_;
  }
}

void Driver::SetReadiness(const std::vector<std::string>& words) {
  const bool ready = ParseSwitch(words);
  (words[0] == "video-ready" ? videoReady_ : interstitialReady_) = ready;
  if (host_) {
    host_->videoReady = videoReady_;
    host_->interstitialReady = interstitialReady_;
  }
}

void Driver::QueueCallback(const std::vector<std::string>& words) {
  if (words.size() < 2) throw ScriptError("callback: expected \"callback NAME [TEXT]\"");
  if (!IsHostCallback(words[1])) {
    std::string known;
    for (const std::string_view name : HostCallbackNames()) known += (known.empty() ? "" : ", ") + std::string(name);
    throw ScriptError("callback: the game knows no host callback \"" + words[1] + "\" (" + known + ")");
  }
  std::string text;
  for (std::size_t index = 2; index < words.size(); ++index) text += (index > 2 ? " " : "") + words[index];
  callbacks_.emplace_back(words[1], text);
}

void Driver::RequestVideo(const std::vector<std::string>& words) {
  ExpectWords(words, 2, "video PURPOSE");
  RunningEngine("video");
  const int purpose = ParseInt("video", "PURPOSE", words[1]);
  if (purpose < 0 || purpose > 3) throw ScriptError("video: PURPOSE is 0 (skip), 1 (multiply), 2 (coins) or 3 (unlock)");
  screens::RequestVideo(purpose);
}

void Driver::PresentGift(const std::vector<std::string>& words) {
  ExpectWords(words, 2, "gift TYPE");
  RunningEngine("gift");
  const int type = ParseInt("gift", "TYPE", words[1]);
  if (type < 0 || type >= kItemTypeCount) {
    throw ScriptError("gift: TYPE is an item type, 0 to " + std::to_string(kItemTypeCount - 1));
  }
  UIManager* screens = UIManager::Instance();
  if (screens == nullptr) throw ScriptError("gift: the game scene has no screen manager");
  screens->Gift(type);
}

void Driver::PressAndRelease(const std::string& command, engine::Vector2 point) {
  RunningEngine(command);
  engine::Input& input = engine::Input::Current();
  input.PointerDown(point.x, point.y);
  input.PointerUp(point.x, point.y);
  RunFrames(command, 1);
}

void Driver::Click(const std::string& name) { PressAndRelease("click", LocateControl(RunningEngine("click"), "click", name)); }

void Driver::Locate(const std::vector<std::string>& words) {
  const engine::Vector2 point =
      flipcase::Locate(RunningEngine("locate"), "locate", std::vector<std::string>(words.begin() + 1, words.end()));
  out_ << nlohmann::json{{"x", point.x}, {"y", point.y}}.dump() << std::endl;
}

void Driver::Solve() {
  RunningEngine("solve");
  GameManager* board = GameManager::Instance();
  if (board == nullptr) throw ScriptError("solve: the game scene has no board");
  const std::optional<std::vector<BoardMove>> line = board->hints.solver.FindWin(board->BoardNow());
  nlohmann::json moves = nullptr;
  if (line) {
    moves = nlohmann::json::array();
    for (const BoardMove move : *line) {
      moves.push_back({{"row", move.cell / BoardState::kColumns},
                       {"col", move.cell % BoardState::kColumns},
                       {"direction", DirectionName(move.direction)}});
    }
  }
  out_ << moves.dump() << std::endl;
}

void Driver::Tap() {
  const engine::DeviceInfo& device = RunningEngine("tap").device();
  PressAndRelease("tap", {static_cast<float>(device.screenWidth) / 2.0f, static_cast<float>(device.screenHeight) / 2.0f});
}

void Driver::Screenshot(const std::vector<std::string>& words) {
  ExpectWords(words, 2, "screenshot FILE");
  RunningEngine("screenshot");
  if (window_ == nullptr) throw ScriptError("screenshot: the headless game draws nothing; play the script in a window");
  DeliverCallbacks();
  if (!window_->Screenshot(words[1])) throw ScriptError("screenshot: cannot write " + words[1]);
}

void Driver::Play(const std::vector<std::string>& words) {
  ExpectWords(words, 2, "play SECONDS");
  const double seconds = ParseSeconds("play", words[1]);
  RunningEngine("play");
  if (window_ == nullptr) throw ScriptError("play: the headless game has no real clock; use wait, or play the script in a window");
  DeliverCallbacks();
  window_->Play(seconds);
}

void Driver::DeliverCallbacks() {
  for (const auto& [name, text] : callbacks_) DeliverHostCallback(name, text);
  callbacks_.clear();
  if (desktopHost_) desktopHost_->BetweenFrames(DeliverHostCallback);
}

void Driver::Start(bool stopAtLoading) {
  if (started()) throw ScriptError("start: the game has already started");
  app_ = std::make_unique<engine::HeadlessApp>(device_);
  engine::Engine& engine = app_->engine();
  HearEngine(engine);
  StartGame(engine, store_, desktopHost_ ? std::shared_ptr<Host>(desktopHost_) : std::shared_ptr<Host>(host_));
  if (stopAtLoading) return;
  if (!RunUntilGameStarts([this] { RunFrames("start", 1); })) throw ScriptError("start: the game scene built no level");
}

void Driver::Swipe(const std::vector<std::string>& words) {
  if (words.size() != 4 && words.size() != 5) throw ScriptError("swipe: expected \"swipe ROW COL DIR [PIXELS]\"");
  RunningEngine("swipe");
  const std::map<std::string, engine::Vector2> directions = {
      {"right", {1.0f, 0.0f}}, {"left", {-1.0f, 0.0f}}, {"up", {0.0f, 1.0f}}, {"down", {0.0f, -1.0f}}};
  const auto direction = directions.find(words[3]);
  if (direction == directions.end()) {
    throw ScriptError("swipe: DIR must be right, left, up or down, not \"" + words[3] + "\"");
  }
  const double pixels = words.size() == 5 ? ParseNumber("swipe", "PIXELS", words[4]) : kSwipePixels;
  if (pixels < 0.0) throw ScriptError("swipe: PIXELS must be 0 or more");
  RunningEngine("swipe");
  const engine::Vector2 press =
      LocateTile("swipe", ParseInt("swipe", "ROW", words[1]), ParseInt("swipe", "COL", words[2]));
  DragAlong("swipe", press, press + direction->second * static_cast<float>(pixels), kSwipeSteps);
}

void Driver::Drag(const std::vector<std::string>& words) {
  ExpectWords(words, 6, "drag X0 Y0 X1 Y1 FRAMES");
  RunningEngine("drag");
  const auto number = [&words](std::size_t index, const char* name) {
    return static_cast<float>(ParseNumber("drag", name, words[index]));
  };
  const engine::Vector2 from{number(1, "X0"), number(2, "Y0")};
  const engine::Vector2 to{number(3, "X1"), number(4, "Y1")};
  const int frames = ParseInt("drag", "FRAMES", words[5]);
  if (frames < 1) throw ScriptError("drag: FRAMES must be 1 or more");
  DragAlong("drag", from, to, frames);
}

void Driver::DragAlong(const std::string& command, engine::Vector2 from, engine::Vector2 to, int steps) {
  engine::Input& input = engine::Input::Current();
  input.PointerDown(from.x, from.y);
  RunFrames(command, 1);
  engine::Vector2 at = from;
  for (int move = 1; move <= steps; ++move) {
    at = from + (to - from) * (static_cast<float>(move) / static_cast<float>(steps));
    input.PointerMove(at.x, at.y);
    RunFrames(command, 1);
  }
  input.PointerUp(at.x, at.y);
  RunFrames(command, 1);
}

void Driver::Pointer(const std::vector<std::string>& words) {
  ExpectWords(words, 4, "pointer down/move/up X Y");
  RunningEngine("pointer");
  const auto x = static_cast<float>(ParseNumber("pointer", "X", words[2]));
  const auto y = static_cast<float>(ParseNumber("pointer", "Y", words[3]));
  FeedPointer(engine::Input::Current(), words[1], x, y);
  RunFrames("pointer", 1);
}

void Driver::UndoOrRetry(const std::string& command) {
  RunningEngine(command);
  GameManager* board = GameManager::Instance();
  if (board == nullptr) throw ScriptError(command + ": the game scene has no board");
  if (command == "undo") {
    board->UnDo(false);
  } else {
    board->Retry();
  }
}

void Driver::RunFrames(const std::string& command, int frames) {
  RunningEngine(command);
  if (frames == 0) return;
  DeliverCallbacks();
  if (app_) {
    app_->RunFrames(frames);
    return;
  }
  for (int frame = 0; frame < frames && !window_->finished(); ++frame) window_->RunFrame();
}

void Driver::RunSeconds(const std::string& command, double seconds) {
  RunningEngine(command);
  if (seconds <= 0.0) return;
  if (app_) {
    DeliverCallbacks();
    app_->RunSeconds(seconds);
    return;
  }
  // As many whole frames as the headless backend runs for the same time.
  RunFrames(command, engine::HeadlessApp::FramesFor(seconds));
}

engine::Engine& Driver::RunningEngine(const std::string& command) {
  if (app_) return app_->engine();
  if (window_ != nullptr) return window_->engine();
  throw ScriptError(command + ": the game has not started; use \"start\" first");
}

void Driver::RequireNotStarted(const std::string& command) const {
  if (started()) throw ScriptError(command + ": only before \"start\"");
}

void Driver::Dump() {
  // Stored texts may hold any bytes: what is not UTF-8 is shown as U+FFFD rather than refused.
  out_ << DumpState(Sources()).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
}

DumpSources Driver::Sources() const {
  engine::Engine* engine = app_ ? &app_->engine() : window_ != nullptr ? &window_->engine() : nullptr;
  return {engine, store_.get(), host_.get(), sounds_.get(), &events_};
}

void Driver::Expect(const std::vector<std::string>& words) {
  if (words.size() < 3) throw ScriptError("expect: expected \"expect /json/pointer VALUE\"");
  std::string text = words[2];
  for (std::size_t index = 3; index < words.size(); ++index) text += " " + words[index];
  const nlohmann::json expected = nlohmann::json::parse(text, nullptr, false);
  if (expected.is_discarded()) throw ScriptError("expect: " + text + " is not a JSON value");
  nlohmann::json::json_pointer pointer;
  try {
    pointer = nlohmann::json::json_pointer(words[1]);
  } catch (const nlohmann::json::exception&) {
    throw ScriptError("expect: " + words[1] + " is not a JSON pointer (like /tiles/0/empty)");
  }
  const nlohmann::json dump = DumpState(Sources());
  const nlohmann::json* actual = nullptr;
  try {
    if (dump.contains(pointer)) actual = &dump.at(pointer);
  } catch (const nlohmann::json::exception&) {
    // An index no array of the dump can have (beyond its range of sizes) names nothing.
  }
  if (actual == nullptr) throw ScriptError("expect: the dump has no " + words[1]);
  const auto shown = [](const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  };
  if (*actual != expected) throw ScriptError("expect: " + words[1] + " is " + shown(*actual) + ", not " + shown(expected));
}

}  // namespace flipcase
