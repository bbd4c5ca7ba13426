// The strap's plate: its directions, vertices, normals and triangles on plates of every kind,
// degenerate ones included; how it follows its corners, within the frame they move in; and what it
// does when a corner is missing.
#include "presentation/DrawMesh.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <sstream>
#include <string>

#include "engine/app/HeadlessApp.h"
#include "engine/core/Log.h"
#include "engine/media/MeshFilter.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Vector3;

constexpr float kNear = 1e-5f;

std::string Text(Vector3 p) {
  std::ostringstream text;
  text << '(' << p.x << ", " << p.y << ", " << p.z << ')';
  return text.str();
}

::testing::AssertionResult Near(Vector3 actual, Vector3 expected) {
  if (glm::length(actual - expected) <= kNear) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << Text(actual) << " is not " << Text(expected);
}

// The vertex layout as the plate's design writes it: per face, its corners in vertex order, each on
// the n side (+) or the other (−).
constexpr const char* kFaceCorners[6] = {"1+ 2+ 3+ 4+", "1- 4- 3- 2-", "1+ 1- 2- 2+",
                                         "3+ 3- 4- 4+", "2+ 2- 3- 3+", "4+ 4- 1- 1+"};

// Where vertex `index` of a plate on `corners` lies, by the layout, with the half-thickness `offset`.
Vector3 LaidOut(const std::array<Vector3, 4>& corners, Vector3 offset, int index) {
  const std::string face = kFaceCorners[index / 4];
  const std::size_t at = static_cast<std::size_t>(index % 4) * 3;
  const int corner = face[at] - '1';
  return corners[static_cast<std::size_t>(corner)] + (face[at + 1] == '+' ? offset : -offset);
}

// A scene of four corner objects at `at` and a plate spanning them, its object at the world origin.
struct PlateScene {
  PlateScene(const std::array<Vector3, 4>& at, float thickness) {
    engine::World& world = app.engine().world();
    for (std::size_t k = 0; k < 4; ++k) {
      corners[k] = &world.CreateObject("corner" + std::to_string(k + 1))->transform();
      corners[k]->SetPosition(at[k]);
    }
    plate = world.CreateObject("strap")->AddComponent<DrawMesh>();
    plate->point1 = corners[0];
    plate->point2 = corners[1];
    plate->point3 = corners[2];
    plate->point4 = corners[3];
    plate->thickness = thickness;
  }

  engine::HeadlessApp app;
  std::array<engine::Transform*, 4> corners{};
  DrawMesh* plate = nullptr;
};

// The plate of the design's example: a unit square on the floor.
constexpr std::array<Vector3, 4> kFloorSquare{Vector3(1, 0, 0), Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(1, 0, 1)};

