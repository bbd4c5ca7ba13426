// Tweens of what the game animates on cameras and materials: the camera's background colour and
// field of view, and a material's colour.
#pragma once

#include <memory>

#include "engine/media/Camera.h"
#include "engine/media/Material.h"
#include "engine/tween/Tweens.h"

namespace engine::tween {

inline Tween BackgroundColor(Camera& camera, Color end, float duration) {
  return Property(camera, &Camera::backgroundColor, &Camera::SetBackgroundColor, end, duration);
}

inline Tween FieldOfView(Camera& camera, float endDegrees, float duration) {
  return Property(camera, &Camera::fieldOfView, &Camera::SetFieldOfView, endDegrees, duration);
}

// A material is shared and has no life of its own in the scene, so the tween keeps it and is tied
// to the object that animates it (`owner`).
inline Tween MaterialColor(std::shared_ptr<Material> material, const TweenTarget& owner, Color end, float duration) {
  return To<Color>(
      owner, [material] { return material->color(); }, [material](Color color) { material->SetColor(color); }, end,
      duration);
}

}  // namespace engine::tween
