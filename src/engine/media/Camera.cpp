// Camera matrices and the mappings between world, viewport and screen.
#include "engine/media/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {

// Maps points between world, viewport and screen, with viewport fractions as the middle step for
// both directions. World to viewport goes through the view and projection matrices, while the way
// back is worked out from the field of view and aspect, so a change to the projection must be made
// in both. Enabled cameras join a registry, which Main and AllCameras read.
Vector2 ScreenSize() {
  const DeviceInfo& device = Engine::Current().device();
  return {static_cast<float>(device.screenWidth), static_cast<float>(device.screenHeight)};
}

}  // namespace

void Camera::OnEnable() { ComponentRegistry<Camera>::Join(*this); }

void Camera::OnDisable() { ComponentRegistry<Camera>::Leave(*this); }

bool Camera::Renders(const GameObject& object) const { return cullingMask_.Contains(object.layer()); }

float Camera::pixelWidth() const { return ScreenSize().x * rect_.z; }

float Camera::pixelHeight() const { return ScreenSize().y * rect_.w; }

float Camera::aspect() const {
  const float height = pixelHeight();
  // A rectangle of no height gets a square aspect instead of a division by zero.
  return height > 0.0f ? pixelWidth() / height : 1.0f;
}

Matrix4 Camera::viewMatrix() const {
  const Transform& placement = transform();
  return glm::inverse(ComposeTransform(placement.position(), placement.rotation(), Vector3(1.0f)));
}

Matrix4 Camera::projectionMatrix() const {
  return glm::perspectiveLH_NO(glm::radians(fieldOfView_), aspect(), near_, far_);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector4 view = viewMatrix() * Vector4(world, 1.0f);
  const Vector4 clip = projectionMatrix() * view;
  // The perspective divide by w, which is the depth; at depth 0 the point has no place on screen.
  const float w = clip.w != 0.0f ? clip.w : 1e-20f;
  // Clip x and y run from −1 to 1 and are moved to 0 to 1. The z is the view depth, not the clip
  // depth, so the result can go straight back into ViewportToWorldPoint.
  return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, view.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  // Half the height of the view at that depth: at 60 degrees and depth 10 it is 10 × tan 30°,
  // about 5.77, so viewport y 1 lies 5.77 above the centre and 0.5 on it.
  const float halfHeight = viewport.z * std::tan(glm::radians(fieldOfView_) * 0.5f);
  const float halfWidth = halfHeight * aspect();
  const Vector3 view((viewport.x * 2.0f - 1.0f) * halfWidth, (viewport.y * 2.0f - 1.0f) * halfHeight, viewport.z);
  const Transform& placement = transform();
  return placement.position() + placement.rotation() * view;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  const Vector2 size = ScreenSize();
  const float width = std::max(pixelWidth(), 1e-20f);
  const float height = std::max(pixelHeight(), 1e-20f);
  // On a screen 1000 wide with a rectangle from 0.5 and 0.5 wide, pixel 750 gives (750 − 500) /
  // 500 = 0.5.
  return {(screen.x - rect_.x * size.x) / width, (screen.y - rect_.y * size.y) / height, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  const Vector2 size = ScreenSize();
  return {rect_.x * size.x + viewport.x * pixelWidth(), rect_.y * size.y + viewport.y * pixelHeight(), viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
  const Vector3 onNear = ViewportToWorldPoint({viewport, near_});
  // One unit deeper is enough to give the direction, and leaves the ray independent of the far
  // plane.
  const Vector3 onFar = ViewportToWorldPoint({viewport, near_ + 1.0f});
  return Ray{onNear, glm::normalize(onFar - onNear)};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  return ViewportPointToRay(Vector2(ScreenToViewportPoint({screen, 0.0f})));
}

Camera* Camera::Main() {
  for (Camera* camera : ComponentRegistry<Camera>::Current().items()) {
    if (camera->main_) return camera;
  }
  return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
  // Sorts a copy, because Main depends on the registry's own order.
  std::vector<Camera*> cameras = ComponentRegistry<Camera>::Current().items();
  std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth_ < b->depth_; });
  return cameras;
}

}  // namespace engine
