// The driver's commands.
#include "Driver.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string_view>
#include <utility>

#include "Dump.h"
#include "DumpQuery.h"
#include "GameStart.h"
#include "Locate.h"
#include "Script.h"
#include "board/BoardInput.h"
#include "board/GameManager.h"
#include "rules/LevelTables.h"
#include "host/FlurryManager.h"
#include "host/HostCallbacks.h"
#include "host/VideoPurpose.h"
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

// How long `wait-until` waits unless told, in seconds of the game's clock.
constexpr double kUntilSeconds = 10.0;

// How many files deep scripts may include each other.
constexpr std::size_t kDeepestInclude = 8;

// The key `key NAME` presses: a key's name after any of "shift+" and "ctrl+" ("shift+tab").
engine::KeyPress ParseKey(const std::string& word) {
  static const std::pair<const char*, engine::Key> kNames[] = {
      {"left", engine::Key::Left},   {"right", engine::Key::Right}, {"up", engine::Key::Up},
      {"down", engine::Key::Down},   {"space", engine::Key::Space}, {"enter", engine::Key::Enter},
      {"tab", engine::Key::Tab},     {"escape", engine::Key::Escape}, {"r", engine::Key::R},
      {"z", engine::Key::Z},
  };
  engine::KeyPress press;
  std::string_view rest = word;
  // A pass strips the prefixes it finds, and passes go on until one finds none, which is why the
  // order is free. "ctrl+shift+tab" loses "ctrl+" in the first pass and "shift+" in the second;
  // "shift+ctrl+tab" loses both in the first. A repeated prefix is accepted and changes nothing.
  for (bool more = true; more;) {
    more = false;
    for (const auto& [prefix, held] : {std::pair{"shift+", &engine::KeyModifiers::shift},
                                       std::pair{"ctrl+", &engine::KeyModifiers::control}}) {
      if (rest.starts_with(prefix)) {
        rest.remove_prefix(std::string_view(prefix).size());
        press.modifiers.*held = true;
        more = true;
      }
    }
  }
  for (const auto& [name, key] : kNames) {
    if (rest == name) {
      press.key = key;
      return press;
    }
  }
  throw ScriptError("key: NAME is left, right, up, down, space, enter, tab, escape, r or z, after shift+ or ctrl+ if "
                    "held, not \"" + word + "\"");
}

}  // namespace

// Sets up a headless driver: progress in memory and a sim host, with no engine until Start makes
// one. The commands `store` and `host` may replace these defaults before then.
Driver::Driver(std::ostream& out)
    : out_(out),
      store_(std::make_shared<engine::MemoryStore>()),
      host_(std::make_shared<SimHost>()),
      sounds_(std::make_shared<engine::RecordingAudioOutput::Heard>()) {}

// Steps a game that already runs in a window. It delegates first so that sounds_ exists when
// HearEngine hands it to the engine's audio. The window must outlive the driver, whose destructor
// still calls it. `host` may be null: RunDesktop has a record to pass just for the sim host.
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

// Turns the engine's sounds and analytics into records that the dump reads. The texts are copied
// because string views do not own what they point to. The listener captures `this`, so it must not
// stay in an engine that outlives the driver. Start calls this before StartGame, so that what
// happens while the game starts is recorded too.
void Driver::HearEngine(engine::Engine& engine) {
  engine.Service<engine::Audio>().SetOutput(std::make_unique<engine::RecordingAudioOutput>(sounds_));
  engine.Service<FlurryManager>().SetListener([this](std::string_view category, std::string_view name, std::string_view value) {
    events_.push_back({std::string(category), std::string(name), std::string(value)});
  });
}

