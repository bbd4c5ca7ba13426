// The scripted driver: runs the game on the headless backend and carries out one command a line
// (settings before `start`, then time, input and `dump`), so that tests, tools and anyone at a
// terminal can play the game and see inside it. The desktop program's play scripts are the same
// commands carried out on a game already running in a window, which also takes `screenshot FILE`.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Script.h"
#include "host/DesktopHost.h"
#include "host/Host.h"
#include "engine/app/HeadlessApp.h"
#include "engine/app/RecordingAudioOutput.h"
#include "engine/core/Math.h"
#include "engine/store/KeyValueStore.h"

namespace flipcase {

struct DumpSources;

// A game already running in a window, which the driver steps on the fixed clock of 1/60 s frames,
// drawing every frame.
class DriverWindow {
 public:
  virtual ~DriverWindow() = default;
  virtual engine::Engine& engine() = 0;
  // Runs and draws one frame of 1/60 s.
  virtual void RunFrame() = 0;
  // Runs and draws one more frame and writes it to `file` as a PNG; false when it cannot be written.
  virtual bool Screenshot(const std::string& file) = 0;
  // Leaves the game to the program's own loop on the real clock for `seconds` of real time, as it
  // runs for a player: frames only when something changes, delayed calls on time.
  virtual void Play(double seconds) = 0;
  // Whether the window was closed or the game asked to quit.
  virtual bool finished() const = 0;
};

class Driver {
 public:
  explicit Driver(std::ostream& out);
  // Drives the game running in `window`, its progress in `store` and `host` its sim host's record
  // (empty for no host): settings and `start` are refused, as the game has started.
  Driver(std::ostream& out, DriverWindow& window, std::shared_ptr<engine::KeyValueStore> store,
         std::shared_ptr<SimHost> host);
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  // Runs every line of `script` until its end or `quit`; `file` is where the script was read from
  // (empty for standard input: then `include` reads files from the working directory). Returns the
  // exit status: 0, or 2 after printing "error: line N: <what>" to `errors` for the first bad line,
  // or "error: FILE:N (included from line M): <what>" for one in an included file.
  int Run(std::istream& script, std::ostream& errors, const std::filesystem::path& file = {});

  // Every command, in the order the help lists them.
  static std::vector<CommandUsage> Commands();
  // What the `help` command prints: each command's usage, when it may run and its meaning, a line
  // each.
  static std::string Help();

 private:
  struct Command;
  // The commands, each with its usage and its body: what the dispatcher and the help read.
  static const std::vector<Command>& Table();
  // The usage error of the command `name`, for a body that finds a word it does not take.
  static std::string Expected(std::string_view name);
  // A script being read: its name as the line that included it wrote it, where it is (empty for
  // standard input) and the number of the line read last.
  struct ScriptPlace {
    std::string name;
    std::filesystem::path file;
    int line = 0;
  };
  // Carries out every line of `script` until its end or `quit`; throws ScriptError at a bad line,
  // leaving `reading_` as it was there.
  void RunLines(std::istream& script, ScriptPlace place);
  // Where the bad line is: "line N" of the script, or "FILE:N (included from …, from line M)".
  std::string Where() const;
  // Carries out one command; throws ScriptError when it is bad.
  void Execute(const std::vector<std::string>& words);
  // Reads the lines of another script in place of this line.
  void Include(const std::vector<std::string>& words);

  void SetStore(const std::vector<std::string>& words);
  void SetValue(const std::vector<std::string>& words);
  void SetHost(const std::vector<std::string>& words);
  void SetReadiness(const std::vector<std::string>& words);
  void QueueCallback(const std::vector<std::string>& words);
  // What every rewarded-video control does: the not-ready popup, or the purpose and the request.
  void RequestVideo(const std::vector<std::string>& words);
  // The gift popup presents an item type, as the handbook's draw has it do (the type is not
  // unlocked by this: a draw stores its unlock before it calls the popup).
  void PresentGift(const std::vector<std::string>& words);
  // Starts the game at the loading scene and runs until the game scene has built its first level,
  // or, with `stopAtLoading`, stops at the loading scene for the script to step.
  void Start(bool stopAtLoading);
  // Input and moves, once the game runs.
  void Swipe(const std::vector<std::string>& words);
  // Press at X0 Y0, move to X1 Y1 in FRAMES equal steps, one a frame, and release.
  void Drag(const std::vector<std::string>& words);
  // Press at `from`, move to `to` in `steps` equal steps, one a frame, and release in the next.
  void DragAlong(const std::string& command, engine::Vector2 from, engine::Vector2 to, int steps);
  void Pointer(const std::vector<std::string>& words);
  // Presses and releases the primary pointer at a screen point, then runs one frame.
  void PressAndRelease(const std::string& command, engine::Vector2 point);
  void Click(const std::string& name);
  // The screen point of the active control named `name` (its centre), and of the tile at (row,
  // column) of the current level (the top of its stack), where click and swipe press.
  // Prints the screen point of a tile or a control as JSON.
  void Locate(const std::vector<std::string>& words);
  // Prints a winning line from the board as it stands, as a JSON array of {"row", "col",
  // "direction"}, or null when the board can no longer be won.
  void Solve();
  void Tap();
  void Screenshot(const std::vector<std::string>& words);
  void Play(const std::vector<std::string>& words);
  void UndoOrRetry(const std::string& command);
  void Dump();
  DumpSources Sources() const;
  // Checks one value of the dump, named by a JSON pointer, against the JSON text that follows.
  void Expect(const std::vector<std::string>& words);
  // Runs frames until that value of the dump equals the JSON text that follows, up to a time limit.
  void WaitUntil(const std::vector<std::string>& words);
  // Hears the sounds and the analytics events of the game on `engine`.
  void HearEngine(engine::Engine& engine);
  // The running game's engine; a ScriptError before `start`.
  engine::Engine& RunningEngine(const std::string& command);
  bool started() const { return app_ != nullptr || window_ != nullptr; }
  // Hands the queued host callbacks (the script's, then the desktop host's) to the game, as the
  // host does between frames.
  void DeliverCallbacks();
  void RunFrames(const std::string& command, int frames);
  void RunSeconds(const std::string& command, double seconds);

  std::ostream& out_;
  engine::DeviceInfo device_;
  std::shared_ptr<engine::KeyValueStore> store_;
  std::shared_ptr<SimHost> host_;  // empty for "host none" and "host desktop"
  std::shared_ptr<DesktopHost> desktopHost_;  // for "host desktop"
  bool videoReady_ = false;
  bool interstitialReady_ = false;
  std::vector<std::pair<std::string, std::string>> callbacks_;  // queued for the next frame
  std::shared_ptr<engine::RecordingAudioOutput::Heard> sounds_;  // what the game's sources played
  std::vector<std::vector<std::string>> events_;                // analytics triples logged, host or not
  std::unique_ptr<engine::HeadlessApp> app_;
  DriverWindow* window_ = nullptr;  // instead of app_, for play scripts
  bool quit_ = false;
  std::vector<ScriptPlace> reading_;  // the script, then each file included and being read
};

}  // namespace flipcase
