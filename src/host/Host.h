// The host application as the game sees it: named methods called with a few arguments (ads, rating,
// vibration, analytics, the host's loading screen). The implementations (none, sim, web) and the
// callbacks back into the game belong to the host bridge; this is the one call they all answer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// One argument of a host method: a text, or a 64-bit integer (the vibration time).
using HostArgument = std::variant<std::int64_t, std::string>;

class Host {
 public:
  virtual ~Host() = default;
  // Calls the host method `method` ("flurryLogEventMap", …) synchronously, on the main loop.
  virtual void Call(std::string_view method, const std::vector<HostArgument>& arguments) = 0;
};

// A host method call as a host saw it.
struct HostCall {
  std::string method;
  std::vector<HostArgument> arguments;
  friend bool operator==(const HostCall&, const HostCall&) = default;
};

// A host that does nothing but record every call, in order (tests; the headless driver's sim host).
class RecordingHost final : public Host {
 public:
  void Call(std::string_view method, const std::vector<HostArgument>& arguments) override {
    calls_.push_back({std::string(method), arguments});
  }
  const std::vector<HostCall>& calls() const { return calls_; }

 private:
  std::vector<HostCall> calls_;
};
