// Keeps a camera drawing into the screen rectangle of an interface element: a picture of the 3-D
// scene laid into a panel, as the gift popup shows its turning item. The camera's rectangle is set
// from the element's after the frame's tweens have moved the interface (CameraViewports steps
// after the tween manager), so it follows a panel in flight without a frame's lag. Live ones are
// in ComponentRegistry<CameraViewport>.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/media/Camera.h"

namespace engine {

// On the interface element whose rectangle the camera draws into.
class CameraViewport final : public Component {
 public:
  Ref<Camera> camera;

  // Sets the camera's rectangle to the element's on the screen now; nothing without a camera or
  // a screen.
  void Place();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// Places every live CameraViewport once a frame, after the tweens.
class CameraViewports final : public FrameService {
 public:
  // Makes the tween manager first, so that this steps after it.
  CameraViewports();
  Phase phase() const override { return Phase::Animation; }
  void Step(const Time& time) override;
};

}  // namespace engine