// Carries out a whole script and returns 0, or 2 after the first ScriptError, which ends it.
// RunLines does not pop its place when it throws, so that Where can still name the line here; the
// stack is then left filled, and the next run has to clear it.
int Driver::Run(std::istream& script, std::ostream& errors, const std::filesystem::path& file) {
  reading_.clear();
  std::error_code unknown;  // without a working directory, the path as given
  try {
    // Normalising the path lets Include recognise a file by comparing paths. An empty path, as for
    // standard input, stays empty; its parent is empty too, and includes then resolve against the
    // working directory.
    RunLines(script, {file.string(), file.empty() ? file : std::filesystem::absolute(file, unknown).lexically_normal()});
  } catch (const ScriptError& error) {
    errors << "error: " << Where() << ": " << error.what() << std::endl;
    return 2;
  }
  return 0;
}

// Runs the lines of one file; Include calls it again for a nested file, with reading_ as the stack
// of open ones. quit_ and the window's end are tested before each line at every depth, so `quit`
// in an included file ends the including scripts too.
void Driver::RunLines(std::istream& script, ScriptPlace place) {
  reading_.push_back(std::move(place));
  for (std::string line; !quit_ && !(window_ != nullptr && window_->finished());) {
    // Counted before the read, so an error from reading or splitting this line already carries its
    // number.
    ++reading_.back().line;
    if (!ReadScriptLine(script, line)) break;
    const std::vector<std::string> words = SplitScriptLine(line);
    if (!words.empty()) Execute(words);
  }
  reading_.pop_back();
}

std::string Driver::Where() const {
  const auto line = [](const ScriptPlace& place) { return std::to_string(place.line); };
  if (reading_.size() == 1) return "line " + line(reading_.front());
  // The innermost file first, then each that included it, out to the script.
  std::string where = reading_.back().name + ":" + line(reading_.back()) + " (included from ";
  for (std::size_t index = reading_.size() - 2; index > 0; --index) {
    where += reading_[index].name + ":" + line(reading_[index]) + ", from ";
  }
  return where + "line " + line(reading_.front()) + ")";
}

void Driver::Include(const std::vector<std::string>& words) {
  // A name may hold single blanks, as a value of `set` may.
  const std::string name = JoinWords(words, 1, words.size());
  // Beside the including script; for standard input, in the working directory.
  std::error_code unknown;
  // Joining an absolute name to a folder yields the name itself, by the rules of filesystem::path,
  // so absolute and relative names both go through this one line.
  const std::filesystem::path file =
      std::filesystem::absolute(reading_.back().file.parent_path() / name, unknown).lexically_normal();
  // The outermost script is an entry of the stack as well, so with the limit of 8 the stack may
  // reach 9: eight nested includes pass and the ninth throws.
  if (reading_.size() > kDeepestInclude) {
    throw ScriptError("include: more than " + std::to_string(kDeepestInclude) + " files included in each other");
  }
  // reading_ holds the files still open, not those already finished. Including one file twice in a
  // row is therefore allowed, while a file that includes itself, directly or through others, is
  // stopped. Symbolic links are not followed, so a link counts as a different file.
  for (const ScriptPlace& place : reading_) {
    if (place.file == file) throw ScriptError("include: " + name + " is being read already (an include cycle)");
  }
  // With an error code, status returns a result instead of throwing for a path that cannot be
  // looked at. The folder test is needed because some platforms open a folder as a stream without
  // complaint, and the script would then seem empty.
  const std::filesystem::file_status status = std::filesystem::status(file, unknown);
  if (!std::filesystem::exists(status)) throw ScriptError("include: there is no file " + file.string());
  if (std::filesystem::is_directory(status)) throw ScriptError("include: " + file.string() + " is a folder, not a script");
  std::ifstream script(file);
  if (!script) throw ScriptError("include: cannot read " + file.string());
  RunLines(script, {name, file});
}

// The commands: what the help says of each, and what carries it out. The dispatcher checks the
// number of words against the usage and the time against `start` before it calls the body.
struct Driver::Command {
  CommandUsage usage;
  void (*run)(Driver& driver, const std::vector<std::string>& words);
};

