#include "screens/LoadingScene.h"

#include "engine/core/Engine.h"
#include "host/Platform.h"

namespace {

// The game scene's build index; the loading scene is 0.
constexpr int kGameSceneIndex = 1;
constexpr float kHideFakeDelay = 0.5f;
constexpr float kStartLoadDelay = 0.1f;
// The percentage steps of the bar once the load is ready.
constexpr int kFinishingStep = 3;

}  // namespace

void LoadingScene::OnWake() {
  RegisterCall("HideFake", [this] { HideFake(); });
  RegisterCall("StartLoad", [this] { StartLoad(); });
}

void LoadingScene::OnStart() { CallLater("HideFake", kHideFakeDelay); }

void LoadingScene::HideFake() {
  Platform::HideFakeLoading();
  CallLater("StartLoad", kStartLoadDelay);
}

void LoadingScene::StartLoad() {
  if (stage_ != Stage::Waiting) return;
  displayProgress = 0;
  toProgress = 0;
  op = engine::Engine::Current().scenes().LoadInBackground(kGameSceneIndex);
  if (!op) {
    stage_ = Stage::Done;
    return;
  }
  op->SetAllowActivation(false);
  stage_ = Stage::Following;
  startedInFrame_ = engine::Engine::Current().time().frameCount();
  StartLoading_4();
}

void LoadingScene::OnUpdate() {
  if (engine::Engine::Current().time().frameCount() == startedInFrame_) return;
  StartLoading_4();
}

void LoadingScene::StartLoading_4() {
  if (stage_ == Stage::Waiting || stage_ == Stage::Done) return;
  // The routine waits a frame at a time until the game scene is let in.
  engine::Engine::Current().RequestNextFrame();
  if (stage_ == Stage::Following) {
    if (!climbing_) {
      if (op->progress() >= engine::Scenes::kReadyProgress) {
        toProgress = 100;
        stage_ = Stage::Finishing;
      } else {
        toProgress = static_cast<int>(op->progress() * 100.0f);
        // Caught up: wait a frame before reading the progress again.
        if (displayProgress >= toProgress) return;
        climbing_ = true;
      }
    }
    if (climbing_) {
      ++displayProgress;
      ShowProgress();
      climbing_ = displayProgress < toProgress;
      return;
    }
  }
  if (stage_ == Stage::Finishing) {
    if (displayProgress < 100) {
      displayProgress += kFinishingStep;
      ShowProgress();
      return;
    }
    op->SetAllowActivation(true);
    stage_ = Stage::Done;
  }
}

void LoadingScene::ShowProgress() {
  if (engine::Image* bar = filled_image.Get()) bar->SetFillAmount(static_cast<float>(displayProgress) / 100.0f);
}
