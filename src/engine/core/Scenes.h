// The scenes of the program: builders registered by name and build index, loaded at the end of a
// frame (the old scene's objects are destroyed, except those kept across scenes; then the new one
// is built, and every component made wakes before any starts), or loaded in the background with
// activation held back until the caller allows it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

// Work done before a scene can be activated: called once a frame of a background load, it does a
// share of the work (or looks how far work done elsewhere has come) and returns the fraction done,
// 1 once the scene can be built.
using ScenePreparation = std::function<float()>;

struct SceneDefinition {
  std::string name;
  int buildIndex = 0;
  std::function<void()> build = {};  // makes the scene's objects in the engine's world
  // Without one, a background load is ready after one frame.
  ScenePreparation preparation = {};
};

// A preparation of `steps`, one a frame.
ScenePreparation PrepareInSteps(std::vector<std::function<void()>> steps);

// A running background load. Its progress rises to 0.9 while it prepares and stays there until
// activation is allowed; then the scene replaces the current one at the end of that frame and the
// load is done (progress 1).
class SceneLoad {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowActivation() const { return allowActivation_; }
  void SetAllowActivation(bool allow) { allowActivation_ = allow; }

 private:
  friend class Scenes;
  explicit SceneLoad(const SceneDefinition& scene) : scene_(scene) {}

  SceneDefinition scene_;
  bool prepared_ = false;
  float progress_ = 0.0f;
  bool allowActivation_ = true;
  bool done_ = false;
};

class Scenes {
 public:
  static constexpr float kReadyProgress = 0.9f;

  explicit Scenes(World& world) : world_(world) {}

  void Register(SceneDefinition scene);

  // Loads at the end of the current frame. An unknown scene is refused with a log line.
  void Load(std::string_view name);
  void Load(int buildIndex);
  // Loads now; for the first scene of a program, before any frame runs.
  void LoadNow(int buildIndex);
  // Starts a background load; nullptr (and a log line) for an unknown scene.
  std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name);
  std::shared_ptr<SceneLoad> LoadInBackground(int buildIndex);

  // Whether a load will change the scene at a coming frame's end without anyone's say: one asked for,
  // or a background load still preparing or allowed to activate (one held back waits for its
  // caller and does not count).
  bool isLoading() const;

  const std::string& activeName() const { return activeName_; }
  int activeBuildIndex() const { return activeBuildIndex_; }

  // Frame phase: advances background loads and performs the loads that are due.
  void FinishFrame();

 private:
  const SceneDefinition* Find(std::string_view name) const;
  const SceneDefinition* Find(int buildIndex) const;
  std::shared_ptr<SceneLoad> StartBackgroundLoad(const SceneDefinition* scene);
  void Activate(const SceneDefinition& scene);

  World& world_;
  std::vector<SceneDefinition> scenes_;
  std::optional<SceneDefinition> pendingLoad_;
  std::vector<std::shared_ptr<SceneLoad>> backgroundLoads_;
  std::string activeName_;
  int activeBuildIndex_ = -1;
};

}  // namespace engine
