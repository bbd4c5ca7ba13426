// The plan of a frame's 3-D scene: cameras in order with their viewports, the meshes each shows
// grouped by material, particles facing the camera, and shadow maps fitted to the casters in view.
#include <gtest/gtest.h>

#include <functional>

#include "engine/app/HeadlessApp.h"
#include "engine/core/LayerMask.h"
#include "engine/media/Camera.h"
#include "engine/media/DirectionalLight.h"
#include "engine/media/MeshFilter.h"
#include "engine/media/MeshRenderer.h"
#include "engine/media/ParticleEffect.h"
#include "engine/render/FramePlan.h"
#include "engine/ui/CameraViewport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace engine {
namespace {

std::shared_ptr<Mesh> Triangle() {
  auto mesh = std::make_shared<Mesh>("triangle");
  mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
  mesh->SetTriangles({0, 1, 2});
  return mesh;
}

class FramePlanTest : public testing::Test {
 protected:
  // The gift camera's layer, as a game names it.
  void SetUp() override { LayerMask::NameLayer(10, "Gift"); }

  GameObject* Drawn(const char* name, const std::shared_ptr<Material>& material, int layer = 0) {
    GameObject* object = world.CreateObject(name);
    object->SetLayer(layer);
    object->AddComponent<MeshFilter>(mesh);
    object->AddComponent<MeshRenderer>(material);
    return object;
  }
  Camera* MakeCamera(const char* name, float depth) {
    GameObject* object = world.CreateObject(name);
    object->transform().SetPosition({0, 5, -5});
    object->transform().SetLocalEulerAngles({45, 0, 0});
    auto* camera = object->AddComponent<Camera>();
    camera->SetDepth(depth);
    return camera;
  }

