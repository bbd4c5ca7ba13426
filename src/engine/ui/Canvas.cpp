// Canvas layout for the screen, and the walk that gives the draw list and the hit test.
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerInputSwitch.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace engine {

namespace {

// What an element takes from the objects above it, on the way down from the canvas.
struct Inherited {
  AlphaGroup::Effect groups;
  bool inputSwitchedOff = false;
};

// Visits every enabled graphic and particle effect below a node in draw order (an object's graphic
// before its effect), keeping the viewports that clip them.
template <class VisitGraphic, class VisitEffect>
class Walk {
 public:
  Walk(VisitGraphic visit, VisitEffect visitEffect) : visit_(std::move(visit)), visitEffect_(std::move(visitEffect)) {}

  // `inherited` comes by value, so what this node changes reaches its children but not its
  // siblings. An inactive node returns before the recursion and takes its whole subtree with it.
  void From(const Transform& node, Inherited inherited) {
    const GameObject& object = node.gameObject();
    if (!object.IsAlive() || !object.activeSelf()) return;
    AlphaGroup::Apply(object, inherited.groups);
    const auto* inputSwitch = object.GetComponent<PointerInputSwitch>();
    // Set but never cleared on the way down, so an enabled switch further below cannot turn input
    // back on.
    if (inputSwitch != nullptr && !inputSwitch->enabled()) inherited.inputSwitchedOff = true;
    auto* graphic = object.GetComponent<Graphic>();
    if (graphic != nullptr && graphic->enabled()) visit_(*graphic, inherited, viewports_);
    const auto* effect = object.GetComponent<ParticleEffect>();
    if (effect != nullptr && effect->enabled()) visitEffect_(*effect, inherited, viewports_);
    const auto* view = object.GetComponent<ScrollView>();
    const auto* viewport = view != nullptr && view->enabled() ? object.GetComponent<RectTransform>() : nullptr;
    // Pushed after this object's own graphic and effect were visited, so a scroll view clips its
    // descendants and not itself. The stack is shared by the whole walk: without the matching pop,
    // later siblings would be clipped too.
    if (viewport != nullptr) viewports_.push_back(viewport);
    for (int index = 0; index < node.childCount(); ++index) From(*node.GetChild(index), inherited);
    if (viewport != nullptr) viewports_.pop_back();
  }

 private:
  VisitGraphic visit_;
  VisitEffect visitEffect_;
  // The scroll view rectangles open between the canvas and the current node, outermost first.
  std::vector<const RectTransform*> viewports_;
};

Color Tinted(Color color, Color tint) {
  return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

// The part of the screen every viewport leaves visible; none when nothing clips, empty when they
// do not overlap.
std::optional<Rect> ClipOf(const std::vector<const RectTransform*>& viewports) {
  if (viewports.empty()) return std::nullopt;
  // Starts from the first viewport and narrows with each one: x ranges 0 to 100 and 60 to 200
  // leave 60 to 100.
  Vector2 min(viewports.front()->WorldRect().min());
  Vector2 max(viewports.front()->WorldRect().max());
  for (const RectTransform* viewport : viewports) {
    const Rect area = viewport->WorldRect();
    min = glm::max(min, area.min());
    max = glm::min(max, area.max());
  }
  // Viewports that do not overlap leave min above max, such as 150 and 100; raising max to min
  // gives width 0 instead of a negative one, which both ItemOf functions drop.
  return Rect::FromMinMax(min, glm::max(min, max));
}

// The draw item of a graphic, or none when nothing of it would show.
std::optional<DrawItem> ItemOf(const Graphic& graphic, const Inherited& inherited,
                               const std::vector<const RectTransform*>& viewports) {
  const RectTransform* rect = graphic.rectTransform();
  if (rect == nullptr) return std::nullopt;
  DrawItem item;
  item.color = graphic.color();
  item.color.a *= inherited.groups.alpha;
  const auto* button = graphic.gameObject().GetComponent<Button>();
  // IsInteractable is also false for a disabled button, so enabled() is asked first: a button
  // switched off as a component leaves its graphic untinted.
  if (button != nullptr && button->enabled() && !button->IsInteractable()) {
    item.color = Tinted(item.color, button->disabledTint());
  }
  // Tested after the tint, whose alpha may itself be 0, and before the clip, quads and lines are
  // worked out for nothing.
  if (item.color.a <= 0.0f) return std::nullopt;
  item.clip = ClipOf(viewports);
  if (item.clip && (item.clip->width <= 0.0f || item.clip->height <= 0.0f)) return std::nullopt;
  item.localToScreen = rect->transform().localToWorldMatrix();
  item.rect = rect->rect();
  // The concrete type decides what fills the item; a graphic that is neither image nor text gives
  // no item.
  if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
    item.image = image;
    item.atlas = image->sprite().atlas;
    item.material = image->material();
    item.quads = image->BuildQuads(item.localToScreen, item.rect);
    if (item.quads.empty()) return std::nullopt;
  } else if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
    item.text = text;
    item.lines = text->LayOut(item.rect);
    if (item.lines.empty()) return std::nullopt;
  } else {
    return std::nullopt;
  }
  return item;
}

// The draw item of a particle effect below a canvas of `scale` pixels per design unit, or none
// when no particle of it would show.
std::optional<DrawItem> ItemOf(const ParticleEffect& effect, float scale, const Inherited& inherited,
                               const std::vector<const RectTransform*>& viewports) {
  DrawItem item;
  item.color = {1.0f, 1.0f, 1.0f, inherited.groups.alpha};
  if (item.color.a <= 0.0f) return std::nullopt;
  item.clip = ClipOf(viewports);
  if (item.clip && (item.clip->width <= 0.0f || item.clip->height <= 0.0f)) return std::nullopt;
  item.particles = effect.particles(scale);
  if (item.particles.empty()) return std::nullopt;
  // The item's colour is white, so only the particles' alpha changes: 0.8 under a group alpha of
  // 0.5 becomes 0.4.
  for (Particle& particle : item.particles) particle.color = Tinted(particle.color, item.color);
  item.effect = &effect;
  return item;
}

}  // namespace