// Built on the first call and shared from then on. The order of the entries is the order of the
// help, and Execute takes the first entry whose name matches, so the names must be unique.
const std::vector<Driver::Command>& Driver::Table() {
  using Words = std::vector<std::string>;
  constexpr CommandTime kBefore = CommandTime::BeforeStart;
  constexpr CommandTime kAfter = CommandTime::AfterStart;
  constexpr CommandTime kAlways = CommandTime::Always;
  static const std::vector<Command> table = {
      {{"store", "memory | file PATH", "keep the progress in memory (the default) or in the SQLite file PATH", kBefore},
       [](Driver& driver, const Words& words) { driver.SetStore(words); }},
      {{"set", "KEY VALUE…", "store VALUE under KEY: an integer as a number, anything else as text", kBefore},
       [](Driver& driver, const Words& words) { driver.SetValue(words); }},
      {{"seed", "N", "seed the random generator (0 … 4294967295)", kAlways},
       [](Driver&, const Words& words) { engine::Random::Seed(ParseSeed(words[0], words[1])); }},
      {{"screen", "W H", "the screen's size in pixels (default 1080 1920)", kBefore},
       [](Driver& driver, const Words& words) {
         driver.device_.screenWidth = ParseInt(words[0], "W", words[1]);
         driver.device_.screenHeight = ParseInt(words[0], "H", words[2]);
         if (driver.device_.screenWidth <= 0 || driver.device_.screenHeight <= 0) {
           throw ScriptError("screen: W and H must be above 0");
         }
       }},
      {{"gpu", "MB", "the graphics memory the device has, in MB (default 2048)", kBefore},
       [](Driver& driver, const Words& words) { driver.device_.graphicsMemoryMB = ParseInt(words[0], "MB", words[1]); }},
      {{"device", "handheld/desktop", "the kind of device (default handheld)", kBefore},
       [](Driver& driver, const Words& words) {
         if (words[1] == "handheld") {
           driver.device_.kind = engine::DeviceKind::Handheld;
         } else if (words[1] == "desktop") {
           driver.device_.kind = engine::DeviceKind::Desktop;
         } else {
           throw ScriptError("device: expected handheld or desktop, not \"" + words[1] + "\"");
         }
       }},
      {{"host", "none | desktop | sim", "the host: none, the desktop's (grants every video) or sim (the default)", kBefore},
       [](Driver& driver, const Words& words) { driver.SetHost(words); }},
      {{"video-ready", "0 | 1", "whether the sim host has a rewarded video ready (default 0)", kAlways},
       [](Driver& driver, const Words& words) { driver.SetReadiness(words); }},
      {{"interstitial-ready", "0 | 1", "whether the sim host has an interstitial ready (default 0)", kAlways},
       [](Driver& driver, const Words& words) { driver.SetReadiness(words); }},
      {{"start", "", "run the loading scene until the game scene has built its first level", kBefore},
       [](Driver& driver, const Words&) { driver.Start(false); }},
      {{"start-loading", "", "start the game and stop at the loading scene, for the script to step", kBefore},
       [](Driver& driver, const Words&) { driver.Start(true); }},
      {{"wait", "SECONDS", "run frames of 1/60 s for SECONDS (at least one frame for any time above 0)", kAfter},
       [](Driver& driver, const Words& words) { driver.RunSeconds(words[0], ParseSeconds(words[0], words[1])); }},
      {{"wait-until", "/json/pointer VALUE… [TIMEOUT]",
        "run frames until that value of the dump is VALUE, at most TIMEOUT s (10)", kAfter},
       [](Driver& driver, const Words& words) { driver.WaitUntil(words); }},
      {{"frames", "N", "run N frames of 1/60 s", kAfter},
       [](Driver& driver, const Words& words) {
         const int frames = ParseInt(words[0], "N", words[1]);
         if (frames < 0) throw ScriptError("frames: N must be 0 or more");
         driver.RunFrames(words[0], frames);
       }},
      {{"swipe", "ROW COL DIR [PIXELS]",
        "swipe the tile at ROW, COL right/left/up/down, PIXELS long (60), pressed where locate says", kAfter},
       [](Driver& driver, const Words& words) { driver.Swipe(words); }},
      {{"drag", "X0 Y0 X1 Y1 FRAMES", "press at pixel X0, Y0, move to X1, Y1 over FRAMES frames and let go", kAfter},
       [](Driver& driver, const Words& words) { driver.Drag(words); }},
      {{"pointer", "down/move/up X Y", "one raw pointer sample at pixel X, Y from the bottom-left, then a frame", kAfter},
       [](Driver& driver, const Words& words) { driver.Pointer(words); }},
      {{"tap", "", "press and release at the centre of the screen, then one frame", kAfter},
       [](Driver& driver, const Words&) { driver.Tap(); }},
      {{"click", "NAME", "press and release on the active control named NAME, then one frame", kAfter},
       [](Driver& driver, const Words& words) { driver.Click(words[1]); }},
      {{"back", "", "the back key, in the next frame", kAfter},
       [](Driver&, const Words&) { engine::Input::Current().KeyDown(engine::Key::Escape); }},
      {{"key", "NAME", "a key in the next frame: left/right/up/down/space/enter/tab/escape/r/z, shift+ or ctrl+ before it",
        kAfter},
       [](Driver&, const Words& words) {
         const engine::KeyPress press = ParseKey(words[1]);
         engine::Input::Current().KeyDown(press.key, press.modifiers);
       }},
      {{"undo", "", "the board's undo, at once", kAfter},
       [](Driver& driver, const Words& words) { driver.UndoOrRetry(words[0]); }},
      {{"retry", "", "the board's retry, at once", kAfter},
       [](Driver& driver, const Words& words) { driver.UndoOrRetry(words[0]); }},
      {{"callback", "NAME [TEXT…]", "hand the game the host callback NAME before the next frame", kAlways},
       [](Driver& driver, const Words& words) { driver.QueueCallback(words); }},
      {{"video", "PURPOSE", "what a rewarded-video control does: 0 skip, 1 multiply, 2 coins, 3 unlock", kAfter},
       [](Driver& driver, const Words& words) { driver.RequestVideo(words); }},
      {{"gift", "TYPE", "the gift popup presents item type TYPE, as a draw has it do", kAfter},
       [](Driver& driver, const Words& words) { driver.PresentGift(words); }},
      {{"screenshot", "FILE", "in a window: draw one more frame and write it to FILE as a PNG", kAfter},
       [](Driver& driver, const Words& words) { driver.Screenshot(words); }},
      {{"play", "SECONDS", "in a window: leave the game to the program's own loop for SECONDS", kAfter},
       [](Driver& driver, const Words& words) { driver.Play(words); }},
      {{"locate", "ROW COL [DIR] | NAME",
        "print where a swipe toward DIR (or a press) acts on the tile, or click presses the control, as JSON",
        kAfter},
       [](Driver& driver, const Words& words) { driver.Locate(words); }},
      {{"solve", "", "print a winning line from the board as it stands, or null", kAfter},
       [](Driver& driver, const Words&) { driver.Solve(); }},
      {{"dump", "", "print the game's state as one line of JSON", kAlways},
       [](Driver& driver, const Words&) { driver.Dump(); }},
      {{"expect", "/json/pointer VALUE…", "stop the script unless that value of the dump is the JSON VALUE", kAlways},
       [](Driver& driver, const Words& words) { driver.Expect(words); }},
      {{"include", "FILE…", "carry out the script FILE here (a relative FILE lies beside this script)", kAlways},
       [](Driver& driver, const Words& words) { driver.Include(words); }},
      {{"help", "", "list the commands", kAlways}, [](Driver& driver, const Words&) { driver.out_ << Help(); }},
      {{"quit", "", "stop the script here", kAlways}, [](Driver& driver, const Words&) { driver.quit_ = true; }},
  };
  return table;
}

