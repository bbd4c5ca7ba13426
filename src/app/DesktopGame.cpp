#include "DesktopGame.h"

#include <fstream>
#include <future>
#include <iostream>
#include <limits>

#include "GameStart.h"
#include "Driver.h"
#include "content/LoadingScreen.h"
#include "content/sprites/Logo.h"
#include "host/DesktopHost.h"
#include "host/HostCallbacks.h"
#include "host/WindowedSimHost.h"
#include "presentation/ReducedMotion.h"
#include "engine/app/DesktopApp.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"

namespace flipcase {

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

std::filesystem::path ProgressFile(const DesktopOptions& options) {
  if (!options.dataDir.empty()) return options.dataDir / "progress.db";
  return engine::DefaultProgressPath();
}

std::shared_ptr<engine::KeyValueStore> OpenStore(const std::filesystem::path& file) {
  if (file.empty()) {
    engine::Log::Warning("progress: there is no home folder; progress is kept only until the game ends");
    return std::make_shared<engine::MemoryStore>();
  }
  return engine::SqliteStore::Open(file);
}

// The host the options ask for, and for the sim host its record of calls and readiness, which the
// driver of a play script reads.
struct ChosenHost {
  std::shared_ptr<QueuedHost> host;
  std::shared_ptr<SimHost> record;
};

ChosenHost MakeHost(const DesktopOptions& options, const std::filesystem::path& progress) {
  switch (options.host) {
    case DesktopHostKind::None:
      return {};
    case DesktopHostKind::Desktop:
      return {std::make_shared<DesktopHost>(options.analytics), nullptr};
    case DesktopHostKind::Sim: {
      std::filesystem::path analytics = options.analytics;
      if (analytics.empty() && !progress.empty()) analytics = progress.parent_path() / "analytics.jsonl";
      auto sim = std::make_shared<WindowedSimHost>(analytics);
      return {sim, std::shared_ptr<SimHost>(sim, &sim->sim())};
    }
  }
  return {};
}

// Renders the fixed frames, the last one into the screenshot when one is asked for.
int RenderFrames(engine::DesktopApp& app, const DesktopOptions& options) {
  for (int frame = 1; frame <= options.frames && !app.finished(); ++frame) {
    const bool last = frame == options.frames;
    if (!app.RunFixedFrame(kFrameSeconds, last ? options.screenshot : std::filesystem::path())) return 1;
  }
  return 0;
}

// The window as the driver steps it for a play script.
class PlayWindow final : public DriverWindow {
 public:
  explicit PlayWindow(engine::DesktopApp& app) : app_(app) {}
  engine::Engine& engine() override { return app_.engine(); }
  void RunFrame() override { app_.RunFixedFrame(kFrameSeconds); }
  bool Screenshot(const std::string& file) override { return app_.RunFixedFrame(kFrameSeconds, file); }
  void Play(double seconds) override { app_.RunFor(seconds); }
  bool finished() const override { return app_.finished(); }

 private:
  engine::DesktopApp& app_;
};

int Play(engine::DesktopApp& app, const DesktopOptions& options, std::shared_ptr<engine::KeyValueStore> store,
         std::shared_ptr<SimHost> simRecord) {
  if (!options.script.empty()) {
    std::ifstream script(options.script);
    if (!script) {
      std::cerr << "flipcase: cannot read the play script " << options.script.string() << std::endl;
      return 1;
    }
    // A play script begins where a player's first touch could: on the game's first level.
    if (!RunUntilGameStarts([&app] { app.RunFixedFrame(kFrameSeconds); }, [&app] { return app.finished(); })) {
      if (app.finished()) return 0;
      std::cerr << "flipcase: the game scene did not start" << std::endl;
      return 1;
    }
    PlayWindow window(app);
    Driver driver(std::cout, window, std::move(store), std::move(simRecord));
    return driver.Run(script, std::cerr, options.script);
  }
  if (options.frames > 0) return RenderFrames(app, options);
  app.Run();
  return 0;
}

}  // namespace

int RunDesktop(const DesktopOptions& options) {
  // The terminal hears what went wrong; the rest stays in the log (the tests read it), unless asked.
  engine::Log::SetEcho(engine::Log::ToStandardError(options.verbose ? engine::LogLevel::Info : engine::LogLevel::Warning));
  if (options.seed) engine::Random::Seed(*options.seed);
  // The content (synthesised sounds, painted atlases, models) is made while the window opens and
  // the loading scene shows.
  auto content = std::make_shared<BackgroundContent>();
  // So is the window's icon, at the sizes window managers ask for most.
  std::future<std::vector<engine::Picture>> icon = std::async(std::launch::async, [] {
    std::vector<engine::Picture> sizes;
    for (const int size : {16, 32, 48, 64, 128}) sizes.push_back(PaintAppIcon(size));
    return sizes;
  });
  engine::DesktopApp::Settings settings;
  settings.width = options.width;
  settings.height = options.height;
  settings.minimumWidth = kMinimumWindowWidth;
  settings.minimumHeight = kMinimumWindowHeight;
  settings.fontFile = FLIPCASE_FONT_FILE;
  // Runs without a player stay silent.
  settings.sound = options.frames == 0 && options.script.empty();
  settings.cover = kLoadingColor;
  std::string problem;
  std::unique_ptr<engine::DesktopApp> app = engine::DesktopApp::Open(settings, problem);
  if (!app) {
    std::cerr << "flipcase: cannot open a window: " << problem << std::endl;
    return 1;
  }
  app->SetIcon(icon.get());
  if (options.reducedMotion) ReducedMotion::AskForThisRun();
  const std::filesystem::path progress = ProgressFile(options);
  const ChosenHost chosen = MakeHost(options, progress);
  if (const std::shared_ptr<QueuedHost> host = chosen.host) {
    app->SetBetweenFrames([host] { host->BetweenFrames(DeliverHostCallback); });
    app->SetWakeTimer([host] { return host->SecondsUntilNeeded(); });
  }
  const std::shared_ptr<engine::KeyValueStore> store = OpenStore(progress);
  StartGame(app->engine(), content, store, chosen.host);
  return Play(*app, options, store, chosen.record);
}

}  // namespace flipcase
