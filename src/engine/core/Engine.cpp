#include "engine/core/Engine.h"

#include <stdexcept>

namespace engine {

namespace {

Engine* running = nullptr;

}  // namespace

Engine::Engine(DeviceInfo device) : device_(device) {
  if (running != nullptr) throw std::logic_error("Engine: an engine is already running; end it before making another");
  running = this;
}

Engine::~Engine() {
  // Objects go first, while the engine is still current and every service their destruction
  // hooks may use is still here.
  for (GameObject* root : world_.RootObjects()) world_.DestroyImmediate(root);
  world_.FinishFrame();
  running = nullptr;
}

Engine& Engine::Current() {
  if (running == nullptr) throw std::logic_error("Engine::Current: no engine is running; make one first");
  return *running;
}

bool Engine::IsRunning() { return running != nullptr; }

void Engine::RunFrame(double unscaledSeconds) {
  time_.Advance(unscaledSeconds);
  world_.RunStarts();
  StepServices(FrameService::Phase::Input);
  // Components that input handlers made start before their first step, in this frame.
  world_.RunStarts();
  world_.RunUpdates();
  StepServices(FrameService::Phase::Animation);
  delayedCalls_.RunDue(time_);
  StepServices(FrameService::Phase::Late);
  world_.FinishFrame();
  scenes_.FinishFrame();
  world_.FinishFrame();
}

void Engine::StepServices(FrameService::Phase phase) {
  // By index: a step may make another service.
  for (std::size_t index = 0; index < frameServices_.size(); ++index) {
    FrameService* service = frameServices_[index];
    if (service->phase() == phase) service->Step(time_);
  }
}

}  // namespace engine
