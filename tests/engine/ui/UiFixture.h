// A headless engine on a 1080 × 1920 screen (1.5 pixels per design unit) with one canvas, and
// short ways to make interface elements under it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/HeadlessApp.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

inline void ExpectRectNear(const Rect& actual, const Rect& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.width, expected.width, tolerance);
  EXPECT_NEAR(actual.height, expected.height, tolerance);
}

inline void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

inline constexpr float kScale = 1.5f;  // pixels per design unit on the scene's screen
inline constexpr Vector2 kScreenCentre{540.0f, 960.0f};

// The screen point of a design point given from the canvas's centre.
inline Vector2 ScreenPoint(Vector2 design) { return kScreenCentre + design * kScale; }

// The names of the graphics' objects, in order.
inline std::vector<std::string> NamesOf(const std::vector<Graphic*>& graphics) {
  std::vector<std::string> names;
  for (const Graphic* graphic : graphics) names.push_back(graphic->gameObject().name());
  return names;
}

// Tests make one per case: one engine runs at a time.
struct UiScene {
  HeadlessApp app{DeviceInfo{1080, 1920}};
  World& world = app.engine().world();
  Canvas* canvas = Canvas::Create(world);

  // An element under `parent` (the canvas when none), centred on its anchors at the parent's
  // centre unless moved.
  RectTransform* Element(const std::string& name, Vector2 size, Vector2 position = {0, 0}, RectTransform* parent = nullptr) {
    RectTransform* rect = CreateInterfaceObject(world, name, parent != nullptr ? &parent->transform() : &canvas->transform());
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
  }

  Image* ImageElement(const std::string& name, Vector2 size, Vector2 position = {0, 0}, RectTransform* parent = nullptr) {
    return Element(name, size, position, parent)->gameObject().AddComponent<Image>();
  }

  // A full-screen element that stretches with the canvas.
  RectTransform* FullScreen(const std::string& name) {
    RectTransform* rect = Element(name, {0, 0});
    rect->SetAnchors({0, 0}, {1, 1});
    return rect;
  }
};

}  // namespace engine