std::vector<CommandUsage> Driver::Commands() {
  std::vector<CommandUsage> usages;
  for (const Command& command : Table()) usages.push_back(command.usage);
  return usages;
}

std::string Driver::Help() {
  const auto spelled = [](const CommandUsage& usage) {
    return std::string(usage.name) + (usage.arguments.empty() ? "" : " ") + std::string(usage.arguments);
  };
  // Columns in characters, "…" being one.
  const auto width = [](const std::string& text) {
    // Continuation bytes in UTF-8 have the form 10xxxxxx and are left out of the count. "…" is E2
    // 80 A6: under the mask the first byte gives C0 and counts, the other two give 80 and do not,
    // so it is one column wide.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char byte) { return (byte & 0xC0) != 0x80; }));
  };
  std::size_t column = 0;
  for (const Command& command : Table()) column = std::max(column, width(spelled(command.usage)));
  std::string help =
      "The scripted driver's commands, one a line; a word beginning with # starts a comment.\n";
  for (const Command& command : Table()) {
    const std::string usage = spelled(command.usage);
    const char* time = command.usage.time == CommandTime::BeforeStart  ? "before start"
                       : command.usage.time == CommandTime::AfterStart ? "after start "
                                                                        : "any time    ";
    // column is the width of the widest usage, so the padding is at least 2 blanks and the
    // unsigned difference cannot wrap.
    help += "  " + usage + std::string(column + 2 - width(usage), ' ') + time + "  " + std::string(command.usage.meaning) +
            "\n";
  }
  return help;
}

