/*
 * Keeps the registered scenes and swaps the active one. Load only queues a request and
 * LoadInBackground only adds to a list; FinishFrame does the work, first advancing preparations,
 * then activating the queued scene, then at most one ready background load. Each route, LoadNow
 * included, ends in Activate, which clears the old scene's objects before building the new ones.
 */
#include "engine/core/Scenes.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

ScenePreparation PrepareInSteps(std::vector<std::function<void()>> steps) {
  return [steps = std::move(steps), done = std::size_t{0}]() mutable {
    // With four steps, successive calls return 0.25, 0.5, 0.75 and 1; later calls run nothing and
    // stay at 1.
    if (done < steps.size()) steps[done++]();
    return steps.empty() ? 1.0f : static_cast<float>(done) / static_cast<float>(steps.size());
  };
}

void Scenes::Register(SceneDefinition scene) {
  // Name and build index both stay unique: a new scene can displace two old ones, one sharing its
  // name and another its index.
  std::erase_if(scenes_, [&](const SceneDefinition& known) {
    return known.name == scene.name || known.buildIndex == scene.buildIndex;
  });
  scenes_.push_back(std::move(scene));
}

const SceneDefinition* Scenes::Find(std::string_view name) const {
  const auto found = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.name == name; });
  if (found != scenes_.end()) return &*found;
  Log::Error("Scenes: no scene named \"" + std::string(name) + "\" is registered");
  return nullptr;
}

const SceneDefinition* Scenes::Find(int buildIndex) const {
  const auto found = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.buildIndex == buildIndex; });
  if (found != scenes_.end()) return &*found;
  Log::Error("Scenes: no scene has build index " + std::to_string(buildIndex));
  return nullptr;
}

void Scenes::Load(std::string_view name) {
  // Stores a copy, so registering scenes before the frame ends cannot disturb it. A second Load in
  // the same frame replaces the first.
  if (const SceneDefinition* scene = Find(name)) pendingLoad_ = *scene;
}

void Scenes::Load(int buildIndex) {
  if (const SceneDefinition* scene = Find(buildIndex)) pendingLoad_ = *scene;
}

void Scenes::LoadNow(int buildIndex) {
  // Activates a copy, because a builder that registers scenes would change the vector that Find
  // points into.
  if (const SceneDefinition* scene = Find(buildIndex)) Activate(SceneDefinition(*scene));
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(std::string_view name) { return StartBackgroundLoad(Find(name)); }

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(int buildIndex) { return StartBackgroundLoad(Find(buildIndex)); }

std::shared_ptr<SceneLoad> Scenes::StartBackgroundLoad(const SceneDefinition* scene) {
  if (scene == nullptr) return nullptr;
  backgroundLoads_.push_back(std::shared_ptr<SceneLoad>(new SceneLoad(*scene)));
  return backgroundLoads_.back();
}

bool Scenes::isLoading() const {
  // A load that is prepared but held back is the one kind of background load not counted.
  return pendingLoad_.has_value() || std::any_of(backgroundLoads_.begin(), backgroundLoads_.end(), [](const auto& load) {
           return !load->prepared_ || load->allowActivation_;
         });
}

void Scenes::FinishFrame() {
  for (const auto& load : backgroundLoads_) {
    if (load->prepared_) continue;
    const float done = load->scene_.preparation ? std::clamp(load->scene_.preparation(), 0.0f, 1.0f) : 1.0f;
    load->prepared_ = done >= 1.0f;
    // Scales the fraction into 0 to 0.9: half prepared shows 0.45, and the last tenth comes with
    // activation.
    load->progress_ = kReadyProgress * done;
  }
  if (pendingLoad_) {
    const SceneDefinition scene = std::move(*pendingLoad_);
    // Cleared before activation, so a Load called from the scene's builder stays queued for the
    // next frame.
    pendingLoad_.reset();
    Activate(scene);
  }
  // At most one background load activates per frame, the oldest ready one.
  const auto ready = std::find_if(backgroundLoads_.begin(), backgroundLoads_.end(), [](const auto& load) {
    return load->prepared_ && load->allowActivation_;
  });
  if (ready != backgroundLoads_.end()) {
    const std::shared_ptr<SceneLoad> load = *ready;
    // Taken off the list first, since a builder that starts another background load may reallocate
    // the vector and invalidate the iterator. The local shared_ptr keeps the load alive.
    backgroundLoads_.erase(ready);
    Activate(load->scene_);
    load->progress_ = 1.0f;
    load->done_ = true;
  }
}

void Scenes::Activate(const SceneDefinition& scene) {
  world_.DestroySceneObjects();
  activeName_ = scene.name;
  activeBuildIndex_ = scene.buildIndex;
  {
    // The inner scope ends the batch, and so wakes the new components, before the log line reports
    // the scene as built.
    const World::BuildBatch batch(world_);
    if (scene.build) scene.build();
  }
  // Tools that time a start (scripts/desktop-figures) read this line in the echoed log.
  Log::Info("Scenes: \"" + scene.name + "\" is built");
}

}  // namespace engine