// GIVEN plates on rectangles, convex quadrilaterals, with no thickness, and with corners that
// coincide or lie on one line WHEN the plate is made THEN u, v and n are as expected (zero where an
// edge or the cross product is shorter than 0.00001), every vertex lies at its corner plus or minus
// n × thickness / 2 by the layout, every vertex of a face carries the face's normal (n, −n, −v, v,
// u, −u), and the mesh holds them, with the triangle list of two triangles a face and no uvs.
TEST(DrawMeshTest, GivenPlatesOfEveryKind_ThenDirectionsVerticesAndNormalsFollowTheLayout) {
  struct Case {
    const char* what;
    std::array<Vector3, 4> corners;
    float thickness;
    Vector3 u, v, n;
    std::vector<std::pair<int, Vector3>> vertices;  // a few vertices written out
  };
  const Case cases[] = {
      {"the rectangle on the floor",
       kFloorSquare, 0.2f,
       {-1, 0, 0}, {0, 0, 1}, {0, 1, 0},
       {{0, {1, 0.1f, 0}}, {4, {1, -0.1f, 0}}, {16, {0, 0.1f, 0}}}},
      {"a standing rectangle",
       {Vector3(0, 0, 0), Vector3(0, 2, 0), Vector3(0, 2, 1), Vector3(0, 0, 1)}, 0.1f,
       {0, 1, 0}, {0, 0, 1}, {1, 0, 0},
       {{0, {0.05f, 0, 0}}, {5, {-0.05f, 0, 1}}}},
      {"no thickness: both sides coincide",
       kFloorSquare, 0.0f,
       {-1, 0, 0}, {0, 0, 1}, {0, 1, 0},
       {{0, {1, 0, 0}}, {4, {1, 0, 0}}, {2, {0, 0, 1}}, {6, {0, 0, 1}}}},
      {"corners 1 and 2 closer than 0.00001",
       {Vector3(0, 0, 0), Vector3(0.000005f, 0, 0), Vector3(0, 0, 1), Vector3(1, 0, 1)}, 0.2f,
       {0, 0, 0}, {-0.000005f, 0, 1}, {0, 0, 0},
       {{0, {0, 0, 0}}, {4, {0, 0, 0}}}},
      {"corners 2 and 3 closer than 0.00001",
       {Vector3(1, 0, 0), Vector3(0, 0, 0), Vector3(0, 0, 0.000005f), Vector3(1, 0, 1)}, 0.2f,
       {-1, 0, 0}, {0, 0, 0}, {0, 0, 0},
       {{3, {1, 0, 1}}, {7, {0, 0, 0}}}},
      {"edges 1-2 and 2-3 along one line",
       {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(2, 0, 0), Vector3(1, 0, 1)}, 0.2f,
       {1, 0, 0}, {1, 0, 0}, {0, 0, 0},
       {{0, {0, 0, 0}}, {12, {2, 0, 0}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlateScene scene(c.corners, c.thickness);
    scene.app.RunFrames(1);
    const DrawMesh& plate = *scene.plate;

    const DrawMesh::Directions directions = DrawMesh::DirectionsOf(c.corners[0], c.corners[1], c.corners[2]);
    EXPECT_TRUE(Near(directions.u, glm::length(c.u) > 0 ? glm::normalize(c.u) : c.u));
    EXPECT_TRUE(Near(directions.v, glm::length(c.v) > 0 ? glm::normalize(c.v) : c.v));
    EXPECT_TRUE(Near(directions.n, c.n));
    ASSERT_EQ(plate.vertices.size(), 24u);
    ASSERT_EQ(plate.normals.size(), 24u);
    const Vector3 offset = directions.n * (c.thickness / 2.0f);
    for (int index = 0; index < 24; ++index) {
      SCOPED_TRACE("vertex " + std::to_string(index));
      EXPECT_TRUE(Near(plate.vertices[static_cast<std::size_t>(index)], LaidOut(c.corners, offset, index)));
    }
    for (const auto& [index, expected] : c.vertices) {
      EXPECT_TRUE(Near(plate.vertices[static_cast<std::size_t>(index)], expected)) << "vertex " << index;
    }
    const Vector3 faceNormals[6] = {directions.n, -directions.n, -directions.v, directions.v, directions.u, -directions.u};
    for (int index = 0; index < 24; ++index) {
      EXPECT_TRUE(Near(plate.normals[static_cast<std::size_t>(index)], faceNormals[index / 4])) << "vertex " << index;
    }

    ASSERT_NE(plate.mesh, nullptr);
    EXPECT_EQ(plate.gameObject().GetComponent<engine::MeshFilter>()->mesh(), plate.mesh);
    EXPECT_EQ(plate.mesh->vertices(), plate.vertices);
    EXPECT_EQ(plate.mesh->normals(), plate.normals);
    std::vector<int> triangles;
    for (int face = 0; face < 6; ++face) {
      for (const int corner : {0, 1, 2, 0, 2, 3}) triangles.push_back(4 * face + corner);
    }
    EXPECT_EQ(plate.triangles, triangles);
    EXPECT_EQ(plate.mesh->triangles(), triangles);
    EXPECT_TRUE(plate.uvs.empty());
  }
}

// GIVEN convex plates with thickness, rectangles and not WHEN the plate is made THEN every triangle
// (a, b, c) faces out of the plate: (b − a) × (c − a) points away from the plate's centre and to the
// same side as its face's normal, so none is culled as a back face from outside.
TEST(DrawMeshTest, GivenConvexPlates_ThenEveryTriangleFacesOutward) {
  const std::array<Vector3, 4> plates[] = {
      kFloorSquare,
      {Vector3(0, 0, 0), Vector3(2, 0, 0), Vector3(1.5f, 0, 1), Vector3(0.5f, 0, 1)},        // a trapezoid
      {Vector3(0, 0, 0), Vector3(1, 0.5f, 0.2f), Vector3(1.4f, 1, 1), Vector3(0.1f, 0.4f, 1.1f)},  // tilted, skewed
      {Vector3(0, 1, 0), Vector3(0.7f, 0, 0), Vector3(0, -1, 0), Vector3(-0.3f, 0, 0)},     // a kite, standing
  };
  for (const auto& corners : plates) {
    SCOPED_TRACE(Text(corners[0]) + " " + Text(corners[1]) + " " + Text(corners[2]) + " " + Text(corners[3]));
    PlateScene scene(corners, 0.1f);
    scene.app.RunFrames(1);
    const DrawMesh& plate = *scene.plate;
    const Vector3 centre = (corners[0] + corners[1] + corners[2] + corners[3]) / 4.0f;
    for (std::size_t at = 0; at < plate.triangles.size(); at += 3) {
      const auto vertex = [&](std::size_t k) { return plate.vertices[static_cast<std::size_t>(plate.triangles[at + k])]; };
      const Vector3 front = glm::cross(vertex(1) - vertex(0), vertex(2) - vertex(0));
      const Vector3 middle = (vertex(0) + vertex(1) + vertex(2)) / 3.0f;
      SCOPED_TRACE("triangle " + std::to_string(at / 3));
      EXPECT_GT(glm::dot(front, middle - centre), 0.0f);
      EXPECT_GT(glm::dot(front, plate.normals[static_cast<std::size_t>(plate.triangles[at])]), 0.0f);
    }
  }
}

// GIVEN a plate on the floor rectangle WHEN its corners move between frames THEN the next frame's
// vertices follow: a corner moved within the plane moves only its own six vertices, a tilt moves
// every vertex (through n), and corners at rest move none and leave the mesh's version as it was;
// the normals stay as they were built.
TEST(DrawMeshTest, GivenCornersThatMove_ThenTheNextFrameMovesTheirVerticesOnly) {
  struct Case {
    const char* what;
    std::array<Vector3, 4> moved;
    std::set<int> changed;  // empty: none
  };
  const std::array<Vector3, 4>& floor = kFloorSquare;
  std::set<int> every;
  for (int index = 0; index < 24; ++index) every.insert(index);
  const Case cases[] = {
      {"corner 3 within the plane", {floor[0], floor[1], Vector3(-0.2f, 0, 1.3f), floor[3]}, {2, 6, 12, 13, 18, 19}},
      {"the plate tilted", {floor[0], floor[1], Vector3(0, 0.5f, 1), Vector3(1, 0.5f, 1)}, every},
      {"at rest", floor, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlateScene scene(kFloorSquare, 0.2f);
    scene.app.RunFrames(1);
    const DrawMesh& plate = *scene.plate;
    const std::vector<Vector3> before = plate.vertices;
    const std::vector<Vector3> normals = plate.normals;
    const std::uint64_t version = plate.mesh->version();
    for (std::size_t k = 0; k < 4; ++k) scene.corners[k]->SetPosition(c.moved[k]);
    scene.app.RunFrames(1);
    std::set<int> changed;
    for (int index = 0; index < 24; ++index) {
      if (!Near(plate.vertices[static_cast<std::size_t>(index)], before[static_cast<std::size_t>(index)])) changed.insert(index);
    }
    EXPECT_EQ(changed, c.changed);
    EXPECT_EQ(plate.mesh->vertices(), plate.vertices);
    EXPECT_EQ(plate.normals, normals);
    EXPECT_EQ(plate.mesh->normals(), normals);
    EXPECT_EQ(plate.mesh->version() == version, c.changed.empty());
  }
}

// GIVEN a corner that a tween moves and one that a delayed call moves WHEN each frame runs THEN the
// plate is where the corners are at the end of that same frame, not a frame behind.
TEST(DrawMeshTest, GivenCornersMovedByATweenAndADelayedCall_ThenThePlateFollowsWithinTheFrame) {
  PlateScene scene(kFloorSquare, 0.0f);
  scene.app.RunFrames(1);
  const DrawMesh& plate = *scene.plate;
  const std::array<engine::Transform*, 4>& corners = scene.corners;
  engine::tween::Move(*corners[2], Vector3(0, 0, 2), 0.25f);
  engine::Transform* fourth = corners[3];
  engine::tween::NewSequence().AppendInterval(0.1f).AppendCallback([fourth] { fourth->SetPosition({2, 0, 1}); });
  for (int frame = 0; frame < 20; ++frame) {
    scene.app.RunFrames(1);
    SCOPED_TRACE("frame " + std::to_string(frame));
    EXPECT_TRUE(Near(plate.mesh->vertices()[2], corners[2]->position()));
    EXPECT_TRUE(Near(plate.mesh->vertices()[3], corners[3]->position()));
  }
  EXPECT_TRUE(Near(plate.mesh->vertices()[2], {0, 0, 2}));
  EXPECT_TRUE(Near(plate.mesh->vertices()[3], {2, 0, 1}));
}

// GIVEN a plate whose corner is destroyed, and one started with a corner missing WHEN frames run
// THEN the first keeps its last plate and mesh version, and the second makes no mesh and says why;
// neither fails.
TEST(DrawMeshTest, GivenAMissingCorner_ThenThePlateStaysAsItWasOrIsNotMade) {
  {
    PlateScene scene(kFloorSquare, 0.2f);
    scene.app.RunFrames(1);
    const DrawMesh& kept = *scene.plate;
    const std::vector<Vector3> before = kept.vertices;
    const std::uint64_t version = kept.mesh->version();
    scene.corners[0]->SetPosition({5, 5, 5});
    scene.app.engine().world().DestroyImmediate(&scene.corners[1]->gameObject());
    scene.app.RunFrames(3);
    EXPECT_EQ(kept.vertices, before);
    EXPECT_EQ(kept.mesh->version(), version);
  }
  engine::Log::Clear();
  PlateScene scene(kFloorSquare, 0.2f);
  scene.plate->point4 = {};
  scene.app.RunFrames(2);
  EXPECT_EQ(scene.plate->mesh, nullptr);
  EXPECT_TRUE(engine::Log::Contains("DrawMesh \"strap\": a corner (point1 … point4) is missing"));
}

}  // namespace
