// The scripted driver: runs the game on the headless backend and carries out one command a line
// (settings before `start`, then time, input and `dump`), so that tests, tools and anyone at a
// terminal can play the game and see inside it.
#pragma once

#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/HeadlessApp.h"
#include "platform/store/KeyValueStore.h"

namespace flipcase {

class Driver {
 public:
  explicit Driver(std::ostream& out);
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  // Runs every line of `script` until its end or `quit`. Returns the exit status: 0, or 2 after
  // printing "error: line N: <what>" to `errors` for the first bad line.
  int Run(std::istream& script, std::ostream& errors);

 private:
  // Carries out one command; throws ScriptError when it is bad.
  void Execute(const std::vector<std::string>& words);

  void SetStore(const std::vector<std::string>& words);
  void SetValue(const std::vector<std::string>& words);
  void Start();
  void Dump();
  platform::HeadlessApp& RunningApp(const std::string& command);
  void RequireNotStarted(const std::string& command) const;

  std::ostream& out_;
  platform::DeviceInfo device_;
  std::unique_ptr<platform::KeyValueStore> store_;
  std::unique_ptr<platform::HeadlessApp> app_;
  bool quit_ = false;
};

}  // namespace flipcase