// The usage error of a command, for a body that finds a wrong word after the word count has
// passed. The name must be one of the table's, because the search result is used as it is.
std::string Driver::Expected(std::string_view name) {
  const std::vector<Command>& table = Table();
  return UsageError(std::find_if(table.begin(), table.end(), [name](const Command& command) {
                      return command.usage.name == name;
                    })->usage);
}

// The checks run before the body so that it can rely on them: a known name, a fitting number of
// words, then the right time. The bodies index `words` directly and depend on the second check.
// `words` must hold at least the name, which RunLines ensures by skipping empty lines.
void Driver::Execute(const std::vector<std::string>& words) {
  const std::vector<Command>& table = Table();
  const auto command = std::find_if(table.begin(), table.end(), [&words](const Command& known) {
    return known.usage.name == words[0];
  });
  if (command == table.end()) throw ScriptError("unknown command \"" + words[0] + "\" (\"help\" lists them)");
  if (!FitsUsage(command->usage, words.size() - 1)) throw ScriptError(UsageError(command->usage));
  if (command->usage.time == CommandTime::BeforeStart && started()) {
    throw ScriptError(words[0] + ": the game has already started");
  }
  if (command->usage.time == CommandTime::AfterStart) RunningEngine(words[0]);
  command->run(*this, words);
}

void Driver::SetStore(const std::vector<std::string>& words) {
  if (words.size() == 2 && words[1] == "memory") {
    store_ = std::make_shared<engine::MemoryStore>();
  } else if (words.size() == 3 && words[1] == "file") {
#ifdef __EMSCRIPTEN__
    throw ScriptError("store file: the web build keeps progress in the browser's storage, not in files");
#else
    store_ = engine::SqliteStore::Open(words[2]);
#endif
  } else {
    throw ScriptError(Expected("store"));
  }
}

// Writes go straight to the current store, so a `store` command that comes after `set` leaves the
// value behind in the old one.
void Driver::SetValue(const std::vector<std::string>& words) {
  // A value may hold blanks: everything after the key, as written, single blanks between words.
  const std::string value = JoinWords(words, 2, words.size());
  if (const std::optional<int> number = TryParseInt(value)) {
    store_->SetInt(words[1], *number);
  } else {
    store_->SetString(words[1], value);
  }
}

void Driver::SetHost(const std::vector<std::string>& words) {
  if (words[1] != "none" && words[1] != "desktop" && words[1] != "sim") throw ScriptError(Expected("host"));
  // Both pointers are cleared first, so at most one host is set afterwards, and `none` leaves
  // neither: Start then hands the game a null host. A fresh sim host starts without the old one's
  // record but takes over the readiness kept in the driver.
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
  if (words[1] != "0" && words[1] != "1") throw ScriptError(Expected(words[0]));
  (words[0] == "video-ready" ? videoReady_ : interstitialReady_) = words[1] == "1";
  // The flags live in the driver as well as in the sim host, so `video-ready 1` is kept while
  // there is no sim host and reaches one that `host sim` makes later.
  if (host_) {
    host_->videoReady = videoReady_;
    host_->interstitialReady = interstitialReady_;
  }
}

