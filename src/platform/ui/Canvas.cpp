// Canvas layout for the screen.
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"

namespace platform {

// The rect transform goes on before the canvas, so the canvas finds one when it lays itself out.
// Refresh is safe to repeat: a second call at the same screen size returns early.
Canvas* Canvas::Create(World& world, std::string name) {
  GameObject* object = world.CreateObject(std::move(name));
  object->AddComponent<RectTransform>();
  Canvas* canvas = object->AddComponent<Canvas>();
  canvas->Refresh();
  return canvas;
}

// The smaller ratio keeps the whole design area on the screen: 1440 × 1920 gives min(2, 1.5) =
// 1.5, and so a canvas of 960 × 1280 units.
float Canvas::ScaleFor(int width, int height) {
  return std::min(static_cast<float>(width) / kDesignWidth, static_cast<float>(height) / kDesignHeight);
}

Vector2 Canvas::size() const {
  const auto* rect = gameObject().GetComponent<RectTransform>();
  return rect != nullptr ? rect->size() : Vector2(0.0f);
}

void Canvas::Refresh() {
  const DeviceInfo& device = Engine::Current().device();
  // An empty screen (a minimised window) keeps the last layout.
  if (device.screenWidth <= 0 || device.screenHeight <= 0) return;
  if (device.screenWidth == width_ && device.screenHeight == height_) return;
  auto* rect = gameObject().GetComponent<RectTransform>();
  if (rect == nullptr) rect = gameObject().AddComponent<RectTransform>();
  width_ = device.screenWidth;
  height_ = device.screenHeight;
  scale_ = ScaleFor(width_, height_);
  const Vector2 pixels(static_cast<float>(width_), static_cast<float>(height_));
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetPivot({0.5f, 0.5f});
  // Design units, because the local scale below multiplies them back to screen pixels.
  rect->SetSizeDelta(pixels / scale_);
  // With the pivot in the middle, half the screen size puts the canvas's bottom-left corner at the
  // world origin.
  transform().SetLocalPosition({pixels * 0.5f, 0.0f});
  transform().SetLocalRotation(Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
  transform().SetLocalScale({scale_, scale_, 1.0f});
}

}  // namespace platform
