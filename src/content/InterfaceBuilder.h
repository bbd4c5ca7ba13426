// Building the game scene's interface: a helper that makes elements under a parent, places them by
// the scene values' layout, and gives them pictures of the interface atlas, texts and buttons.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/media/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/ResourceManager.h"
#include "screens/FollowAlpha.h"
#include "screens/UIManager.h"

namespace content {

using engine::Color;
using engine::Image;
using engine::RectTransform;
using engine::Text;
using engine::Vector2;

constexpr Color kInk{0.27f, 0.24f, 0.33f, 1.0f};     // dark text on the light room and panels
constexpr Color kLabel{1.0f, 1.0f, 1.0f, 1.0f};      // text on coloured buttons
// The outlines that keep words at WCAG's 4.5 : 1 or more whatever lies behind them, design units
// wide: dark round the light words on buttons, bands and pills (white alone is 1.5 : 1 on the
// green face), light round the dark words laid over the room and the board, which the HUD's
// shade, a tall piece of furniture or the car's roof darken.
constexpr engine::TextOutline kLabelOutline{{0.27f, 0.2f, 0.3f, 0.9f}, 3.5f};
constexpr engine::TextOutline kInkOutline{{1.0f, 1.0f, 1.0f, 0.9f}, 3.0f};

// How wide a caption under a picture may run: most of the design screen's width.
constexpr float kCaptionWidth = 660.0f;

// The side of the smallest square a control takes a press in, design units: 54 CSS pixels on a
// phone 390 pixels wide (the design screen's 720 units across it), above the 44 the platforms
// and WCAG ask for a fingertip (docs/screens.md, Touch targets).
constexpr float kTouchTarget = 100.0f;

// What every builder step needs: the world, the interface atlas and the scene's layout values.
class InterfaceBuilder {
 public:
  InterfaceBuilder(engine::World& world, const nlohmann::json& layout)
      : world_(world),
        atlas_(engine::Engine::Current().resources().Load<engine::SpriteAtlas>(ResourceManager::UIAtlas_Path)),
        layout_(layout) {}

  // A new element under `parent`, centred, 100 × 100.
  RectTransform* Element(const std::string& name, engine::Transform& parent) {
    return engine::CreateInterfaceObject(world_, name, &parent);
  }

  // A new element stretched over the whole of `parent`.
  RectTransform* Stretched(const std::string& name, engine::Transform& parent) {
    RectTransform* rect = Element(name, parent);
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    return rect;
  }

  // A new element under `parent` placed by the layout entry of its name: [anchor x, anchor y,
  // x, y], the anchored position relative to that anchor point of the parent.
  RectTransform* Placed(const std::string& name, engine::Transform& parent) {
    const nlohmann::json* entry = layout_.contains(name) ? &layout_.at(name) : nullptr;
    if (entry == nullptr || !entry->is_array() || entry->size() != 4) {
      throw std::invalid_argument("scene values: layout." + name + " needs [anchor x, anchor y, x, y]");
    }
    RectTransform* rect = Element(name, parent);
    const Vector2 anchor{(*entry)[0].get<float>(), (*entry)[1].get<float>()};
    rect->SetAnchors(anchor, anchor);
    rect->SetAnchoredPosition({(*entry)[2].get<float>(), (*entry)[3].get<float>()});
    return rect;
  }

  // An image showing `sprite` of the interface atlas on `rect`, at the sprite's native size unless
  // it is nine-sliced to the rectangle's size.
  Image* Picture(RectTransform& rect, const char* sprite, bool takesPointerInput, bool sliced = false) {
    Image* image = rect.gameObject().AddComponent<Image>();
    image->SetSprite(atlas_, sprite);
    if (sliced) {
      image->SetType(engine::ImageType::Sliced);
    } else {
      image->SetNativeSize();
    }
    image->SetTakesPointerInput(takesPointerInput);
    return image;
  }

  // A plain rectangle of one colour on `rect`.
  static Image* Plain(RectTransform& rect, Color color, bool takesPointerInput) {
    Image* image = rect.gameObject().AddComponent<Image>();
    image->SetColor(color);
    image->SetTakesPointerInput(takesPointerInput);
    return image;
  }

  // A line or two of text on `rect`, which never takes the pointer.
  static Text* Words(RectTransform& rect, std::string words, float fontSize, Color color) {
    Text* text = rect.gameObject().AddComponent<Text>();
    text->SetText(std::move(words));
    text->SetFontSize(fontSize);
    text->SetColor(color);
    text->SetTakesPointerInput(false);
    return text;
  }

