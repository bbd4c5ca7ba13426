// The root of an interface. A canvas lays its rect transform out for a 720 × 1280 design screen
// scaled by s = min(W / 720, H / 1280), W × H the screen in pixels: the canvas is W / s by H / s
// design units, centred on the screen, and world space under it is screen pixels from the
// bottom-left, y up. It follows the running engine's screen size (read each frame and before each
// query). A canvas lives on a root object; several canvases draw in the order of the root objects,
// later ones above.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class World;

class Canvas final : public Component {
 public:
  static constexpr float kDesignWidth = 720.0f;
  static constexpr float kDesignHeight = 1280.0f;

  // A root object with a rect transform and a canvas, laid out for the current screen.
  static Canvas* Create(World& world, std::string name = "Canvas");

  // Screen pixels per design unit for a screen of `width` × `height` pixels.
  static float ScaleFor(int width, int height);

  float scaleFactor() const { return scale_; }
  Vector2 size() const;  // design units

  // Lays the canvas out again if the screen size has changed.
  void Refresh();

 protected:
  void OnWake() override { Refresh(); }
  void OnUpdate() override { Refresh(); }

 private:
  int width_ = 0;  // screen pixels the layout was made for
  int height_ = 0;
  float scale_ = 1.0f;
};

}  // namespace platform
