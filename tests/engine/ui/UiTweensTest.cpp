// Tweens of interface and camera properties: each moves its own property and leaves the rest.
#include "engine/ui/UiTweens.h"

#include "UiFixture.h"
#include "engine/media/MediaTweens.h"
#include "engine/ui/AlphaGroup.h"

namespace engine {
namespace {

// GIVEN a rectangle at (10, 20) WHEN only its y is tweened to 80 while something else moves its x
// THEN y arrives at 80 and x keeps what the other move set.
TEST(UiTweensTest, GivenAnOneAxisAnchorTween_ThenOnlyThatAxisIsAnimated) {
  UiScene scene;
  RectTransform* rect = scene.Element("card", {100, 100}, {10, 20});
  tween::AnchorPos(*rect, Axis::Y, 80.0f, 0.5f).SetEase(Ease::Linear);
  scene.app.RunSeconds(0.25);
  ExpectNear(rect->anchoredPosition(), {10.0f, 50.0f});
  rect->SetAnchoredPosition({-30.0f, rect->anchoredPosition().y});
  scene.app.RunSeconds(0.25);
  ExpectNear(rect->anchoredPosition(), {-30.0f, 80.0f});
}

TEST(UiTweensTest, GivenColourAlphaAndCameraTweens_ThenEachEndsOnItsValue) {
  UiScene scene;
  Image* image = scene.ImageElement("tip", {50, 50});
  auto* group = image->gameObject().AddComponent<AlphaGroup>();
  auto* camera = scene.world.CreateObject("camera")->AddComponent<Camera>();
  const auto floor = std::make_shared<Material>("floor", kBlack);
  const Color red{1.0f, 0.0f, 0.0f, 1.0f};
  tween::GraphicColor(*image, red, 0.2f);
  tween::Fade(*group, 0.0f, 0.2f);
  tween::BackgroundColor(*camera, red, 0.2f);
  tween::FieldOfView(*camera, 40.0f, 0.2f);
  tween::MaterialColor(floor, *camera, kWhite, 0.2f);
  scene.app.RunSeconds(0.2);
  EXPECT_EQ(image->color(), red);
  EXPECT_EQ(group->alpha(), 0.0f);
  EXPECT_EQ(camera->backgroundColor(), red);
  EXPECT_EQ(camera->fieldOfView(), 40.0f);
  EXPECT_EQ(floor->color(), kWhite);
}

// GIVEN a material tween tied to an owner WHEN the owner is destroyed THEN the material stops
// where it was.
TEST(UiTweensTest, GivenAMaterialTween_WhenItsOwnerIsDestroyed_ThenItStops) {
  UiScene scene;
  GameObject* owner = scene.world.CreateObject("board");
  const auto floor = std::make_shared<Material>("floor", kBlack);
  tween::MaterialColor(floor, *owner, kWhite, 1.0f).SetEase(Ease::Linear);
  scene.app.RunSeconds(0.5);
  scene.world.Destroy(owner);
  scene.app.RunSeconds(1.0);
  EXPECT_NEAR(floor->color().r, 0.5f, 0.02f);
}

}  // namespace
}  // namespace engine
