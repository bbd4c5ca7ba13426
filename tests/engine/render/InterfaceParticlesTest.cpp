// Particle effects under a canvas drawn by the interface pass: placed on the canvas in design units,
// in the interface's draw order, faded by alpha groups, gone once their particles die.
#include <gtest/gtest.h>

#include "engine/render/InterfaceBatch.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/UiFixture.h"

namespace engine {
namespace {

// One particle straight up at 100 design units a second, 20 across, living one second, its
// colour fading out.
ParticleEmitter OneSpark() {
  return {.burstCount = 1, .lifetime = 1.0f, .minSpeed = 100.0f, .maxSpeed = 100.0f, .spreadAngle = 0.0f,
          .size = 20.0f, .startColor = {1.0f, 0.8f, 0.2f, 1.0f}, .endColor = {1.0f, 0.8f, 0.2f, 0.0f}};
}

InterfaceVertexKind KindOf(const InterfaceMesh& mesh, std::size_t quad) {
  return static_cast<InterfaceVertexKind>(mesh.vertices[quad * 4].kind);
}

// GIVEN a spark played at (100, −200) design units from the canvas centre, on a screen of 1.5 and
// one of 0.75 pixels a design unit WHEN half a second has passed THEN its quad is centred 50 design
// units higher, 20 design units across, in screen pixels of that screen, a soft spot (uv −1 … 1).
TEST(InterfaceParticlesTest, ABurstIsPlacedOnTheCanvasInDesignUnits) {
  const struct {
    int width, height;
    float scale;
  } screens[] = {{1080, 1920, 1.5f}, {540, 1280, 0.75f}};
  for (const auto& screen : screens) {
    UiScene ui;
    ui.app.engine().device().screenWidth = screen.width;
    ui.app.engine().device().screenHeight = screen.height;
    ui.canvas->Refresh();
    auto* effect = ui.Element("burst", {10, 10}, {100, -200})->gameObject().AddComponent<ParticleEffect>(OneSpark());
    effect->Play();
    ui.app.RunFrames(30);

    const InterfaceMesh mesh = BuildInterfaceMesh(InterfaceDrawList(ui.world), nullptr);
    ASSERT_EQ(mesh.vertices.size(), 4u) << screen.width;
    const Vector2 centre = Vector2(screen.width, screen.height) * 0.5f + Vector2(100.0f, -150.0f) * screen.scale;
    const float half = 10.0f * screen.scale;
    ExpectNear(mesh.vertices[0].position, centre - Vector2(half), 1e-2f);
    ExpectNear(mesh.vertices[2].position, centre + Vector2(half), 1e-2f);
    ExpectNear(mesh.vertices[0].uv, {-1.0f, -1.0f});
    ExpectNear(mesh.vertices[2].uv, {1.0f, 1.0f});
    EXPECT_EQ(KindOf(mesh, 0), InterfaceVertexKind::Particle);
  }
}

// GIVEN a panel holding a burst whose child is the finger, then a later sibling cover WHEN the
// burst plays THEN the particles draw over the panel and under the finger and the cover.
TEST(InterfaceParticlesTest, ABurstDrawsInItsPlaceAmongTheElements) {
  UiScene ui;
  RectTransform* panel = ui.Element("panel", {300, 300});
  panel->gameObject().AddComponent<Image>();
  RectTransform* burst = ui.Element("burst", {10, 10}, {0, 0}, panel);
  ParticleEmitter two = OneSpark();
  two.burstCount = 2;
  auto* effect = burst->gameObject().AddComponent<ParticleEffect>(two);
  ui.ImageElement("finger", {50, 50}, {0, 0}, burst);
  ui.ImageElement("cover", {50, 50});
  effect->Play();
  ui.app.RunFrames(1);

  const InterfaceMesh mesh = BuildInterfaceMesh(InterfaceDrawList(ui.world), nullptr);
  ASSERT_EQ(mesh.vertices.size(), 5u * 4u);
  const InterfaceVertexKind kinds[] = {InterfaceVertexKind::Plain, InterfaceVertexKind::Particle,
                                       InterfaceVertexKind::Particle, InterfaceVertexKind::Plain,
                                       InterfaceVertexKind::Plain};
  for (std::size_t quad = 0; quad < 5; ++quad) EXPECT_EQ(KindOf(mesh, quad), kinds[quad]) << quad;
  // Spots need no atlas, so they do not break the run of plain rectangles.
  EXPECT_EQ(mesh.batches.size(), 1u);
}

// GIVEN a spark under an alpha group WHEN a quarter of its life has passed THEN its colour is a
// quarter of the way to its end colour and its alpha also times the group's; a group at 0 draws nothing; and once the
// lifetime has passed nothing draws whatever the group.
TEST(InterfaceParticlesTest, ABurstFadesWithItsAlphaGroupAndEnds) {
  const struct {
    float groupAlpha;
    std::size_t quads;
    std::uint8_t alpha;
  } cases[] = {{1.0f, 1, ChannelByte(0.75f)}, {0.5f, 1, ChannelByte(0.375f)}, {0.0f, 0, 0}};
  for (const auto& one : cases) {
    UiScene ui;
    RectTransform* group = ui.Element("group", {100, 100});
    group->gameObject().AddComponent<AlphaGroup>()->SetAlpha(one.groupAlpha);
    auto* effect = ui.Element("burst", {10, 10}, {0, 0}, group)->gameObject().AddComponent<ParticleEffect>(OneSpark());
    effect->Play();
    ui.app.RunFrames(15);

    InterfaceMesh mesh = BuildInterfaceMesh(InterfaceDrawList(ui.world), nullptr);
    ASSERT_EQ(mesh.vertices.size(), one.quads * 4) << one.groupAlpha;
    if (one.quads > 0) {
      EXPECT_EQ(mesh.vertices[0].color[0], 255);
      EXPECT_EQ(mesh.vertices[0].color[1], ChannelByte(0.8f));
      EXPECT_EQ(mesh.vertices[0].color[3], one.alpha) << one.groupAlpha;
    }
    ui.app.RunFrames(45);
    mesh = BuildInterfaceMesh(InterfaceDrawList(ui.world), nullptr);
    EXPECT_TRUE(mesh.vertices.empty()) << one.groupAlpha;
    EXPECT_FALSE(effect->isPlaying());
  }
}

}  // namespace
}  // namespace engine
