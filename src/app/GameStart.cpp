/*
 * Takes the game from a bare engine to its first built level. The two StartGame forms differ only
 * in the preparation they give the game scene: one runs the content parts as steps on the engine's
 * own registry, the other polls a BackgroundContent and absorbs its finished registry. Both end in
 * StartWithPreparation, which sets up scenes, store and host and then loads the loading scene. The
 * rest happens as the caller runs frames, which RunUntilGameStarts does up to a limit.
 */
#include "GameStart.h"

#include <algorithm>
#include <vector>

#include "board/GameManager.h"
#include "content/Content.h"
#include "content/GameScene.h"
#include "content/LoadingScreen.h"
#include "data/GameData.h"
#include "host/Platform.h"

namespace flipcase {

namespace {

// What the content thread's fraction stays below until its registry can be taken.
constexpr float kAlmostDone = 0.99f;
// How many frames the loading scene may take before a start gives up on the game: a minute.
constexpr long kLongestStartFrames = 60 * 60;

void StartWithPreparation(engine::Engine& engine, engine::ScenePreparation preparation,
                          std::shared_ptr<engine::KeyValueStore> store, std::shared_ptr<Host> host) {
  engine::SceneDefinition game = GameSceneDefinition();
  game.preparation = std::move(preparation);
  engine.scenes().Register(LoadingSceneDefinition());
  engine.scenes().Register(std::move(game));
  GameData::Instance().SetStore(std::move(store));
  Platform::SetHost(std::move(host));
  // Comes last, so that both scenes are registered and the store and host are set when the loading
  // scene begins.
  engine.scenes().LoadNow(kLoadingSceneBuildIndex);
}

}  // namespace

BackgroundContent::BackgroundContent() {
  std::vector<ContentPart> parts = ContentParts();
  partCount_ = static_cast<int>(parts.size());
  // launch::async forces a thread: a deferred task would never show as ready. The task counts
  // through `this`, so the object must outlive it.
  made_ = std::async(std::launch::async, [this, parts = std::move(parts)] {
    engine::Resources made;
    for (const ContentPart& part : parts) {
      part(made);
      ++partsDone_;
    }
    return made;
  });
}

BackgroundContent::~BackgroundContent() {
  // After Take the future is no longer valid and there is nothing to wait for.
  if (made_.valid()) made_.wait();
}

float BackgroundContent::fractionDone() const {
  if (ready()) return 1.0f;
  // With 4 parts, 3 done give 0.75; 4 done give 0.99 until the task has returned its registry. The
  // max keeps an empty list from dividing by zero.
  return std::min(kAlmostDone, static_cast<float>(partsDone_.load()) / static_cast<float>(std::max(1, partCount_)));
}

bool BackgroundContent::ready() const {
  return made_.valid() && made_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// Works once: get() empties the future, so ready() is false afterwards. An exception thrown by a
// part comes out here.
engine::Resources BackgroundContent::Take() { return made_.get(); }

void StartGame(engine::Engine& engine, std::shared_ptr<engine::KeyValueStore> store, std::shared_ptr<Host> host) {
  std::vector<std::function<void()>> steps;
  for (ContentPart& part : ContentParts()) {
    steps.push_back([&engine, part = std::move(part)] { part(engine.resources()); });
  }
  StartWithPreparation(engine, engine::PrepareInSteps(std::move(steps)), std::move(store), std::move(host));
}

void StartGame(engine::Engine& engine, std::shared_ptr<BackgroundContent> content,
               std::shared_ptr<engine::KeyValueStore> store, std::shared_ptr<Host> host) {
  auto preparation = [&engine, content = std::move(content)]() -> float {
    if (!content->ready()) return content->fractionDone();
    engine.resources().Absorb(content->Take());
    return 1.0f;
  };
  StartWithPreparation(engine, std::move(preparation), std::move(store), std::move(host));
}

bool GameHasStarted() {
  const GameManager* board = GameManager::Instance();
  return board != nullptr && !board->level().touchAreaList.empty();
}

bool RunUntilGameStarts(const std::function<void()>& frame, const std::function<bool()>& stopped) {
  for (long frames = 0; !GameHasStarted(); ++frames) {
    // The loop tests for the start first, so a game that starts on frame 3600 still counts.
    if (frames == kLongestStartFrames || (stopped && stopped())) return false;
    frame();
  }
  return true;
}

}  // namespace flipcase
