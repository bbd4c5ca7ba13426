// The driver's commands and its dump.
#include "Driver.h"

#include <cmath>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>

#include "Script.h"
#include "platform/core/Random.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/SqliteStore.h"

namespace flipcase {

namespace {

void ExpectWords(const std::vector<std::string>& words, std::size_t count, const char* usage) {
  if (words.size() != count) throw ScriptError(words[0] + ": expected \"" + usage + "\"");
}

nlohmann::json StoreJson(const platform::KeyValueStore& store) {
  nlohmann::json entries = nlohmann::json::object();
  for (const auto& [key, value] : store.Entries()) {
    std::visit([&entries, &key](const auto& held) { entries[key] = held; }, value);
  }
  return entries;
}

}  // namespace

Driver::Driver(std::ostream& out) : out_(out), store_(std::make_unique<platform::MemoryStore>()) {}

Driver::~Driver() = default;

int Driver::Run(std::istream& script, std::ostream& errors) {
  std::string line;
  for (int number = 1; !quit_ && std::getline(script, line); ++number) {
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
    platform::Random::Seed(static_cast<std::uint32_t>(ParseInt(command, "N", words[1])));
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
      device_.kind = platform::DeviceKind::Handheld;
    } else if (words[1] == "desktop") {
      device_.kind = platform::DeviceKind::Desktop;
    } else {
      throw ScriptError("device: expected handheld or desktop, not \"" + words[1] + "\"");
    }
  } else if (command == "start") {
    ExpectWords(words, 1, "start");
    Start();
  } else if (command == "wait") {
    ExpectWords(words, 2, "wait SECONDS");
    RunningApp(command).RunSeconds(ParseSeconds(command, words[1]));
  } else if (command == "frames") {
    ExpectWords(words, 2, "frames N");
    const int frames = ParseInt(command, "N", words[1]);
    if (frames < 0) throw ScriptError("frames: N must be 0 or more");
    RunningApp(command).RunFrames(frames);
  } else if (command == "dump") {
    ExpectWords(words, 1, "dump");
    Dump();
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
    store_ = std::make_unique<platform::MemoryStore>();
  } else if (words.size() == 3 && words[1] == "file") {
    store_ = platform::SqliteStore::Open(words[2]);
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

void Driver::Start() {
  if (app_) throw ScriptError("start: the game has already started");
  app_ = std::make_unique<platform::HeadlessApp>(device_);
}

platform::HeadlessApp& Driver::RunningApp(const std::string& command) {
  if (!app_) throw ScriptError(command + ": the game has not started; use \"start\" first");
  return *app_;
}

void Driver::RequireNotStarted(const std::string& command) const {
  if (app_) throw ScriptError(command + ": only before \"start\"");
}

void Driver::Dump() {
  nlohmann::json dump;
  // Rounded to the microsecond so that sums of 1/60 s read as the seconds a script waited.
  dump["time"] = app_ ? std::round(app_->engine().time().time() * 1e6) / 1e6 : 0.0;
  dump["scene"] = app_ ? app_->engine().scenes().activeName() : "";
  dump["quit"] = app_ && app_->engine().quitRequested();
  dump["store"] = StoreJson(*store_);
  out_ << dump.dump() << std::endl;
}

}  // namespace flipcase