  // Light words on `rect` (on a coloured face: a button, a band, a pill; or the complete screen's
  // backdrop), inside the dark outline that keeps them legible on every face.
  static Text* LightWords(RectTransform& rect, std::string words, float fontSize, Color color = kLabel) {
    Text* text = Words(rect, std::move(words), fontSize, color);
    text->SetOutline(kLabelOutline);
    return text;
  }

  // A text element of `size` at `position` under `parent`.
  Text* Label(engine::Transform& parent, const std::string& name, Vector2 position, Vector2 size, std::string words,
              float fontSize, Color color) {
    return Words(*Sized(parent, name, position, size), std::move(words), fontSize, color);
  }

  // Light words in their dark outline, a text element of `size` at `position` under `parent`.
  Text* LightLabel(engine::Transform& parent, const std::string& name, Vector2 position, Vector2 size, std::string words,
                   float fontSize, Color color = kLabel) {
    return LightWords(*Sized(parent, name, position, size), std::move(words), fontSize, color);
  }

  // An icon of the interface atlas at `position` under `parent`, taking no pointer input.
  Image* Icon(engine::Transform& parent, const char* sprite, Vector2 position) {
    RectTransform* rect = Element(sprite, parent);
    rect->SetAnchoredPosition(position);
    return Picture(*rect, sprite, false);
  }

  // A caption of one line under `parent`, `gap` below its bottom edge, that fades with it. It lies
  // over the 3-D scene, so its `outline` keeps it readable over whatever is behind it.
  Text* Caption(engine::Transform& parent, std::string words, float fontSize, Color color, engine::TextOutline outline,
                float gap) {
    RectTransform* rect = Element("caption", parent);
    rect->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    rect->SetPivot({0.5f, 1.0f});
    rect->SetSize({kCaptionWidth, fontSize * 1.5f});
    rect->SetAnchoredPosition({0.0f, -gap});
    Text* text = Words(*rect, std::move(words), fontSize, color);
    text->SetOutline(outline);
    rect->gameObject().AddComponent<FollowAlpha>();
    return text;
  }

  // A button showing `sprite` (nine-sliced to the rectangle's size when `sliced`) that plays the
  // button sound and then runs `action`.
  engine::Button* Control(RectTransform& rect, const char* sprite, std::function<void()> action, bool sliced = false) {
    Picture(rect, sprite, true, sliced);
    auto* button = rect.gameObject().AddComponent<engine::Button>();
    button->AddOnClick([] {
      if (UIManager* screens = UIManager::Instance()) screens->ButtonSound();
    });
    button->AddOnClick(std::move(action));
    return button;
  }

  // A clear element under `control` over `area` (the control's own space, design units) that
  // takes the pointer: a press on it goes to the control, the nearest click handler above it. So
  // a control may take presses over more than its picture.
  RectTransform* HitArea(RectTransform& control, engine::Rect area) {
    RectTransform* hit = Element("hitArea", control.transform());
    hit->SetSizeDelta(area.size());
    hit->SetAnchoredPosition(area.center() - control.rect().center());
    Plain(*hit, {1.0f, 1.0f, 1.0f, 0.0f}, true);
    return hit;
  }

  // A button closing `screen`, at the top right of the panel `board`; it takes presses over a
  // square of kTouchTarget about its picture, which is smaller.
  template <class Screen>
  void CloseControl(RectTransform& board, Screen& screen, const char* name = "closeButton") {
    RectTransform* rect = Element(name, board.transform());
    rect->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    rect->SetAnchoredPosition({-56.0f, -56.0f});
    engine::Ref<Screen> closed(&screen);
    Control(*rect, "pop_close", [closed] {
      if (Screen* open = closed.Get()) open->Close();
    });
    const Vector2 middle = rect->rect().center();
    HitArea(*rect, {middle.x - kTouchTarget / 2.0f, middle.y - kTouchTarget / 2.0f, kTouchTarget, kTouchTarget});
  }

  // A new element of `size` at `position` under `parent`.
  RectTransform* Sized(engine::Transform& parent, const std::string& name, Vector2 position, Vector2 size) {
    RectTransform* rect = Element(name, parent);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
  }

  engine::World& world() { return world_; }
  const std::shared_ptr<const engine::SpriteAtlas>& atlas() const { return atlas_; }

 private:
  engine::World& world_;
  std::shared_ptr<const engine::SpriteAtlas> atlas_;
  const nlohmann::json& layout_;
};

}  // namespace content
