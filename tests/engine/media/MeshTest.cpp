// Mesh data: the checks on what is set, and flat shading.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/media/Mesh.h"

namespace engine {
namespace {

constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};

// GIVEN two triangles sharing an edge, one facing −z and one facing −x, with a colour per vertex
// WHEN the mesh is made flat-shaded THEN each triangle has three vertices of its own with its face
// normal and the colours of the corners it came from.
TEST(MeshTest, FlatShadingGivesEachTriangleItsOwnVerticesAndFaceNormal) {
  Mesh mesh("fold");
  ASSERT_TRUE(mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}}));
  ASSERT_TRUE(mesh.SetTriangles({0, 1, 2, 0, 3, 1}));
  ASSERT_TRUE(mesh.SetColors({kRed, kGreen, kBlue, kWhite}));
  const auto before = mesh.version();

  mesh.MakeFlatShaded();
  EXPECT_NE(mesh.version(), before);
  EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(mesh.vertices(), (std::vector<Vector3>{{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 0}, {0, 0, 1}, {0, 1, 0}}));
  EXPECT_EQ(mesh.normals(), (std::vector<Vector3>{{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}}));
  EXPECT_EQ(mesh.colors(), (std::vector<Color>{kRed, kGreen, kBlue, kRed, kWhite, kGreen}));
}

// GIVEN a mesh of four vertices WHEN triangles point past them, a vertex set would leave triangles
// pointing past it, or normals do not match the vertex count THEN each is refused with a log line
// and the mesh is unchanged.
TEST(MeshTest, InconsistentDataIsRefused) {
  Mesh mesh("quad");
  ASSERT_TRUE(mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}));
  ASSERT_TRUE(mesh.SetTriangles({0, 1, 2, 0, 2, 3}));
  Log::Clear();
  EXPECT_FALSE(mesh.SetTriangles({0, 1, 4}));
  EXPECT_FALSE(mesh.SetTriangles({0, 1}));
  EXPECT_FALSE(mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}}));
  EXPECT_FALSE(mesh.SetNormals({{0, 0, -1}}));
  EXPECT_EQ(Log::Lines().size(), 4u);
  EXPECT_TRUE(Log::Contains("Mesh \"quad\""));
  EXPECT_EQ(mesh.vertices().size(), 4u);
  EXPECT_EQ(mesh.triangles().size(), 6u);
  EXPECT_TRUE(mesh.normals().empty());
}

// GIVEN vertices set, changed, refused and cleared THEN the bounds follow the vertices the mesh keeps.
TEST(MeshTest, BoundsFollowTheVertices) {
  Mesh mesh;
  EXPECT_EQ(mesh.boundsMin(), Vector3(0.0f));
  ASSERT_TRUE(mesh.SetVertices({{1, -2, 3}, {-4, 5, 0.5f}, {2, 0, -1}}));
  EXPECT_EQ(mesh.boundsMin(), Vector3(-4, -2, -1));
  EXPECT_EQ(mesh.boundsMax(), Vector3(2, 5, 3));
  ASSERT_TRUE(mesh.SetTriangles({0, 1, 2}));
  EXPECT_FALSE(mesh.SetVertices({{9, 9, 9}}));  // fewer than the triangles use: kept as they were
  EXPECT_EQ(mesh.boundsMax(), Vector3(2, 5, 3));
  mesh.MakeFlatShaded();
  EXPECT_EQ(mesh.boundsMin(), Vector3(-4, -2, -1));
  mesh.Clear();
  EXPECT_EQ(mesh.boundsMax(), Vector3(0.0f));
}

}  // namespace
}  // namespace engine
