// The focus's order among the controls, its keys and the ring's drawing.
#include "screens/FocusRing.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "screens/ControlPress.h"

namespace {

using engine::Vector2;

constexpr engine::Color kRingDark{0.17f, 0.21f, 0.36f, 1.0f};
constexpr engine::Color kRingLight{1.0f, 1.0f, 1.0f, 1.0f};

// Whether `control` shows and a press would reach it.
bool Focusable(engine::Button& control) {
  const auto* graphic = control.gameObject().GetComponent<engine::Graphic>();
  if (graphic != nullptr && graphic->EffectiveAlpha() <= 0.0f) return false;
  return screens::PressReaches(control);
}

// Every control under `root` on an active object, in draw order.
std::vector<engine::Button*> ControlsUnder(engine::Transform& root) {
  std::vector<engine::Button*> controls;
  std::vector<engine::Transform*> open{&root};
  while (!open.empty()) {
    engine::Transform* node = open.back();
    open.pop_back();
    const engine::GameObject& object = node->gameObject();
    if (!object.activeInHierarchy()) continue;
    if (auto* control = object.GetComponent<engine::Button>()) controls.push_back(control);
    for (int child = node->childCount() - 1; child >= 0; --child) open.push_back(node->GetChild(child));
  }
  return controls;
}

// A bar of the ring under `ring`, on the edge its anchors name, grown outward from its pivot.
void Bar(engine::Transform& ring, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 size, Vector2 position,
         engine::Color color) {
  engine::RectTransform* bar = engine::CreateInterfaceObject(ring.gameObject().world(), "bar", &ring);
  bar->SetAnchors(anchorMin, anchorMax);
  bar->SetPivot(pivot);
  bar->SetSizeDelta(size);
  bar->SetAnchoredPosition(position);
  auto* image = bar->gameObject().AddComponent<engine::Image>();
  image->SetColor(color);
  image->SetTakesPointerInput(false);
}

// A band of the ring from `from` to `to` outside the rectangle: four bars, the top and bottom ones
// covering the corners.
void Band(engine::Transform& ring, float from, float to, engine::Color color) {
  const float width = to - from;
  Bar(ring, {0, 1}, {1, 1}, {0.5f, 0}, {2 * to, width}, {0, from}, color);
  Bar(ring, {0, 0}, {1, 0}, {0.5f, 1}, {2 * to, width}, {0, -from}, color);
  Bar(ring, {0, 0}, {0, 1}, {1, 0.5f}, {width, 2 * from}, {-from, 0}, color);
  Bar(ring, {1, 0}, {1, 1}, {0, 0.5f}, {width, 2 * from}, {from, 0}, color);
}

}  // namespace

std::vector<engine::Button*> FocusRing::Order(engine::Transform& root) {
  struct Placed {
    engine::Button* control;
    engine::Rect rect;
  };
  std::vector<Placed> placed;
  for (engine::Button* control : ControlsUnder(root)) {
    const auto* rect = control->gameObject().GetComponent<engine::RectTransform>();
    if (rect != nullptr && Focusable(*control)) placed.push_back({control, rect->WorldRect()});
  }
  // Rows from the top: a control whose middle lies within the height of a row's first (topmost)
  // control is in that row; each row from the left.
  std::stable_sort(placed.begin(), placed.end(),
                   [](const Placed& a, const Placed& b) { return a.rect.y + a.rect.height > b.rect.y + b.rect.height; });
  std::vector<engine::Button*> order;
  for (std::size_t first = 0; first < placed.size();) {
    std::size_t end = first + 1;
    while (end < placed.size() && placed[end].rect.center().y >= placed[first].rect.y) ++end;
    std::stable_sort(placed.begin() + static_cast<std::ptrdiff_t>(first), placed.begin() + static_cast<std::ptrdiff_t>(end),
                     [](const Placed& a, const Placed& b) { return a.rect.x < b.rect.x; });
    for (std::size_t at = first; at < end; ++at) order.push_back(placed[at].control);
    first = end;
  }
  return order;
}

bool FocusRing::TakeKey(engine::Transform& root, const engine::KeyPress& press) {
  Refresh();
  const engine::KeyModifiers none{};
  switch (press.key) {
    case engine::Key::Tab: {
      if (press.modifiers.control) return false;
      const std::vector<engine::Button*> order = Order(root);
      // The board is the stop between the last control and the first.
      const auto at = std::find(order.begin(), order.end(), focused());
      const auto index = static_cast<std::ptrdiff_t>(at - order.begin());
      const auto count = static_cast<std::ptrdiff_t>(order.size());
      const std::ptrdiff_t next = press.modifiers.shift ? (at == order.end() ? count - 1 : index - 1)
                                                        : (at == order.end() ? 0 : index + 1);
      if (next < 0 || next >= count) {
        Clear();
      } else {
        FocusOn(*order[static_cast<std::size_t>(next)]);
      }
      return true;
    }
    case engine::Key::Enter:
      if (press.modifiers != none || focused() == nullptr) return false;
      screens::ClickAsAPressWould(focused());
      return true;
    case engine::Key::Left:
    case engine::Key::Right:
    case engine::Key::Up:
    case engine::Key::Down:
      Clear();
      return false;
    default:
      return false;
  }
}

void FocusRing::Refresh() {
  engine::Button* control = focused();
  if (control == nullptr || !Focusable(*control)) Clear();
}

void FocusRing::Clear() {
  focused_.Reset();
  if (engine::GameObject* ring = ring_.Get()) engine::Engine::Current().world().Destroy(ring);
  ring_.Reset();
}

void FocusRing::FocusOn(engine::Button& control) {
  Clear();
  focused_ = &control;
  engine::RectTransform* ring =
      engine::CreateInterfaceObject(control.gameObject().world(), "focusRing", &control.gameObject().transform());
  ring->SetAnchors({0, 0}, {1, 1});
  ring->SetSizeDelta({0, 0});
  ring->SetAnchoredPosition({0, 0});
  Band(ring->transform(), kInnerEdge, kWhiteFrom, kRingDark);
  Band(ring->transform(), kWhiteFrom, kWhiteTo, kRingLight);
  Band(ring->transform(), kWhiteTo, kOuterEdge, kRingDark);
  ring_ = &ring->gameObject();
}
