// Placing cameras into the rectangles of interface elements.
#include "engine/ui/CameraViewport.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Gives a camera its element's screen rectangle as fractions of the screen. Enabled viewports sit
// in a registry that the service walks in its step, calling Place on each, while disabled ones
// drop out and leave their camera's rectangle as last set.
void CameraViewport::Place() {
  Camera* shown = camera.Get();
  const auto* rect = gameObject().GetComponent<RectTransform>();
  const DeviceInfo& device = Engine::Current().device();
  if (shown == nullptr || rect == nullptr || device.screenWidth <= 0 || device.screenHeight <= 0) return;
  const Rect place = rect->WorldRect();
  const auto width = static_cast<float>(device.screenWidth);
  const auto height = static_cast<float>(device.screenHeight);
  // An element 360 pixels wide on a 720 pixel screen gives 0.5; the check above keeps both
  // divisors positive.
  shown->SetRect({place.x / width, place.y / height, place.width / width, place.height / height});
}

void CameraViewport::OnEnable() {
  Engine::Current().Service<CameraViewports>();
  ComponentRegistry<CameraViewport>::Join(*this);
  // Placed at once, so the camera need not wait for the next step.
  Place();
}

void CameraViewport::OnDisable() { ComponentRegistry<CameraViewport>::Leave(*this); }

CameraViewports::CameraViewports() { TweenManager::Current(); }

void CameraViewports::Step(const Time&) {
  // Placing changes no registry, so the list holds still while it is walked.
  for (CameraViewport* viewport : ComponentRegistry<CameraViewport>::Current().items()) viewport->Place();
}

}  // namespace engine