Canvas* Canvas::Create(World& world, std::string name) {
  GameObject* object = world.CreateObject(std::move(name));
  object->AddComponent<RectTransform>();
  Canvas* canvas = object->AddComponent<Canvas>();
  // Has the layout ready before the caller adds children; it returns early if the canvas is
  // already laid out for this screen size.
  canvas->Refresh();
  return canvas;
}

// The smaller ratio wins, so the whole design area fits and the other direction gains room: 1080 ×
// 2400 gives min(1.5, 1.875) = 1.5, a canvas of 720 × 1600 units.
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
  // The stored size starts at 0 × 0, so the first call with a real screen always gets past this.
  if (device.screenWidth == width_ && device.screenHeight == height_) return;
  auto* rect = gameObject().GetComponent<RectTransform>();
  if (rect == nullptr) rect = gameObject().AddComponent<RectTransform>();
  width_ = device.screenWidth;
  height_ = device.screenHeight;
  scale_ = ScaleFor(width_, height_);
  const Vector2 pixels(static_cast<float>(width_), static_cast<float>(height_));
  // With both anchors on one point, the size delta is the size itself.
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta(pixels / scale_);
  // The canvas is on a root object, so local placement is world placement. For 1080 × 2400 the
  // centre goes to (540, 1200), and 720 units at scale 1.5 span pixels 0 to 1080, which is what
  // makes world space equal screen pixels.
  transform().SetLocalPosition({pixels * 0.5f, 0.0f});
  transform().SetLocalRotation(Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
  transform().SetLocalScale({scale_, scale_, 1.0f});
}

std::vector<DrawItem> Canvas::DrawList() {
  // Comes before the walk because the matrices, the clips and `scale_` are all read during it.
  Refresh();
  std::vector<DrawItem> items;
  const auto keep = [&items](std::optional<DrawItem> item) {
    if (item) items.push_back(std::move(*item));
  };
  Walk walk(
      [&](const Graphic& graphic, const Inherited& inherited, const std::vector<const RectTransform*>& viewports) {
        keep(ItemOf(graphic, inherited, viewports));
      },
      [&](const ParticleEffect& effect, const Inherited& inherited, const std::vector<const RectTransform*>& viewports) {
        keep(ItemOf(effect, scale_, inherited, viewports));
      });
  // The walk begins at the canvas's own object, so a graphic or alpha group there counts as well.
  walk.From(transform(), {});
  return items;
}

// Walks as DrawList does, but tests neither alpha nor interactability: a fully transparent graphic
// can still be hit. Particle effects are never hit.
std::vector<Graphic*> Canvas::HitTest(Vector2 screenPoint) {
  Refresh();
  std::vector<Graphic*> hits;
  Walk walk([&](Graphic& graphic, const Inherited& inherited, const std::vector<const RectTransform*>& viewports) {
    if (!graphic.takesPointerInput() || !inherited.groups.blocksPointerInput || inherited.inputSwitchedOff) return;
    const RectTransform* rect = graphic.rectTransform();
    if (rect == nullptr || !rect->ContainsScreenPoint(screenPoint)) return;
    const auto inView = [&](const RectTransform* viewport) { return viewport->ContainsScreenPoint(screenPoint); };
    // The point must lie inside every enclosing viewport, so a row scrolled out of view is not
    // hit; with no viewports all_of is true.
    if (std::all_of(viewports.begin(), viewports.end(), inView)) hits.push_back(&graphic);
  }, [](const ParticleEffect&, const Inherited&, const std::vector<const RectTransform*>&) {});
  walk.From(transform(), {});
  // The walk collects in draw order, bottom first, while callers want the topmost first.
  std::reverse(hits.begin(), hits.end());
  return hits;
}

const Canvas* CanvasAbove(const Transform& node) {
  // Starts at the node itself and stops at the nearest canvas.
  for (const Transform* at = &node; at != nullptr; at = at->parent()) {
    if (const auto* canvas = at->gameObject().GetComponent<Canvas>()) return canvas;
  }
  return nullptr;
}

namespace {

// Looks at root objects alone and keeps their order, which both functions below rely on for
// stacking.
std::vector<Canvas*> ActiveCanvases(World& world) {
  std::vector<Canvas*> canvases;
  for (GameObject* root : world.RootObjects()) {
    auto* canvas = root->GetComponent<Canvas>();
    if (canvas != nullptr && canvas->isActiveAndEnabled()) canvases.push_back(canvas);
  }
  return canvases;
}

}  // namespace

std::vector<DrawItem> InterfaceDrawList(World& world) {
  std::vector<DrawItem> items;
  for (Canvas* canvas : ActiveCanvases(world)) {
    auto drawn = canvas->DrawList();
    // Appending canvas by canvas puts later canvases after, and so above, earlier ones.
    std::move(drawn.begin(), drawn.end(), std::back_inserter(items));
  }
  return items;
}

std::vector<Graphic*> InterfaceHitTest(World& world, Vector2 screenPoint) {
  std::vector<Graphic*> hits;
  const auto canvases = ActiveCanvases(world);
  // Canvases go last to first and each list is already topmost first, so joining them keeps the
  // order: A with a2 over a1, then B with b1, gives b1, a2, a1.
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    const auto found = (*canvas)->HitTest(screenPoint);
    hits.insert(hits.end(), found.begin(), found.end());
  }
  return hits;
}

}  // namespace engine
