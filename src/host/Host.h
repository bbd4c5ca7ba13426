// The host application as the game sees it: named methods called with a few arguments (ads, rating,
// vibration, analytics, the host's loading screen), some of which answer yes or no (is a video or
// an interstitial ready). The implementations (none, sim, web) and the callbacks back into the game
// belong to the host bridge.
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
  // Calls a host method without arguments that answers yes or no ("hasInterstitialAdsReady").
  virtual bool Ask(std::string_view method) = 0;
  // The host's text form, for diagnostic lines.
  virtual std::string Describe() const = 0;
};

// An argument as text, for log lines and files.
inline std::string HostArgumentText(const HostArgument& argument) {
  if (const auto* text = std::get_if<std::string>(&argument)) return *text;
  return std::to_string(std::get<std::int64_t>(argument));
}

// A host method call as a host saw it.
struct HostCall {
  std::string method;
  std::vector<HostArgument> arguments;
  friend bool operator==(const HostCall&, const HostCall&) = default;
};

// The development host: it records every call in order and answers the readiness questions from
// its settings; it shows nothing and calls back only when its user (a test, the driver's script)
// says so.
class SimHost final : public Host {
 public:
  void Call(std::string_view method, const std::vector<HostArgument>& arguments) override {
    calls_.push_back({std::string(method), arguments});
  }
  bool Ask(std::string_view method) override {
    calls_.push_back({std::string(method), {}});
    if (method == "hasInterstitialAdsReady") return interstitialReady;
    if (method == "internalIsVideoAdsReady") return videoReady;
    return false;
  }
  std::string Describe() const override { return "SimHost"; }
  const std::vector<HostCall>& calls() const { return calls_; }

  bool videoReady = false;
  bool interstitialReady = false;

 private:
  std::vector<HostCall> calls_;
};
