// The root of an interface. A canvas lays its rect transform out for a 720 × 1280 design screen
// scaled by s = min(W / 720, H / 1280), W × H the screen in pixels: the canvas is W / s by H / s
// design units, centred on the screen, and world space under it is screen pixels from the
// bottom-left, y up. It follows the running engine's screen size (read each frame and before each
// query). A canvas lives on a root object; several canvases draw in the order of the root objects,
// later ones above.
//
// It answers the renderer (what to draw, in order) and the event system (which graphics take the
// pointer at a point, topmost first). Draw order: an element after its parent, later siblings
// above earlier ones; inactive objects are skipped with everything below, disabled graphics
// alone. Particle effects below a canvas are drawn in that order too (after their object's
// graphic), their lengths in design units.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/media/ParticleEffect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

namespace engine {

class Graphic;
class RectTransform;
class World;

// One graphic or particle effect to draw. Pointers stay valid until the end of the frame.
struct DrawItem {
  const Image* image = nullptr;  // one of image, text and effect is set
  const Text* text = nullptr;
  const ParticleEffect* effect = nullptr;
  Matrix4 localToScreen{1.0f};  // the element's own space (design units) to screen pixels
  Rect rect;                    // the element's rectangle in its own space
  // Its colour, alpha times the alpha groups above it, times its button's tint when disabled (an
  // effect: white at the alpha groups' alpha, already applied to its particles' colours).
  Color color;
  std::optional<Rect> clip;  // screen pixels it is cut to (the viewports of scroll views above it)

  // Images: the atlas the quads' uv refer to (none: a plain colour), the material (none: the plain
  // interface material) and the quads, screen pixels.
  std::shared_ptr<const SpriteAtlas> atlas;
  std::shared_ptr<const Material> material;
  std::vector<ImageQuad> quads;
  // Texts: the lines, in the element's own space.
  std::vector<TextLine> lines;
  // Effects: the live particles, positions and sizes in screen pixels.
  std::vector<Particle> particles;
};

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

  // Every visible graphic below the canvas (an alpha above 0), in draw order.
  std::vector<DrawItem> DrawList();
  // Every graphic below the canvas that takes pointer input at `screenPoint` (pixels), topmost first.
  std::vector<Graphic*> HitTest(Vector2 screenPoint);

 protected:
  void OnWake() override { Refresh(); }
  void OnUpdate() override { Refresh(); }

 private:
  int width_ = 0;  // screen pixels the layout was made for
  int height_ = 0;
  float scale_ = 1.0f;
};

// The canvas `node` is under (or is), whether or not it is active; none for the 3-D world.
const Canvas* CanvasAbove(const Transform& node);

// Across every active canvas of `world`: draw items in draw order, hits topmost first.
std::vector<DrawItem> InterfaceDrawList(World& world);
std::vector<Graphic*> InterfaceHitTest(World& world, Vector2 screenPoint);

}  // namespace engine
