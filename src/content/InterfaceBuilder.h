// The builder of the game scene's interface: new elements placed by hand or by the scene's layout
// values, pictures from the interface atlas, plain rectangles, words, and the controls that play
// the button sound before their action. The interface files share it.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/media/SpriteAtlas.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/ResourceManager.h"
#include "screens/FollowAlpha.h"
#include "screens/UIManager.h"

namespace looks {

inline constexpr platform::Color kInk{0.27f, 0.24f, 0.33f, 1.0f};  // dark text on the light room and panels
inline constexpr platform::Color kLabel{1.0f, 1.0f, 1.0f, 1.0f};   // text on coloured buttons

}  // namespace looks

// What every builder step needs: the world, the interface atlas and the scene's layout values.
class InterfaceBuilder {
 public:
  InterfaceBuilder(platform::World& world, const nlohmann::json& layout)
      : world_(world),
        atlas_(platform::Engine::Current().resources().Load<platform::SpriteAtlas>(ResourceManager::UIAtlas_Path)),
        layout_(layout) {}

  // A new element under `parent`, centred, 100 × 100.
  platform::RectTransform* Element(const std::string& name, platform::Transform& parent) {
    return platform::CreateInterfaceObject(world_, name, &parent);
  }

  // A new element stretched over the whole of `parent`.
  platform::RectTransform* Stretched(const std::string& name, platform::Transform& parent) {
    platform::RectTransform* rect = Element(name, parent);
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    return rect;
  }

  // A new element under `parent` placed by the layout entry of its name: [anchor x, anchor y,
  // x, y], the anchored position relative to that anchor point of the parent.
  platform::RectTransform* Placed(const std::string& name, platform::Transform& parent) {
    const nlohmann::json* entry = layout_.contains(name) ? &layout_.at(name) : nullptr;
    if (entry == nullptr || !entry->is_array() || entry->size() != 4) {
      throw std::invalid_argument("scene values: layout." + name + " needs [anchor x, anchor y, x, y]");
    }
    platform::RectTransform* rect = Element(name, parent);
    const platform::Vector2 anchor{(*entry)[0].get<float>(), (*entry)[1].get<float>()};
    rect->SetAnchors(anchor, anchor);
    rect->SetAnchoredPosition({(*entry)[2].get<float>(), (*entry)[3].get<float>()});
    return rect;
  }

  // An image showing `sprite` of the interface atlas on `rect`, at the sprite's native size unless
  // it is nine-sliced to the rectangle's size.
  platform::Image* Picture(platform::RectTransform& rect, const char* sprite, bool takesPointerInput, bool sliced = false) {
    platform::Image* image = rect.gameObject().AddComponent<platform::Image>();
    image->SetSprite(atlas_, sprite);
    if (sliced) {
      image->SetType(platform::ImageType::Sliced);
    } else {
      image->SetNativeSize();
    }
    image->SetTakesPointerInput(takesPointerInput);
    return image;
  }

  // A plain rectangle of one colour on `rect`.
  static platform::Image* Plain(platform::RectTransform& rect, platform::Color color, bool takesPointerInput) {
    platform::Image* image = rect.gameObject().AddComponent<platform::Image>();
    image->SetColor(color);
    image->SetTakesPointerInput(takesPointerInput);
    return image;
  }

  // A line or two of text on `rect`, which never takes the pointer.
  static platform::Text* Words(platform::RectTransform& rect, std::string words, float fontSize, platform::Color color) {
    platform::Text* text = rect.gameObject().AddComponent<platform::Text>();
    text->SetText(std::move(words));
    text->SetFontSize(fontSize);
    text->SetColor(color);
    text->SetTakesPointerInput(false);
    return text;
  }

  // A caption over the whole of `parent` that fades with the image it is written on.
  platform::Text* Caption(platform::Transform& parent, std::string words, float fontSize, platform::Color color) {
    platform::RectTransform* rect = Stretched("caption", parent);
    platform::Text* text = Words(*rect, std::move(words), fontSize, color);
    rect->gameObject().AddComponent<FollowAlpha>();
    return text;
  }

  // A button showing `sprite` that plays the button sound and then runs `action`.
  platform::Button* Control(platform::RectTransform& rect, const char* sprite, std::function<void()> action) {
    Picture(rect, sprite, true);
    auto* button = rect.gameObject().AddComponent<platform::Button>();
    button->AddOnClick([] {
      if (UIManager* screens = UIManager::Instance()) screens->ButtonSound();
    });
    button->AddOnClick(std::move(action));
    return button;
  }

  // A button closing `screen`, at the top right of the panel `board`.
  template <class Screen>
  void CloseControl(platform::RectTransform& board, Screen& screen, const char* name = "closeButton") {
    platform::RectTransform* rect = Element(name, board.transform());
    rect->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    rect->SetAnchoredPosition({-56.0f, -56.0f});
    platform::Ref<Screen> closed(&screen);
    Control(*rect, "pop_close", [closed] {
      if (Screen* open = closed.Get()) open->Close();
    });
  }

  platform::World& world() { return world_; }
  const std::shared_ptr<const platform::SpriteAtlas>& atlas() const { return atlas_; }

 private:
  platform::World& world_;
  std::shared_ptr<const platform::SpriteAtlas> atlas_;
  const nlohmann::json& layout_;
};
