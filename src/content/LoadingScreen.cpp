// Building the loading scene.
#include "content/LoadingScreen.h"

#include <memory>

#include "content/InterfaceBuilder.h"
#include "content/sprites/Sprites.h"
#include "engine/core/Engine.h"
#include "engine/media/Camera.h"
#include "engine/ui/Canvas.h"
#include "host/Platform.h"
#include "screens/FullScreenScale.h"
#include "screens/LoadingScene.h"

namespace {

using engine::Vector2;

// Builds the loading scene's objects in one pass and leaves their animation to the LoadingScene on
// the canvas. The builder paints the atlas first, because the title, track and fill all take their
// sprites from it, then hands the controller the title image and the bar's fill.
// LoadingSceneDefinition only passes the builder on as a function, so asking for the definition
// creates nothing.
constexpr Vector2 kTitlePosition{0.0f, 150.0f};
constexpr float kTitleScale = 1.3f;
constexpr Vector2 kNamePosition{0.0f, -60.0f};
constexpr float kNameSize = 72.0f;
constexpr Vector2 kBarPosition{0.0f, -200.0f};
constexpr Vector2 kBarSize{440.0f, 32.0f};

// Leaves the rectangle's size alone, so the caller sets it: the title takes its sprite's native
// size, the bar's two pictures take kBarSize.
engine::Image* Picture(engine::RectTransform& rect, const std::shared_ptr<const engine::SpriteAtlas>& atlas,
                       const char* sprite) {
  auto* image = rect.gameObject().AddComponent<engine::Image>();
  image->SetSprite(atlas, sprite);
  image->SetTakesPointerInput(false);
  return image;
}

void BuildLoadingScene() {
  engine::World& world = engine::Engine::Current().world();
  Platform::MakeSureInstance();

  auto* camera = world.CreateObject("Main Camera")->AddComponent<engine::Camera>();
  camera->SetMain(true);
  camera->SetBackgroundColor(kLoadingColor);

  // Painted anew for each start: it is small, and the scene is built once a run.
  const std::shared_ptr<const engine::SpriteAtlas> atlas = BuildLoadingAtlas();
  engine::Canvas* canvas = engine::Canvas::Create(world, "Canvas");
  engine::Transform& root = canvas->transform();
  auto* controller = canvas->gameObject().AddComponent<LoadingScene>();

  engine::RectTransform* backdrop = engine::CreateInterfaceObject(world, "backdrop", &root);
  backdrop->SetSize({FullScreenScale::design_width, FullScreenScale::design_height});
  content::InterfaceBuilder::Plain(*backdrop, kLoadingColor, false);
  backdrop->gameObject().AddComponent<FullScreenScale>();

  engine::RectTransform* title = engine::CreateInterfaceObject(world, "title", &root);
  title->SetAnchoredPosition(kTitlePosition);
  controller->title_image = Picture(*title, atlas, "load_logo");
  controller->title_image->SetNativeSize();
  // Scales on top of the native size: a sprite 100 units wide would show 130 wide.
  title->transform().SetLocalScale({kTitleScale, kTitleScale, 1.0f});

  engine::RectTransform* name = engine::CreateInterfaceObject(world, "name", &root);
  name->SetAnchoredPosition(kNamePosition);
  // One and a half times the font size leaves room around the line: 72 gives a box 108 high.
  name->SetSize({content::kCaptionWidth, kNameSize * 1.5f});
  content::InterfaceBuilder::Words(*name, "Flipcase", kNameSize, content::kInk);

  engine::RectTransform* track = engine::CreateInterfaceObject(world, "bar", &root);
  track->SetAnchoredPosition(kBarPosition);
  track->SetSize(kBarSize);
  Picture(*track, atlas, "load_bar_bg");
  engine::RectTransform* fill = engine::CreateInterfaceObject(world, "fill", &track->transform());
  // The fill has the track's full size from the start. Progress shows through the fill amount, not
  // the width, so 0.5 would uncover 220 of the 440 units.
  fill->SetSize(kBarSize);
  engine::Image* bar = Picture(*fill, atlas, "load_bar_fill");
  bar->SetType(engine::ImageType::Filled);
  bar->SetFillMethod(engine::FillMethod::Horizontal);
  // Starts empty, so no full bar shows before the controller sets its first amount.
  bar->SetFillAmount(0.0f);
  controller->filled_image = bar;
}

}  // namespace

engine::SceneDefinition LoadingSceneDefinition() {
  return {std::string(kLoadingSceneName), kLoadingSceneBuildIndex, BuildLoadingScene};
}
