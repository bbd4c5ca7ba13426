// A camera: where the 3-D scene is seen from and how it is projected onto its rectangle of the
// screen. It looks along its object's local +z with local +y up; its view and projection matrices
// are left-handed (view space x right, y up, z forward) with depth mapped to −1 … 1, the matrices
// the renderer draws with. Viewport coordinates run 0 … 1 from the bottom-left of the camera's
// rectangle; screen coordinates are pixels from the bottom-left of the screen, whose size is the
// running engine's device screen size. Live cameras are in ComponentRegistry<Camera>.
#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"

namespace engine {

class GameObject;

class Camera final : public Component {
 public:
  // What the camera's picture starts from: its background colour, or what is already drawn
  // (depth cleared only), for a camera drawn over others or over the interface.
  enum class Clear { Background, DepthOnly };

  static constexpr float kDefaultFieldOfView = 60.0f;  // degrees

  // Vertical field of view, degrees.
  float fieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
  // Distances of the near and far clipping planes in front of the camera, world units.
  float nearClipPlane() const { return near_; }
  void SetNearClipPlane(float distance) { near_ = distance; }
  float farClipPlane() const { return far_; }
  void SetFarClipPlane(float distance) { far_ = distance; }

  Color backgroundColor() const { return background_; }
  void SetBackgroundColor(Color color) { background_ = color; }
  Clear clear() const { return clear_; }
  void SetClear(Clear clear) { clear_ = clear; }

  // The render layers the camera draws.
  LayerMask cullingMask() const { return cullingMask_; }
  void SetCullingMask(LayerMask mask) { cullingMask_ = mask; }
  // Whether the camera draws `object`: its layer is in the culling mask.
  bool Renders(const GameObject& object) const;

  // Drawing order among cameras: lower depth draws first.
  float depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  // Whether the camera draws after the interface (over it) rather than before it.
  bool drawsOverInterface() const { return overInterface_; }
  void SetDrawsOverInterface(bool over) { overInterface_ = over; }
  // Whether the scene's light casts shadows in what the camera draws (a showcase camera over the
  // interface has no floor to shade and needs none).
  bool drawsShadows() const { return shadows_; }
  void SetDrawsShadows(bool shadows) { shadows_ = shadows; }

  // The camera's rectangle on the screen in fractions of the screen: x, y (bottom-left), width,
  // height. The whole screen by default.
  Vector4 rect() const { return rect_; }
  void SetRect(Vector4 rect) { rect_ = rect; }
  float pixelWidth() const;   // of the rectangle, pixels
  float pixelHeight() const;  // of the rectangle, pixels
  // Width over height of the rectangle in pixels.
  float aspect() const;

  // Whether this is the scene's main camera (see Main()).
  bool isMain() const { return main_; }
  void SetMain(bool main) { main_ = main; }

  // World to view space (the camera's position and rotation; its scale plays no part).
  Matrix4 viewMatrix() const;
  // View space to clip space: perspective of the field of view, aspect and clipping planes.
  Matrix4 projectionMatrix() const;

  // A world point as viewport x, y and, as z, its depth in front of the camera (world units;
  // negative behind it).
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  // The world point at viewport (or screen) x, y and depth z in front of the camera.
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  // Between pixels and viewport fractions of the rectangle; z passes through.
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;

  // The ray from the near plane through a viewport (or screen) point, away from the camera.
  Ray ViewportPointToRay(Vector2 viewport) const;
  Ray ScreenPointToRay(Vector2 screen) const;

  // The first live camera marked main, in the order they went live; nullptr when there is none.
  static Camera* Main();
  // Every live camera in drawing order (by depth; equal depths in the order they went live).
  static std::vector<Camera*> AllCameras();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float fieldOfView_ = kDefaultFieldOfView;
  float near_ = 0.3f;
  float far_ = 1000.0f;
  Color background_ = kBlack;
  Clear clear_ = Clear::Background;
  LayerMask cullingMask_ = LayerMask::Everything();
  float depth_ = 0.0f;
  bool overInterface_ = false;
  bool shadows_ = true;
  Vector4 rect_{0.0f, 0.0f, 1.0f, 1.0f};
  bool main_ = false;
};

}  // namespace engine
