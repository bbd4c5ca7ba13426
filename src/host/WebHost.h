// The host of the web build: the page that embeds the game. Each host method goes to
// `window.flipcaseHost[method](...arguments)` when the page defines that function, and a readiness
// question answers what it returns (false where there is none); the page answers through the
// global `flipcaseCallback(name, text)`, whose callbacks wait in the queue until the next frame.
// `internalHideFakeLoading` also takes away the page's own loading screen, which is the page's.
// Without a `window.flipcaseHost` every request is skipped, as with no host.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/QueuedHost.h"

class WebHost final : public QueuedHost {
 public:
  // Installs `flipcaseCallback` on the page; `wake` asks the loop for a frame when one arrives.
  explicit WebHost(std::function<void()> wake);
  ~WebHost() override;
  WebHost(const WebHost&) = delete;
  WebHost& operator=(const WebHost&) = delete;

  void Call(std::string_view method, const std::vector<HostArgument>& arguments) override;
  bool Ask(std::string_view method) override;
  std::string Describe() const override { return "WebHost"; }

  // A callback from the page (through flipcaseCallback).
  void Receive(std::string name, std::string text);

 private:
  std::function<void()> wake_;
};
