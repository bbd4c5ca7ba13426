// The first scene's controller: half a second in, it asks the host to take its own loading screen
// away (uncovering this one); a tenth of a second later it loads the game scene in the background
// with activation held back, and its bar follows the load one percent a frame, then runs to full in
// steps of three before it lets the game scene take over. A quick load never flashes: the scene
// stays until the bar is full.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Image.h"

class LoadingScene final : public engine::Component {
 public:
  // The routine's stages: not begun, the bar following the load, the bar running to full, done.
  enum class Stage { Waiting, Following, Finishing, Done };

  engine::Ref<engine::Image> title_image;   // the title picture, which nothing here touches
  engine::Ref<engine::Image> filled_image;  // the bar: its fill amount shows displayProgress
  std::shared_ptr<engine::SceneLoad> op;    // the game scene's load once StartLoad has begun it

  // The percentage the bar shows and the one it is heading for.
  int displayProgress = 0;
  int toProgress = 0;

  // At 0.5 s: the host's own loading screen goes; StartLoad follows 0.1 s later.
  void HideFake();
  // At 0.6 s: the loading routine begins.
  void StartLoad();

  Stage stage() const { return stage_; }

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  // One frame of the loading routine.
  void StartLoading_4();
  void ShowProgress();

  Stage stage_ = Stage::Waiting;
  bool climbing_ = false;         // within a frame-by-frame climb toward toProgress
  long startedInFrame_ = -1;      // the routine's first step runs in the frame StartLoad began it
};