  HeadlessApp app{DeviceInfo{1080, 1920}};
  World& world = app.engine().world();
  std::shared_ptr<Mesh> mesh = Triangle();
};

// GIVEN a main camera and a gift camera drawn over the interface in the right half, and renderers
// on the default layer and the gift layer with two materials WHEN the frame is planned THEN the
// cameras come by depth with their pixel viewports and clears, each shows only its layers, draws
// come by sorting order (the floor's 1 last) and within it grouped by material in order of first
// appearance, and they keep whether they cast shadows.
TEST_F(FramePlanTest, CamerasComeByDepthAndShowTheirLayersGroupedByMaterial) {
  auto wood = std::make_shared<Material>("wood", Color{0.6f, 0.4f, 0.2f, 1.0f});
  auto cloth = std::make_shared<Material>("cloth");
  Camera* gift = MakeCamera("gift", 5.0f);
  gift->SetCullingMask(LayerMask::Named("Gift"));
  gift->SetClear(Camera::Clear::DepthOnly);
  gift->SetDrawsOverInterface(true);
  gift->SetRect({0.5f, 0.25f, 0.5f, 0.5f});
  Camera* main = MakeCamera("main", 0.0f);
  main->SetCullingMask(~LayerMask::Named("Gift"));
  main->SetBackgroundColor({0.9f, 0.8f, 0.7f, 1.0f});
  Drawn("floor", wood)->GetComponent<MeshRenderer>()->SetSortingOrder(1);
  const GameObject* first = Drawn("wood chair", wood);
  Drawn("cloth sofa", cloth)->GetComponent<MeshRenderer>()->SetCastsShadows(false);
  Drawn("wood table", wood);
  Drawn("prize", cloth, LayerMask::NameToLayer("Gift"));
  world.CreateObject("no mesh")->AddComponent<MeshRenderer>(wood);

  const FramePlan plan = PlanFrame(1080, 1920);
  ASSERT_EQ(plan.cameras.size(), 2u);
  const CameraPlan& scene = plan.cameras[0];
  EXPECT_EQ(std::vector<int>({scene.x, scene.y, scene.width, scene.height}), std::vector<int>({0, 0, 1080, 1920}));
  EXPECT_TRUE(scene.clearsColor);
  EXPECT_EQ(scene.background, (Color{0.9f, 0.8f, 0.7f, 1.0f}));
  EXPECT_FALSE(scene.overInterface);
  std::vector<const Material*> materials;
  for (const MeshDraw& draw : scene.meshes) materials.push_back(draw.material);
  EXPECT_EQ(materials, (std::vector<const Material*>{wood.get(), wood.get(), cloth.get(), wood.get()}));
  EXPECT_EQ(scene.meshes[0].color, wood->color());
  EXPECT_EQ(scene.meshes[0].model, first->transform().localToWorldMatrix());
  EXPECT_TRUE(scene.meshes[1].castsShadow);
  EXPECT_FALSE(scene.meshes[2].castsShadow);
  EXPECT_EQ(scene.meshes[3].sortingOrder, 1);

  const CameraPlan& over = plan.cameras[1];
  EXPECT_EQ(std::vector<int>({over.x, over.y, over.width, over.height}), std::vector<int>({540, 480, 540, 960}));
  EXPECT_FALSE(over.clearsColor);
  EXPECT_TRUE(over.overInterface);
  ASSERT_EQ(over.meshes.size(), 1u);
  EXPECT_EQ(over.meshes[0].material, cloth.get());
}

// GIVEN two particle effects with sorting orders 2 and 1 WHEN planned THEN the particles of order 1
// come first, four corners each, every quad square to the camera (its corners at one depth).
TEST_F(FramePlanTest, ParticlesAreQuadsFacingTheCameraInSortingOrder) {
  const Camera* camera = MakeCamera("main", 0.0f);
  ParticleEmitter late;
  late.burstCount = 3;
  late.startColor = {1, 0, 0, 1};
  ParticleEmitter early = late;
  early.burstCount = 2;
  early.startColor = {0, 0, 1, 1};
  auto* lateEffect = world.CreateObject("late")->AddComponent<ParticleEffect>(late);
  lateEffect->SetSortingOrder(2);
  auto* earlyEffect = world.CreateObject("early")->AddComponent<ParticleEffect>(early);
  earlyEffect->SetSortingOrder(1);
  lateEffect->Play();
  earlyEffect->Play();

  const FramePlan plan = PlanFrame(1080, 1920);
  ASSERT_EQ(plan.cameras.size(), 1u);
  const std::vector<ParticleVertex>& vertices = plan.cameras[0].particles;
  ASSERT_EQ(vertices.size(), 4u * 5u);
  EXPECT_EQ(vertices.front().color, early.startColor);
  EXPECT_EQ(vertices.back().color, late.startColor);
  const Matrix4 view = camera->viewMatrix();
  for (std::size_t quad = 0; quad < vertices.size(); quad += 4) {
    const float depth = (view * Vector4(vertices[quad].position, 1.0f)).z;
    for (std::size_t corner = 1; corner < 4; ++corner) {
      EXPECT_NEAR((view * Vector4(vertices[quad + corner].position, 1.0f)).z, depth, 1e-4f);
    }
    EXPECT_NEAR(glm::distance(vertices[quad].position, vertices[quad + 2].position), late.size * std::sqrt(2.0f), 1e-4f);
  }
}

// GIVEN a light with each shadow setting WHEN planned THEN the shadow map has the setting's size on
// a 2160 x 3840 screen, no more than a smaller screen shows but never under 1024 (a map fitted to a
// board needs that much for smooth edges in a small window), and its projection holds every
// corner of the camera's view up to the shadow distance and a point well above the view toward
// the light.
TEST_F(FramePlanTest, TheShadowMapFollowsTheSettingAndCoversTheView) {
  const Camera* camera = MakeCamera("main", 0.0f);
  GameObject* lightObject = world.CreateObject("sun");
  lightObject->transform().SetLocalEulerAngles({55, -30, 0});
  auto* light = lightObject->AddComponent<DirectionalLight>();
  for (const LightShadows shadows : {LightShadows::Off, LightShadows::Low, LightShadows::Medium, LightShadows::High}) {
    light->SetShadows(shadows);
    const LightPlan plan = PlanFrame(2160, 3840).cameras.at(0).light;
    EXPECT_EQ(plan.shadowMapSize, ShadowMapSize(shadows));
  }
  // No finer than the screen needs, the power of two at or above half its larger side, but 1024
  // at least.
  const struct {
    int width, height, size;
  } screens[] = {{540, 960, 1024}, {1080, 1920, 1024}, {2048, 600, 1024}, {2050, 600, 2048}, {100, 100, 1024}};
  for (const auto& screen : screens) {
    EXPECT_EQ(PlanFrame(screen.width, screen.height).cameras.at(0).light.shadowMapSize, screen.size)
        << screen.width << " x " << screen.height;
  }
  const LightPlan plan = PlanFrame(1080, 1920).cameras.at(0).light;
  EXPECT_NEAR(glm::length(plan.direction - light->direction()), 0.0f, 1e-5f);
  const Matrix4 viewVolume =
      glm::inverse(glm::perspectiveLH_NO(glm::radians(camera->fieldOfView()), camera->aspect(), camera->nearClipPlane(),
                                         kShadowDistance) * camera->viewMatrix());
  const auto inShadowMap = [&plan](Vector3 point) {
    const Vector4 clip = plan.shadowViewProjection * Vector4(point, 1.0f);
    return std::abs(clip.x) <= 1.0001f && std::abs(clip.y) <= 1.0001f && std::abs(clip.z) <= 1.0001f;
  };
  for (int corner = 0; corner < 8; ++corner) {
    const Vector4 corner4 =
        viewVolume * Vector4(corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f, 1.0f);
    EXPECT_TRUE(inShadowMap(Vector3(corner4 / corner4.w))) << "corner " << corner;
  }
  const Vector3 aboveTheBoard = Vector3(0, 0, 0) - light->direction() * 10.0f;
  EXPECT_TRUE(inShadowMap(aboveTheBoard));
}

// GIVEN a main camera, a sun and shadow casters (the triangle, placed and scaled) over a floor that
// receives but casts no shadow WHEN the frame is planned THEN every corner of every caster whose
// shadow can fall in the view (in view, or above and behind the camera toward the sun) is inside
// the shadow map's volume, and across the light the map reaches no further than
// kShadowCasterMargin beyond those casters' bounds on any side, but for its snap to the grid of
// kShadowFitStep: a caster off screen whose shadow falls away from the view does not stretch it.
TEST_F(FramePlanTest, TheShadowMapIsFittedToTheCastersWhoseShadowsFallInView) {
  MakeCamera("main", 0.0f);
  GameObject* sun = world.CreateObject("sun");
  sun->transform().SetLocalEulerAngles({55, -30, 0});  // the light comes from the right, above and behind the camera
  sun->AddComponent<DirectionalLight>()->SetShadows(LightShadows::High);
  GameObject* floor = Drawn("floor", nullptr);
  floor->transform().SetLocalScale({40, 40, 40});
  floor->GetComponent<MeshRenderer>()->SetCastsShadows(false);
  struct Caster {
    Vector3 position, scale;
    bool counts;  // its shadow can fall in the view
  };
  const struct {
    const char* name;
    std::vector<Caster> casters;
  } cases[] = {
      {"one small at the centre", {{{0, 0, 0}, {0.5f, 0.5f, 0.5f}, true}}},
      {"two far apart", {{{-1.5f, 0, 0}, {1, 1, 1}, true}, {{1, 0, 1}, {0.5f, 1, 0.5f}, true}}},
      {"one raised above the floor", {{{0, 1, 0}, {0.5f, 0.5f, 0.5f}, true}}},
      {"one waiting off screen on the side away from the sun",
       {{{0, 0, 0}, {0.5f, 0.5f, 0.5f}, true}, {{-10, 0, 0}, {3, 1.5f, 1.5f}, false}}},
      {"one behind the camera, high toward the sun, shadowing the view", {{{3, 9, -6}, {0.5f, 0.5f, 0.5f}, true}}},
  };
  for (const auto& testCase : cases) {
    std::vector<GameObject*> objects;
    std::vector<const GameObject*> counted;
    for (const Caster& caster : testCase.casters) {
      objects.push_back(Drawn("caster", nullptr));
      objects.back()->transform().SetPosition(caster.position);
      objects.back()->transform().SetLocalScale(caster.scale);
      if (caster.counts) counted.push_back(objects.back());
    }
    const Matrix4 shadow = PlanFrame(1080, 1920).cameras.at(0).light.shadowViewProjection;
    Vector2 low(INFINITY);
    Vector2 high(-INFINITY);
    for (const GameObject* object : counted) {
      for (int corner = 0; corner < 4; ++corner) {
        const Vector3 local(corner & 1 ? 1.0f : 0.0f, corner & 2 ? 1.0f : 0.0f, 0.0f);  // the flat triangle's box
        const Vector4 clip = shadow * object->transform().localToWorldMatrix() * Vector4(local, 1.0f);
        EXPECT_LE(std::abs(clip.x), 1.0001f) << testCase.name;
        EXPECT_LE(std::abs(clip.y), 1.0001f) << testCase.name;
        EXPECT_LE(std::abs(clip.z), 1.0001f) << testCase.name;
        low = glm::min(low, Vector2(clip));
        high = glm::max(high, Vector2(clip));
      }
    }
    // The map's clip units per world unit across the light, along its two axes.
    const auto row = [&shadow](int index) { return Vector3(shadow[0][index], shadow[1][index], shadow[2][index]); };
    const Vector2 perUnit(glm::length(row(0)), glm::length(row(1)));
    const Vector2 below = (low + 1.0f) / perUnit;
    const Vector2 above = (1.0f - high) / perUnit;
    for (const float room : {below.x, below.y, above.x, above.y}) {
      EXPECT_LE(room, kShadowCasterMargin + kShadowFitStep + 1e-3f) << testCase.name;
    }
    for (GameObject* object : objects) world.DestroyImmediate(object);
  }
}

// GIVEN a still scene (camera, light, a mesh on the default layer, a gift camera and its prize
// drawn over the interface, a particle effect in the world and one on a canvas) WHEN one thing changes between two plans THEN the scene key tells
// every change that alters the 3-D image under the interface, and none that does not; the shadow
// key only those that alter the main camera's shadow map.
TEST_F(FramePlanTest, TheSceneKeysTellChangesOfTheImageUnderTheInterfaceAndOfTheShadows) {
  auto wood = std::make_shared<Material>("wood");
  Camera* camera = MakeCamera("main", 0.0f);
  camera->SetCullingMask(~LayerMask::Named("Gift"));
  Camera* gift = MakeCamera("gift", 5.0f);
  gift->SetCullingMask(LayerMask::Named("Gift"));
  gift->SetDrawsOverInterface(true);
  auto* light = world.CreateObject("sun")->AddComponent<DirectionalLight>();
  light->transform().SetLocalEulerAngles({50, 0, 0});
  GameObject* chair = Drawn("chair", wood);
  GameObject* floor = Drawn("floor", wood);
  floor->GetComponent<MeshRenderer>()->SetCastsShadows(false);
  GameObject* prize = Drawn("prize", wood, LayerMask::NameToLayer("Gift"));
  ParticleEmitter emitter;
  auto* effect = world.CreateObject("effect")->AddComponent<ParticleEffect>(emitter);
  Canvas* canvas = Canvas::Create(world);
  auto* sparkle = CreateInterfaceObject(world, "sparkle", &canvas->transform())->gameObject().AddComponent<ParticleEffect>(emitter);
  const struct {
    const char* change;
    std::function<void()> make;
    bool scene, shadow;
  } cases[] = {
      {"nothing", [] {}, false, false},
      {"a prize drawn over the interface moves", [&] { prize->transform().SetPosition({0, 1, 0}); }, false, false},
      {"a caster moves", [&] { chair->transform().SetPosition({0, 0, 1}); }, true, true},
      {"a mesh changes in place", [&] { mesh->SetVertices({{0, 0, 0}, {0, 2, 0}, {1, 0, 0}}); }, true, true},
      {"a mesh that casts no shadow moves", [&] { floor->transform().SetPosition({0, -1, 0}); }, true, false},
      {"a material's colour", [&] { wood->SetColor({1, 0, 0, 1}); }, true, false},
      {"the camera turns", [&] { camera->transform().SetLocalEulerAngles({40, 0, 0}); }, true, true},
      {"the background", [&] { camera->SetBackgroundColor({0, 1, 0, 1}); }, true, false},
      {"the light's intensity", [&] { light->SetIntensity(0.5f); }, true, false},
      {"the light turns", [&] { light->transform().SetLocalEulerAngles({60, 0, 0}); }, true, true},
      {"a particle burst", [&] { effect->Play(); }, true, false},
      {"a burst on the interface", [&] { sparkle->Play(); }, false, false},
      {"a caster goes", [&] { chair->SetActive(false); }, true, true},
  };
  for (const auto& one : cases) {
    // Keys are taken when planned, as the renderer does: a mesh changed in place changes its plans.
    FramePlan plan = PlanFrame(1080, 1920);
    const SceneKey scene(plan);
    const SceneKey shadow = SceneKey::ShadowOf(plan.cameras.at(0));
    one.make();
    plan = PlanFrame(1080, 1920);
    EXPECT_EQ(SceneKey(plan) != scene, one.scene) << one.change;
    EXPECT_EQ(SceneKey::ShadowOf(plan.cameras.at(0)) != shadow, one.shadow) << one.change;
  }
  const SceneKey key(PlanFrame(1080, 1920));
  EXPECT_NE(SceneKey(PlanFrame(540, 960)), key) << "another screen size";
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// GIVEN a camera drawing into an interface element of a panel that a tween flies across the screen
// WHEN frames run THEN after each frame's tweens the camera's viewport is the element's rectangle
// in pixels, so the plan draws it where the panel is; AND GIVEN the camera draws no shadows THEN
// its plan has no shadow map while the main camera's keeps the light's.
TEST_F(FramePlanTest, ACameraInAPanelFollowsThePanelAndMayDrawNoShadows) {
  world.CreateObject("sun")->AddComponent<DirectionalLight>()->SetShadows(LightShadows::High);
  MakeCamera("main", 0.0f);
  Camera* showcase = MakeCamera("showcase", 1.0f);
  showcase->SetDrawsShadows(false);
  Drawn("prize", std::make_shared<Material>("cloth"));
  Canvas* canvas = Canvas::Create(world);
  RectTransform* panel = CreateInterfaceObject(world, "panel", &canvas->transform());
  panel->SetSizeDelta({400.0f, 300.0f});
  panel->SetAnchoredPosition({-300.0f, -500.0f});
  RectTransform* place = CreateInterfaceObject(world, "place", &panel->transform());
  place->SetSizeDelta({200.0f, 100.0f});
  place->gameObject().AddComponent<CameraViewport>()->camera = showcase;
  tween::AnchorPos(*panel, {0.0f, 0.0f}, 0.5f).SetEase(Ease::Linear);

  for (const int frames : {1, 15, 30}) {
    app.RunFrames(frames);
    const Rect expected = place->WorldRect();
    const FramePlan plan = PlanFrame(1080, 1920);
    ASSERT_EQ(plan.cameras.size(), 2u);
    const CameraPlan& drawn = plan.cameras[1];
    EXPECT_NEAR(drawn.x, expected.x, 1.0) << frames;
    EXPECT_NEAR(drawn.y, expected.y, 1.0) << frames;
    EXPECT_NEAR(drawn.width, expected.width, 1.0) << frames;
    EXPECT_NEAR(drawn.height, expected.height, 1.0) << frames;
    EXPECT_EQ(drawn.light.shadowMapSize, 0);
    EXPECT_GT(plan.cameras[0].light.shadowMapSize, 0);
  }
  // At rest in the middle: 200 × 100 design units are 300 × 150 pixels at 1080 × 1920.
  const CameraPlan rest = PlanFrame(1080, 1920).cameras.at(1);
  EXPECT_EQ(std::vector<int>({rest.x, rest.y, rest.width, rest.height}), std::vector<int>({390, 885, 300, 150}));
}

}  // namespace
}  // namespace engine