void Driver::QueueCallback(const std::vector<std::string>& words) {
  if (!IsHostCallback(words[1])) {
    std::string known;
    for (const std::string_view name : HostCallbackNames()) known += (known.empty() ? "" : ", ") + std::string(name);
    throw ScriptError("callback: the game knows no host callback \"" + words[1] + "\" (" + known + ")");
  }
  // Held until DeliverCallbacks runs ahead of the next frame, so a callback given before `start`
  // waits for the first frame the game runs.
  callbacks_.emplace_back(words[1], JoinWords(words, 2, words.size()));
}

void Driver::RequestVideo(const std::vector<std::string>& words) {
  const std::optional<VideoPurpose> purpose = VideoPurposeOfNumber(ParseInt("video", "PURPOSE", words[1]));
  if (!purpose) throw ScriptError("video: PURPOSE is 0 (skip), 1 (multiply), 2 (coins) or 3 (unlock)");
  engine::Component* screen = screens::VideoScreen(*purpose);
  if (screen == nullptr) throw ScriptError("video: the game scene has no screen manager");
  screens::RequestVideo(*purpose, *screen);
}

void Driver::PresentGift(const std::vector<std::string>& words) {
  const int type = ParseInt("gift", "TYPE", words[1]);
  if (type < 0 || type >= kItemTypeCount) {
    throw ScriptError("gift: TYPE is an item type, 0 to " + std::to_string(kItemTypeCount - 1));
  }
  UIManager* screens = UIManager::Instance();
  if (screens == nullptr) throw ScriptError("gift: the game scene has no screen manager");
  screens->Gift(type);
}

