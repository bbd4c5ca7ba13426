// Where one frame's interface draws differently from the last one's, and the quads that reach into
// that rectangle.
#include <gtest/gtest.h>

#include "engine/render/InterfaceDamage.h"

namespace engine {
namespace {

// A mesh of axis-aligned quads, each given as (x, y, width, height) in pixels, in one run.
InterfaceMesh Quads(std::initializer_list<Vector4> quads) {
  InterfaceMesh mesh;
  for (const Vector4& q : quads) {
    for (const Vector2 corner :
         {Vector2(q.x, q.y), Vector2(q.x, q.y + q.w), Vector2(q.x + q.z, q.y + q.w), Vector2(q.x + q.z, q.y)}) {
      InterfaceVertex vertex;
      vertex.position = corner;
      mesh.vertices.push_back(vertex);
    }
  }
  mesh.batches.push_back({nullptr, std::nullopt, 0, quads.size()});
  return mesh;
}

// GIVEN the last frame's interface (a hand at 10, 10 and a dot at 200, 300) and this frame's WHEN
// compared on a 400 × 600 screen THEN the changed area is the bounds of what changed, where it was
// and where it is, grown by a pixel and kept to the screen; empty when nothing visible changed.
TEST(InterfaceDamageTest, TheChangedAreaCoversEveryQuadThatMovedBothWhereItWasAndWhereItIs) {
  const InterfaceMesh before = Quads({{10, 10, 50, 40}, {200, 300, 8, 8}});
  struct Case {
    const char* what;
    InterfaceMesh now;
    PixelRect changed;
  };
  const Case cases[] = {
      {"nothing moves", Quads({{10, 10, 50, 40}, {200, 300, 8, 8}}), {}},
      {"the hand moves right", Quads({{30.5f, 10, 50, 40}, {200, 300, 8, 8}}), {9, 9, 73, 42}},
      {"both move", Quads({{10, 12, 50, 40}, {200, 301, 8, 8}}), {9, 9, 200, 301}},
      {"the hand leaves over the screen's edge", Quads({{-30, 10, 50, 40}, {200, 300, 8, 8}}), {0, 9, 61, 42}},
  };
  for (const Case& test : cases) EXPECT_EQ(ChangedArea(before, test.now, 400, 600), test.changed) << test.what;
  InterfaceMesh tinted = before;
  tinted.vertices[5].color[0] = 100;  // the dot's colour alone
  EXPECT_EQ(ChangedArea(before, tinted, 400, 600), (PixelRect{199, 299, 10, 10}));
  // Offscreen motion shows nowhere.
  EXPECT_TRUE(ChangedArea(Quads({{500, 10, 5, 5}}), Quads({{520, 10, 5, 5}}), 400, 600).empty());
}

// GIVEN a hand, a dot and a button WHEN a dot comes between them, the dot goes, or the dot is drawn
// from another atlas or clipped THEN what changed is the dot's place alone: the quads before and
// after it draw as they did.
TEST(InterfaceDamageTest, AQuadThatComesGoesOrChangesItsRunChangesItsOwnPlace) {
  const InterfaceMesh before = Quads({{10, 10, 50, 40}, {200, 300, 8, 8}, {300, 500, 60, 60}});
  const PixelRect dot{199, 299, 10, 10};
  EXPECT_EQ(ChangedArea(before, Quads({{10, 10, 50, 40}, {300, 500, 60, 60}}), 400, 600), dot);
  EXPECT_EQ(ChangedArea(Quads({{10, 10, 50, 40}, {300, 500, 60, 60}}), before, 400, 600), dot);
  InterfaceMesh withAtlas = before;
  withAtlas.batches = {{nullptr, std::nullopt, 0, 1},
                       {std::make_shared<SpriteAtlas>("other"), std::nullopt, 1, 1},
                       {nullptr, std::nullopt, 2, 1}};
  EXPECT_EQ(ChangedArea(before, withAtlas, 400, 600), dot);
  InterfaceMesh clipped = withAtlas;
  clipped.batches[1] = {nullptr, Rect{0, 0, 100, 100}, 1, 1};
  EXPECT_EQ(ChangedArea(before, clipped, 400, 600), dot);
}

// GIVEN three runs of quads, the middle one wholly away from an area WHEN the quads within it are
// taken THEN they keep their order and their runs' atlases and clips, and the empty run goes.
TEST(InterfaceDamageTest, TheQuadsWithinAnAreaKeepTheirOrderAndRuns) {
  InterfaceMesh mesh = Quads({{0, 0, 10, 10}, {300, 300, 10, 10}, {500, 500, 5, 5}, {5, 5, 10, 10}});
  const auto atlas = std::make_shared<SpriteAtlas>("atlas");
  mesh.batches = {{nullptr, std::nullopt, 0, 2}, {atlas, std::nullopt, 2, 1}, {atlas, Rect{0, 0, 50, 50}, 3, 1}};
  const InterfaceMesh within = QuadsWithin(mesh, {0, 0, 20, 20});
  ASSERT_EQ(within.vertices.size(), 8u);
  EXPECT_EQ(within.vertices[0].position, Vector2(0, 0));
  EXPECT_EQ(within.vertices[4].position, Vector2(5, 5));
  ASSERT_EQ(within.batches.size(), 2u);
  EXPECT_EQ(within.batches[0].atlas, nullptr);
  EXPECT_EQ(within.batches[0].quadCount, 1u);
  EXPECT_EQ(within.batches[1].atlas, atlas);
  EXPECT_EQ(within.batches[1].firstQuad, 1u);
  EXPECT_TRUE(within.batches[1].clip.has_value());
}

}  // namespace
}  // namespace engine
