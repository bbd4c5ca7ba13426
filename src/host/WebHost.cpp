#include "host/WebHost.h"

#include <emscripten.h>

#include <nlohmann/json.hpp>

namespace {

WebHost* current = nullptr;  // the page's one host, which flipcaseCallback reaches

// clang-format off
EM_JS(void, InstallHostCallback, (), {
  globalThis.flipcaseCallback = (name, text) => {
    const namePointer = allocateUTF8(String(name));
    const textPointer = allocateUTF8(text === undefined || text === null ? "" : String(text));
    _flipcase_web_host_callback(namePointer, textPointer);
    _free(namePointer);
    _free(textPointer);
  };
});
// clang-format on

// Calls flipcaseHost[method](...arguments) if the page has it; what it returned, as a boolean.
// A host that throws is said on the console and counts as a no.
// clang-format off
EM_JS(int, CallPageHost, (const char* method, const char* arguments), {
  const name = UTF8ToString(method);
  if (name === "internalHideFakeLoading" && globalThis.flipcasePage) globalThis.flipcasePage.hideLoading();
  const host = globalThis.flipcaseHost;
  if (!host || typeof host[name] !== "function") return 0;
  try {
    return host[name](...JSON.parse(UTF8ToString(arguments))) ? 1 : 0;
  } catch (error) {
    console.error("flipcase: the page's host failed in " + name + ": " + error);
    return 0;
  }
});
// clang-format on

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void flipcase_web_host_callback(const char* name, const char* text) {
  if (current != nullptr) current->Receive(name, text);
}

WebHost::WebHost(std::function<void()> wake) : wake_(std::move(wake)) {
  current = this;
  InstallHostCallback();
}

WebHost::~WebHost() { current = nullptr; }

void WebHost::Call(std::string_view method, const std::vector<HostArgument>& arguments) {
  nlohmann::json list = nlohmann::json::array();
  for (const HostArgument& argument : arguments) {
    std::visit([&list](const auto& value) { list.push_back(value); }, argument);
  }
  const std::string text = list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  CallPageHost(std::string(method).c_str(), text.c_str());
}

bool WebHost::Ask(std::string_view method) { return CallPageHost(std::string(method).c_str(), "[]") != 0; }

void WebHost::Receive(std::string name, std::string text) {
  Queue(std::move(name), std::move(text));
  if (wake_) wake_();
}
