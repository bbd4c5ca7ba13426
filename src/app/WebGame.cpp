// The web build's page program: the game in the page's canvas on the web backend, its progress in
// the browser's storage and the embedding page as its host. The content is made across the
// loading scene's frames (the page has no threads), and the page's own loading screen stays until
// the game's loading scene asks the host to hide it. What the game announces goes to the page's
// live region for screen readers. The browser's `prefers-reduced-motion` is what the system
// prefers (ReducedMotion), at start and at every change. For tests the page gets
// `window.flipcaseDump()`, the scripted driver's dump of the running game as a JSON text.
#include <emscripten.h>

#include <iostream>
#include <memory>
#include <string>

#include "Dump.h"
#include "GameStart.h"
#include "Locate.h"
#include "Script.h"
#include "content/Content.h"
#include "engine/app/WebApp.h"
#include "engine/core/Log.h"
#include "engine/store/BrowserStore.h"
#include "engine/store/LocalStorage.h"
#include "host/HostCallbacks.h"
#include "host/WebHost.h"
#include "presentation/Announcer.h"
#include "presentation/ReducedMotion.h"

namespace {

// Where the bundle's file system holds the interface font.
constexpr const char* kFontFile = "/fonts/interface.ttf";

// The running game, which lives as long as the page.
struct Page {
  std::unique_ptr<engine::WebApp> app;
  std::shared_ptr<engine::BrowserStore> store;
  std::shared_ptr<WebHost> host;
};
Page page;

// Tells the page what stopped the game, on its loading screen, and on the console.
// clang-format off
EM_JS(void, ShowProblem, (const char* text), {
  const problem = UTF8ToString(text);
  console.error("flipcase: " + problem);
  if (globalThis.flipcasePage) globalThis.flipcasePage.fail(problem);
});
// clang-format on

// The player quit: the page goes back to where the player came from, or says the game has ended.
// clang-format off
EM_JS(void, LeavePage, (), {
  if (globalThis.flipcasePage) globalThis.flipcasePage.quit();
});
// clang-format on

// A line of the log in the browser's console: 0 debug (information), 1 a warning, 2 an error.
// clang-format off
EM_JS(void, ToConsole, (int level, const char* text), {
  const line = UTF8ToString(text);
  if (level >= 2) console.error(line);
  else if (level === 1) console.warn(line);
  else console.debug(line);
});
// clang-format on

// What the game announces, for the page's live region.
// clang-format off
EM_JS(void, AnnounceOnPage, (const char* text), {
  if (globalThis.flipcasePage) globalThis.flipcasePage.announce(UTF8ToString(text));
});
// clang-format on

// The browser's preference for reduced motion, now and whenever the player changes it.
// clang-format off
EM_JS(void, ListenForReducedMotion, (), {
  if (!globalThis.matchMedia) return;
  const query = matchMedia("(prefers-reduced-motion: reduce)");
  _flipcase_web_reduced_motion(query.matches ? 1 : 0);
  query.addEventListener("change", (event) => _flipcase_web_reduced_motion(event.matches ? 1 : 0));
});
// clang-format on

// For tests of the real page: the dump, and where to touch a tile or a control as the driver's
// `locate` says it (in the canvas's backing pixels from the bottom-left; an object with `error`
// when there is no such thing).
// clang-format off
EM_JS(void, InstallTestHooks, (), {
  globalThis.flipcaseDump = () => UTF8ToString(_flipcase_web_dump());
  globalThis.flipcaseLocate = (what) => {
    const text = allocateUTF8(what);
    const answer = UTF8ToString(_flipcase_web_locate(text));
    _free(text);
    return JSON.parse(answer);
  };
});
// clang-format on

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void flipcase_web_reduced_motion(int reduce) {
  if (!page.app) return;
  ReducedMotion::SetSystemPreference(reduce != 0);
  // A hand drawn before the change is drawn again for it in the next frame.
  page.app->RequestFrame();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* flipcase_web_dump() {
  static std::string text;
  flipcase::DumpSources sources;
  sources.engine = page.app ? &page.app->engine() : nullptr;
  sources.store = page.store.get();
  text = flipcase::DumpState(sources).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return text.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* flipcase_web_locate(const char* what) {
  static std::string text;
  try {
    if (!page.app) throw flipcase::ScriptError("locate: the game has not started");
    const engine::Vector2 point = flipcase::Locate(page.app->engine(), "locate", flipcase::SplitScriptLine(what));
    text = nlohmann::json{{"x", point.x}, {"y", point.y}}.dump();
  } catch (const flipcase::ScriptError& error) {
    text = nlohmann::json{{"error", error.what()}}.dump();
  }
  return text.c_str();
}

int main() {
  // Into the browser's console: what went wrong as warnings and errors, the rest as debug lines,
  // which a console shows only when asked.
  engine::Log::SetEcho([](engine::LogLevel level, std::string_view text) {
    ToConsole(static_cast<int>(level), std::string(text).c_str());
  });
  if (const auto problem = FindTableProblem()) {
    ShowProblem(("cannot start: " + *problem).c_str());
    return 1;
  }
  engine::WebApp::Settings settings;
  settings.fontFile = kFontFile;
  std::string problem;
  page.app = engine::WebApp::Open(settings, problem);
  if (!page.app) {
    ShowProblem(("cannot start: " + problem).c_str());
    return 1;
  }
  page.host = std::make_shared<WebHost>([] { page.app->Wake(); });
  page.app->SetBetweenFrames([] { page.host->BetweenFrames(DeliverHostCallback); });
  page.app->SetWakeTimer([] { return page.host->SecondsUntilNeeded(); });
  page.app->SetOnQuit(LeavePage);
  page.store = engine::BrowserStore::Open(engine::OpenLocalStorage());
  Announcer::Listen([](const std::string& text) { AnnounceOnPage(text.c_str()); });
  ListenForReducedMotion();
  flipcase::StartGame(page.app->engine(), page.store, page.host);
  InstallTestHooks();
  page.app->Run();
  return 0;
}
