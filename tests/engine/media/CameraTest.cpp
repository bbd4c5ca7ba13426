// The camera's mappings between world, viewport and screen, and its rays through screen points.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "engine/app/HeadlessApp.h"
#include "engine/core/Log.h"
#include "engine/media/Camera.h"

namespace engine {
namespace {

// Whether two points lie within `tolerance` of each other, naming both when they do not.
testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not within "
                                     << tolerance << " of (" << expected.x << ", " << expected.y << ", " << expected.z
                                     << ")";
}

// A camera like the board's: raised, pitched down 69.626° and turned a little, on a 1080 × 1920
// screen.
class CameraTest : public testing::Test {
 protected:
  void SetUp() override {
    camera = world.CreateObject("camera")->AddComponent<Camera>();
    camera->transform().SetPosition({0.5f, 7.0f, -3.0f});
    camera->transform().SetEulerAngles({69.626f, 20.0f, 0.0f});
  }

  // The world point `depth` units in front of the camera, offset in its own right and up axes.
  Vector3 InView(float right, float up, float depth) const {
    const Transform& t = camera->transform();
    return t.position() + t.right() * right + t.up() * up + t.forward() * depth;
  }

  HeadlessApp app{DeviceInfo{1080, 1920}};
  World& world = app.engine().world();
  Camera* camera = nullptr;
};

struct ViewportCase {
  const char* name;
  float right;  // world units, in the camera's own axes, at a depth of 4
  float up;
  Vector3 expected;
};

std::string CaseName(const testing::TestParamInfo<ViewportCase>& tested) { return tested.param.name; }
void PrintTo(const ViewportCase& tested, std::ostream* out) { *out << tested.name; }

class ViewportCases : public CameraTest, public testing::WithParamInterface<ViewportCase> {};

constexpr float kDepth = 4.0f;
const float kHalfHeight = kDepth * std::tan(glm::radians(30.0f));  // half the 60° view at that depth
const float kHalfWidth = kHalfHeight * 1080.0f / 1920.0f;

// GIVEN the camera WHEN points in front of it are mapped to the viewport THEN straight ahead is the
// centre, the edges of the 60° vertical view are 0 and 1, right is +x, up is +y, and z is the depth.
TEST_P(ViewportCases, WorldToViewport) {
  const ViewportCase& c = GetParam();
  EXPECT_TRUE(Near(camera->WorldToViewportPoint(InView(c.right, c.up, kDepth)), c.expected));
}

INSTANTIATE_TEST_SUITE_P(Points, ViewportCases,
                         testing::Values(ViewportCase{"StraightAhead", 0.0f, 0.0f, {0.5f, 0.5f, kDepth}},
                                         ViewportCase{"TopEdge", 0.0f, kHalfHeight, {0.5f, 1.0f, kDepth}},
                                         ViewportCase{"BottomEdge", 0.0f, -kHalfHeight, {0.5f, 0.0f, kDepth}},
                                         ViewportCase{"RightEdge", kHalfWidth, 0.0f, {1.0f, 0.5f, kDepth}},
                                         ViewportCase{"LeftQuarter", -kHalfWidth * 0.5f, 0.0f,
                                                      {0.25f, 0.5f, kDepth}}), CaseName);

// GIVEN the camera drawing into the upper-right quarter of the screen WHEN screen and viewport
// points go to the world and back THEN they come back where they were, and screen pixels relate to
// the viewport through that quarter.
TEST_F(CameraTest, ViewportAndScreenPointsSurviveTheRoundTripThroughTheWorld) {
  camera->SetRect({0.5f, 0.5f, 0.5f, 0.5f});
  EXPECT_FLOAT_EQ(camera->aspect(), 540.0f / 960.0f);
  EXPECT_TRUE(Near(camera->ViewportToScreenPoint({0.5f, 0.5f, 3.0f}), {810.0f, 1440.0f, 3.0f}));
  for (const Vector3 viewport : {Vector3{0.5f, 0.5f, 2.0f}, Vector3{0.1f, 0.9f, 10.0f}, Vector3{1.0f, 0.0f, 0.5f}}) {
    EXPECT_TRUE(Near(camera->WorldToViewportPoint(camera->ViewportToWorldPoint(viewport)), viewport));
  }
  for (const Vector3 screen : {Vector3{600.0f, 1000.0f, 5.0f}, Vector3{1079.0f, 1919.0f, 1.0f}}) {
    EXPECT_TRUE(Near(camera->WorldToScreenPoint(camera->ScreenToWorldPoint(screen)), screen, 1e-2f));
  }
}

// GIVEN a world point in view WHEN the ray through its screen point is made THEN it starts on the
// near plane, runs away from the camera and passes through the point; the screen centre's ray is
// the camera's forward direction.
TEST_F(CameraTest, RayThroughAScreenPointPassesThroughTheWorldPointShownThere) {
  const Vector3 target = InView(-0.7f, 1.1f, 6.0f);
  const Vector3 screen = camera->WorldToScreenPoint(target);
  const Ray ray = camera->ScreenPointToRay({screen.x, screen.y});
  const Vector3 toTarget = target - ray.origin;
  EXPECT_NEAR(glm::length(glm::cross(toTarget, ray.direction)), 0.0f, 1e-4f);
  EXPECT_GT(glm::dot(toTarget, ray.direction), 0.0f);
  EXPECT_NEAR(camera->WorldToViewportPoint(ray.origin).z, camera->nearClipPlane(), 1e-5f);

  const Ray centre = camera->ScreenPointToRay({540.0f, 960.0f});
  EXPECT_TRUE(Near(centre.direction, camera->transform().forward(), 1e-5f));
}

// GIVEN the camera's matrices WHEN points ahead are projected THEN the near and far planes map to
// depths −1 and 1 and right stays right: the left-handed projection the renderer draws with.
TEST_F(CameraTest, ProjectionIsLeftHandedWithDepthFromMinusOneToOne) {
  const Matrix4 viewProjection = camera->projectionMatrix() * camera->viewMatrix();
  const auto ndc = [&](Vector3 point) {
    const Vector4 clip = viewProjection * Vector4(point, 1.0f);
    return Vector3(clip) / clip.w;
  };
  EXPECT_NEAR(ndc(InView(0.0f, 0.0f, camera->nearClipPlane())).z, -1.0f, 1e-4f);
  EXPECT_NEAR(ndc(InView(0.0f, 0.0f, camera->farClipPlane())).z, 1.0f, 1e-3f);
  EXPECT_GT(ndc(InView(1.0f, 0.0f, 5.0f)).x, 0.0f);
  EXPECT_GT(ndc(InView(0.0f, 1.0f, 5.0f)).y, 0.0f);
}


// GIVEN a main camera that draws every layer but "Gift" (a layer the game names) and a gift camera
// that draws "Gift" alone, drawn after it WHEN asked which objects they draw THEN each draws only
// its layers; the main camera is the one marked main, cameras come in depth order, and an inactive
// camera drops out.
TEST(CameraLayersTest, CullingMaskOfOneLayer) {
  HeadlessApp app;
  LayerMask::NameLayer(10, "Gift");
  World& world = app.engine().world();
  GameObject* giftObject = world.CreateObject("gift camera");
  auto* gift = giftObject->AddComponent<Camera>();
  gift->SetCullingMask(LayerMask::Named("Gift"));
  gift->SetDepth(1.0f);
  auto* main = world.CreateObject("main camera")->AddComponent<Camera>();
  main->SetCullingMask(~LayerMask::Named("Gift"));
  main->SetMain(true);

  GameObject* floor = world.CreateObject("floor");
  GameObject* card = world.CreateObject("card");
  card->SetLayer(LayerMask::NameToLayer("UI"));
  GameObject* item = world.CreateObject("item");
  item->SetLayer(LayerMask::NameToLayer("Gift"));

  EXPECT_EQ(LayerMask::Named("Gift"), LayerMask::Of(10));
  EXPECT_TRUE(main->Renders(*floor));
  EXPECT_TRUE(main->Renders(*card));
  EXPECT_FALSE(main->Renders(*item));
  EXPECT_FALSE(gift->Renders(*floor));
  EXPECT_FALSE(gift->Renders(*card));
  EXPECT_TRUE(gift->Renders(*item));

  EXPECT_EQ(Camera::Main(), main);
  EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{main, gift}));
  giftObject->SetActive(false);
  EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{main}));
}