void Driver::PressAndRelease(const std::string& command, engine::Vector2 point) {
  engine::Input& input = engine::Input::Current();
  // Press and release are both fed in before the one frame, so the game gets them together, as a
  // very quick tap.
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
  const std::optional<std::vector<BoardMove>> line = board->WinningLine();
  // null and an empty array differ: null means that WinningLine gave no line, while [] would be a
  // line of no moves.
  nlohmann::json moves = nullptr;
  if (line) {
    moves = nlohmann::json::array();
    for (const BoardMove move : *line) {
      // Cells are numbered row by row. If kColumns were 5, cell 13 would be row 2 (13 / 5) and
      // column 3 (13 % 5).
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
  if (window_ == nullptr) throw ScriptError("screenshot: the headless game draws nothing; play the script in a window");
  // The window draws its frame here without passing through RunFrames, so the queued callbacks
  // have to be delivered by hand first. Play does the same for its stretch of real time.
  DeliverCallbacks();
  if (!window_->Screenshot(words[1])) throw ScriptError("screenshot: cannot write " + words[1]);
}

void Driver::Play(const std::vector<std::string>& words) {
  const double seconds = ParseSeconds("play", words[1]);
  if (window_ == nullptr) throw ScriptError("play: the headless game has no real clock; use wait, or play the script in a window");
  DeliverCallbacks();
  window_->Play(seconds);
}

// Hands over what the `callback` commands queued, in their order, then lets the driver's own
// desktop host do its work between frames. The loop relies on nothing being added to callbacks_
// meanwhile, which holds while QueueCallback, run from the script, is what fills it.
void Driver::DeliverCallbacks() {
  for (const auto& [name, text] : callbacks_) DeliverHostCallback(name, text);
  callbacks_.clear();
  if (desktopHost_) desktopHost_->BetweenFrames(DeliverHostCallback);
}

void Driver::Start(bool stopAtLoading) {
  // device_ is handed over here, once, which is why `screen`, `gpu` and `device` are refused after
  // the start.
  app_ = std::make_unique<engine::HeadlessApp>(device_);
  engine::Engine& engine = app_->engine();
  HearEngine(engine);
  StartGame(engine, store_, desktopHost_ ? std::shared_ptr<Host>(desktopHost_) : std::shared_ptr<Host>(host_));
  if (stopAtLoading) return;
  if (!RunUntilGameStarts([this] { RunFrames("start", 1); })) throw ScriptError("start: the game scene built no level");
}

void Driver::Swipe(const std::vector<std::string>& words) {
  const Direction direction = ParseDirection("swipe", words[3]);
  // `words` counts the command too, so 5 words mean that PIXELS was given. 0 is accepted and gives
  // a press and release on one spot.
  const double pixels = words.size() == 5 ? ParseNumber("swipe", "PIXELS", words[4]) : kSwipePixels;
  if (pixels < 0.0) throw ScriptError("swipe: PIXELS must be 0 or more");
  RunningEngine("swipe");
  const engine::Vector2 press =
      LocateTile("swipe", ParseInt("swipe", "ROW", words[1]), ParseInt("swipe", "COL", words[2]), direction);
  DragAlong("swipe", press, press + BoardInput::ScreenToward(direction) * static_cast<float>(pixels), kSwipeSteps);
}

void Driver::Drag(const std::vector<std::string>& words) {
  const auto number = [&words](std::size_t index, const char* name) {
    return static_cast<float>(ParseNumber("drag", name, words[index]));
  };
  const engine::Vector2 from{number(1, "X0"), number(2, "Y0")};
  const engine::Vector2 to{number(3, "X1"), number(4, "Y1")};
  const int frames = ParseInt("drag", "FRAMES", words[5]);
  // FRAMES counts the moves. DragAlong adds a frame for the press and one for the release, so
  // `drag 0 0 100 0 4` runs 6 frames.
  if (frames < 1) throw ScriptError("drag: FRAMES must be 1 or more");
  DragAlong("drag", from, to, frames);
}

// Gives each sample a frame of its own, so the game sees the pointer travel rather than jump. From
// (0, 0) to (100, 0) in 4 steps the moves land at x = 25, 50, 75 and 100. The release repeats the
// last point, so lifting adds no movement.
void Driver::DragAlong(const std::string& command, engine::Vector2 from, engine::Vector2 to, int steps) {
  engine::Input& input = engine::Input::Current();
  input.PointerDown(from.x, from.y);
  RunFrames(command, 1);
  engine::Vector2 at = from;
  for (int move = 1; move <= steps; ++move) {
    // Worked out from the start point each time rather than added up, so rounding errors do not
    // pile up.
    at = from + (to - from) * (static_cast<float>(move) / static_cast<float>(steps));
    input.PointerMove(at.x, at.y);
    RunFrames(command, 1);
  }
  input.PointerUp(at.x, at.y);
  RunFrames(command, 1);
}

void Driver::Pointer(const std::vector<std::string>& words) {
  const auto x = static_cast<float>(ParseNumber("pointer", "X", words[2]));
  const auto y = static_cast<float>(ParseNumber("pointer", "Y", words[3]));
  // Nothing is released on its own: after a `down` the script may wait, move or dump over several
  // commands before it sends the `up`, which lets it look at the game in the middle of a gesture.
  FeedPointer(engine::Input::Current(), words[1], x, y);
  RunFrames("pointer", 1);
}

void Driver::UndoOrRetry(const std::string& command) {
  RunningEngine(command);
  GameManager* board = GameManager::Instance();
  if (board == nullptr) throw ScriptError(command + ": the game scene has no board");
  // The command table routes just `undo` and `retry` here, so the other case is retry. Neither
  // runs a frame; what follows from them over time needs a later command that steps the game.
  if (command == "undo") {
    board->UnDo(false);
  } else {
    board->Retry();
  }
}

// The common path for stepping the game. Callbacks go out once, before the first of the frames,
// and 0 frames leaves them queued. The headless app runs the batch itself; a window is stepped
// frame by frame so that the loop ends as soon as it has finished.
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

// Picks the engine of the headless app or of the window, and refuses a command that comes before
// either is there. Several callers use it just for that refusal, before they touch the input or
// the board.
engine::Engine& Driver::RunningEngine(const std::string& command) {
  if (app_) return app_->engine();
  if (window_ != nullptr) return window_->engine();
  throw ScriptError(command + ": the game has not started; use \"start\" first");
}

void Driver::Dump() {
  // Stored texts may hold any bytes: what is not UTF-8 is shown as U+FFFD rather than refused.
  out_ << DumpState(Sources()).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
}

// Borrowed pointers, put together anew for a dump because `store`, `host` and `start` replace what
// they point to. The engine is null before the start, and the host is null unless it is the sim
// one, so DumpState has to handle both.
DumpSources Driver::Sources() const {
  engine::Engine* engine = app_ ? &app_->engine() : window_ != nullptr ? &window_->engine() : nullptr;
  return {engine, store_.get(), host_.get(), sounds_.get(), &events_};
}

void Driver::Expect(const std::vector<std::string>& words) {
  const nlohmann::json expected = ParseDumpValue("expect", JoinWords(words, 2, words.size()));
  const nlohmann::json::json_pointer pointer = ParseDumpPointer("expect", words[1]);
  const nlohmann::json dump = DumpState(Sources());
  const DumpLookup found = LookUp(dump, pointer);
  if (found.value == nullptr) throw ScriptError("expect: " + NamesNothing(words[1], found));
  // JSON numbers compare by value, so an expected 1 matches a 1.0 in the dump, but the text "1"
  // does not match the number 1.
  if (*found.value != expected) {
    throw ScriptError("expect: " + words[1] + " is " + Shown(*found.value) + ", not " + Shown(expected));
  }
}

void Driver::WaitUntil(const std::vector<std::string>& words) {
  const nlohmann::json::json_pointer pointer = ParseDumpPointer("wait-until", words[1]);
  // The value may hold blanks; a last word that completes no JSON value with the words before it
  // is the time limit.
  double timeout = kUntilSeconds;
  // First the remaining words are tried together as one value, then without the last. `/a [1, 2]`
  // is one array and keeps the 10 s; in `/a 3 20` the text "3 20" is no JSON, so 3 is the value
  // and 20 the timeout.
  nlohmann::json wanted = nlohmann::json::parse(JoinWords(words, 2, words.size()), nullptr, false);
  if (wanted.is_discarded() && words.size() > 3) {
    wanted = nlohmann::json::parse(JoinWords(words, 2, words.size() - 1), nullptr, false);
    if (!wanted.is_discarded()) timeout = ParseTimeout("wait-until", words.back());
  }
  if (wanted.is_discarded()) ParseDumpValue("wait-until", JoinWords(words, 2, words.size()));  // says it is none
  // The limit is counted in frames of the game's clock, not in real time, so it does not depend on
  // the machine's speed: 10 s at 1/60 s a frame is 600 frames.
  const int most = engine::HeadlessApp::FramesFor(timeout);
  // The whole dump each frame: it is what `expect` reads, and it costs less than a millisecond.
  for (int frame = 0;; ++frame) {
    const nlohmann::json dump = DumpState(Sources());
    const DumpLookup found = LookUp(dump, pointer);
    // Tested before a frame is run: a value that is there already costs no frame, and a limit of N
    // frames gives N + 1 looks. The match also comes ahead of the test for the game's end, so a
    // value reached in the last frame still counts.
    if (found.value != nullptr && *found.value == wanted) return;
    if (found.never) throw ScriptError("wait-until: " + NamesNothing(words[1], found));
    const bool stopped = RunningEngine("wait-until").quitRequested() || (window_ != nullptr && window_->finished());
    if (frame == most || stopped) {
      std::ostringstream waited;
      waited << frame * engine::HeadlessApp::kFrameSeconds;
      throw ScriptError("wait-until " + words[1] + ": still " + (found.value != nullptr ? Shown(*found.value) : "nothing") +
                        " after " + waited.str() + " s (waiting for " + Shown(wanted) +
                        (found.reason.empty() ? "" : "; " + found.reason) + (stopped ? "; the game has quit" : "") + ")");
    }
    RunFrames("wait-until", 1);
  }
}

}  // namespace flipcase