// GIVEN the layer table WHEN a name it lacks is asked for THEN the mask is empty and a log line
// names the layer.
TEST(CameraLayersTest, UnknownLayerNameGivesAnEmptyMask) {
  const HeadlessApp app;
  Log::Clear();
  EXPECT_EQ(LayerMask::Named("Gifts"), LayerMask::Nothing());
  EXPECT_TRUE(Log::Contains("\"Gifts\""));
  EXPECT_EQ(LayerMask::NameToLayer("Gifts"), -1);
}

// GIVEN the engine's own two names WHEN a game names its layers THEN the table answers both ways
// with them; a name already taken, an empty name and a layer outside 0 … 31 are refused with a log
// line and change nothing; a layer named again answers to its new name only.
TEST(CameraLayersTest, GivenTheEnginesNames_WhenAGameNamesItsLayers_ThenTheTableAnswersWithThem) {
  const HeadlessApp app;
  EXPECT_EQ(LayerMask::LayerToName(Layers::kDefault), "Default");
  EXPECT_EQ(LayerMask::NameToLayer("UI"), Layers::kUI);
  LayerMask::NameLayer(9, "Tiles");
  EXPECT_EQ(LayerMask::NameToLayer("Tiles"), 9);
  EXPECT_EQ(LayerMask::Named("Tiles"), LayerMask(512));
  struct Refusal {
    int layer;
    const char* name;
  };
  for (const Refusal& refused : {Refusal{11, "Tiles"}, Refusal{11, ""}, Refusal{32, "Far"}, Refusal{-1, "Near"}}) {
    SCOPED_TRACE(testing::Message() << refused.layer << " \"" << refused.name << "\"");
    Log::Clear();
    LayerMask::NameLayer(refused.layer, refused.name);
    EXPECT_TRUE(Log::Contains("LayerMask::NameLayer"));
    EXPECT_EQ(LayerMask::LayerToName(11), "");
    EXPECT_EQ(LayerMask::NameToLayer("Tiles"), 9);
  }
  LayerMask::NameLayer(9, "Floor cells");
  EXPECT_EQ(LayerMask::LayerToName(9), "Floor cells");
  EXPECT_EQ(LayerMask::NameToLayer("Tiles"), -1);
}

// GIVEN a layer named in one engine WHEN that engine ends and another starts THEN the new table
// holds the engine's own two names only.
TEST(CameraLayersTest, GivenALayerNamed_WhenANewEngineStarts_ThenItsTableHasOnlyTheEnginesNames) {
  {
    const HeadlessApp first;
    LayerMask::NameLayer(9, "Tiles");
    LayerMask::NameLayer(Layers::kUI, "Panels");
  }
  const HeadlessApp second;
  EXPECT_EQ(LayerMask::NameToLayer("Tiles"), -1);
  EXPECT_EQ(LayerMask::LayerToName(9), "");
  EXPECT_EQ(LayerMask::LayerToName(Layers::kUI), "UI");
}

}  // namespace
}  // namespace engine
