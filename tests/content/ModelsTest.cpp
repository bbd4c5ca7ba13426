// The models: the furniture items fill their box with closed solids and have pictures of their own,
// the item types can be told apart by colour, and the other templates show their surfaces where the
// board stacks by.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "MeshChecks.h"
#include "board/TouchArea.h"
#include "content/Content.h"
#include "content/Tables.h"
#include "content/models/MeshBuilder.h"
#include "content/models/Models.h"
#include "rules/LevelTables.h"
#include "engine/app/HeadlessApp.h"
#include "engine/media/MeshFilter.h"
#include "engine/media/MeshRenderer.h"
#include "engine/media/SpriteAtlas.h"
#include "presentation/ResourceManager.h"

namespace {

using content_testing::HeightAbove;
using engine::Vector3;

// The bounds of a mesh's vertices.
std::pair<Vector3, Vector3> Bounds(const engine::Mesh& mesh) {
  Vector3 low(1e9f);
  Vector3 high(-1e9f);
  for (const Vector3& vertex : mesh.vertices()) {
    low = glm::min(low, vertex);
    high = glm::max(high, vertex);
  }
  return {low, high};
}

class ModelsTest : public testing::Test {
 protected:
  ModelsTest() { RegisterContent(app.engine().resources()); }

  // A fresh object of the template at `path`, and the mesh it shows.
  engine::GameObject* Make(std::string_view path) {
    return engine::Instantiate(app.engine().resources().Load<engine::Template>(path));
  }
  static const engine::Mesh& MeshOf(const engine::GameObject& object) {
    const auto* filter = object.GetComponent<engine::MeshFilter>();
    EXPECT_NE(filter, nullptr) << object.name();
    EXPECT_NE(object.GetComponent<engine::MeshRenderer>(), nullptr) << object.name();
    return *filter->mesh();
  }

  engine::HeadlessApp app;
};

// The area of the smallest triangle of `mesh` (square world units).
float SmallestTriangleArea(const engine::Mesh& mesh) {
  const auto& v = mesh.vertices();
  const auto& t = mesh.triangles();
  float smallest = 1e9f;
  for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
    const Vector3 a = v[static_cast<std::size_t>(t[i])];
    const Vector3 b = v[static_cast<std::size_t>(t[i + 1])];
    const Vector3 c = v[static_cast<std::size_t>(t[i + 2])];
    smallest = std::min(smallest, glm::length(glm::cross(b - a, c - a)) / 2.0f);
  }
  return smallest;
}

// A corner position as integers, so that corners shared by faces match exactly.
using Corner = std::array<std::int64_t, 3>;
Corner Key(Vector3 p) { return {std::llround(p.x * 1e5f), std::llround(p.y * 1e5f), std::llround(p.z * 1e5f)}; }

// Every solid of `mesh` is closed and its faces turned outward: each edge one face runs along is
// run the other way by another face, and the volume each connected solid encloses, summed over
// its faces, is positive (a solid turned inside out encloses a negative one). Returns what is
// wrong, or nothing.
std::string SolidProblem(const engine::Mesh& mesh) {
  const auto& v = mesh.vertices();
  const auto& t = mesh.triangles();
  std::map<Corner, int> ids;
  std::vector<int> parent;
  const auto idOf = [&](Vector3 p) {
    const auto [it, added] = ids.emplace(Key(p), static_cast<int>(parent.size()));
    if (added) parent.push_back(it->second);
    return it->second;
  };
  const auto root = [&](int id) {
    while (parent[static_cast<std::size_t>(id)] != id)
      id = parent[static_cast<std::size_t>(id)] =
          parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(id)])];
    return id;
  };
  std::map<std::pair<int, int>, int> edges;
  for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
    int corner[3];
    for (std::size_t k = 0; k < 3; ++k) corner[k] = idOf(v[static_cast<std::size_t>(t[i + k])]);
    for (std::size_t k = 0; k < 3; ++k) {
      const int from = corner[k];
      const int to = corner[(k + 1) % 3];
      ++edges[{from, to}];
      --edges[{to, from}];
      parent[static_cast<std::size_t>(root(from))] = root(to);
    }
  }
  for (const auto& [edge, balance] : edges) {
    if (balance != 0) return "an edge is not matched by a face running it the other way (an open or flipped face)";
  }
  std::map<int, double> volume;
  for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
    const Vector3 a = v[static_cast<std::size_t>(t[i])];
    const Vector3 b = v[static_cast<std::size_t>(t[i + 1])];
    const Vector3 c = v[static_cast<std::size_t>(t[i + 2])];
    // A face's front is the side (b − a) × (c − a) points to, so a solid encloses a · (b × c) / 6
    // summed over its faces.
    volume[root(idOf(a))] += static_cast<double>(glm::dot(a, glm::cross(b, c))) / 6.0;
  }
  for (const auto& [solid, enclosed] : volume) {
    if (enclosed <= 0.0) return "a solid is turned inside out (its faces point inward)";
  }
  return {};
}

// GIVEN each of the builder's shapes on its own (a table) WHEN built THEN it is one closed solid
// turned outward, without a degenerate triangle, filling the bounds it was given.
TEST(MeshBuilderTest, EveryShapeIsAClosedOutwardSolidWithinItsBounds) {
  struct Case {
    const char* shape;
    std::function<void(MeshBuilder&)> build;
    Vector3 low;
    Vector3 high;
  };
  const engine::Color c = engine::kWhite;
  const Case cases[] = {
      {"box",
       [&](MeshBuilder& b) {
         b.AddBox({-1, 0, -2}, {1, 1, 2}, c);
       },
       {-1, 0, -2},
       {1, 1, 2}},
      {"triangular prism",
       [&](MeshBuilder& b) {
         b.AddPrism({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 0, 2}, c, c);
       },
       {0, 0, 0},
       {1, 1, 2}},
      {"cylinder along x",
       [&](MeshBuilder& b) {
         b.AddCylinder({-1, 0, 0}, {1, 0, 0}, 0.5f, 8, c);
       },
       {-1, -0.5f, -0.5f},
       {1, 0.5f, 0.5f}},
      {"cone up to a point",
       [&](MeshBuilder& b) {
         b.AddFrustum({0, 0, 0}, {0, 1, 0}, 0.5f, 0.0f, 4, c, {1, 0, 0});
       },
       {-0.5f, 0, -0.5f},
       {0.5f, 1, 0.5f}},
      {"rounded slab",
       [&](MeshBuilder& b) {
         b.AddRoundedSlab({-1, 0, -1}, {1, 0.2f, 1}, 0.3f, 3, c, c);
       },
       {-1, 0, -1},
       {1, 0.2f, 1}},
      {"wedge along x to a sharp edge",
       [&](MeshBuilder& b) {
         b.AddWedgeX({0, 0, 0}, {1, 0, 1}, 0.0f, 0.5f, c);
       },
       {0, 0, 0},
       {1, 0.5f, 1}},
      {"wedge along z",
       [&](MeshBuilder& b) {
         b.AddWedgeZ({0, 0, 0}, {1, 0, 1}, 0.2f, 0.6f, c);
       },
       {0, 0, 0},
       {1, 0.6f, 1}},
  };
  for (const Case& shape : cases) {
    MeshBuilder builder;
    shape.build(builder);
    const auto mesh = builder.Build(shape.shape);
    EXPECT_EQ(SolidProblem(*mesh), "") << shape.shape;
    const auto [low, high] = Bounds(*mesh);
    EXPECT_LT(glm::length(low - shape.low), 1e-5f) << shape.shape;
    EXPECT_LT(glm::length(high - shape.high), 1e-5f) << shape.shape;
    ASSERT_FALSE(mesh->triangles().empty()) << shape.shape;
    EXPECT_GT(SmallestTriangleArea(*mesh), 1e-7f) << shape.shape;
  }
}

// The furniture items, by type, named by their display names.
class ItemModelTest : public testing::TestWithParam<int> {};

std::string ItemName(const testing::TestParamInfo<int>& info) {
  std::string name = ReadTypeOrderTable(TypeOrderTableText(), 41).displayName[static_cast<std::size_t>(info.param)];
  name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
  return std::to_string(info.param) + "_" + name;
}

// GIVEN an item's model WHEN built THEN it stands on the floor and reaches exactly the stacking
// height inside the 0.9 × 0.9 of its tile, shows its type's own colour, has a few hundred
// triangles at most and no degenerate one, and is made of closed solids turned outward.
TEST_P(ItemModelTest, FillsItsBoxWithClosedOutwardSolids) {
  const int type = GetParam();
  const auto mesh = models::ItemMesh(type);
  const auto [low, high] = Bounds(*mesh);
  EXPECT_NEAR(low.y, 0.0f, 1e-5f);
  EXPECT_NEAR(high.y, TouchArea::AREA_THICKNESS, 1e-5f);
  EXPECT_LE(std::max({-low.x, high.x, -low.z, high.z}), 0.45f + 1e-5f);
  EXPECT_NE(std::find(mesh->colors().begin(), mesh->colors().end(), models::ItemColor(type)), mesh->colors().end());
  EXPECT_LE(mesh->triangles().size() / 3, 500u);
  EXPECT_GT(SmallestTriangleArea(*mesh), 1e-7f);
  EXPECT_EQ(SolidProblem(*mesh), "");
}

INSTANTIATE_TEST_SUITE_P(EveryType, ItemModelTest, testing::Range(0, 41), ItemName);

// GIVEN every item template WHEN made THEN it is one object, without children, showing its type's
// model.
TEST_F(ModelsTest, EveryItemTemplateIsOneObjectShowingItsTypesModel) {
  for (std::size_t type = 0; type < ResourceManager::Cubes_Path.size(); ++type) {
    engine::GameObject* item = Make(ResourceManager::Cubes_Path[type]);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->transform().childCount(), 0);
    EXPECT_EQ(MeshOf(*item).vertices(), models::ItemMesh(static_cast<int>(type))->vertices()) << "type " << type;
  }
}

// GIVEN the handbook atlas WHEN the content is registered THEN every "things_" picture shows its
// item: opaque in the middle, clear in its corners, and no two types' pictures alike.
TEST_F(ModelsTest, EveryItemPictureShowsItsItemOnAClearGround) {
  const auto atlas = app.engine().resources().Load<engine::SpriteAtlas>(ResourceManager::BookAtlas_Path);
  ASSERT_NE(atlas, nullptr);
  const engine::Picture& picture = atlas->picture();
  const auto alphaAt = [&](int x, int y) {
    return picture.rgba
        [(static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) + static_cast<std::size_t>(x)) * 4 + 3];
  };
  std::vector<std::vector<std::uint8_t>> pictures;
  for (std::size_t type = 0; type < ResourceManager::Cubes_Path.size(); ++type) {
    const engine::Sprite* sprite = atlas->GetSprite("things_" + std::to_string(type));
    ASSERT_NE(sprite, nullptr);
    const int x0 = static_cast<int>(sprite->uv.x * static_cast<float>(picture.width) + 0.5f);
    const int y0 = static_cast<int>(sprite->uv.y * static_cast<float>(picture.height) + 0.5f);
    const int size = static_cast<int>(sprite->size.x);
    EXPECT_EQ(alphaAt(x0 + size / 2, y0 + size / 2), 255) << "type " << type;
    for (const auto& [cx, cy] :
         {std::pair{0, 0}, std::pair{size - 1, 0}, std::pair{0, size - 1}, std::pair{size - 1, size - 1}}) {
      EXPECT_EQ(alphaAt(x0 + cx, y0 + cy), 0) << "type " << type;
    }
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < size; ++y) {
      const auto* row = &picture.rgba[(static_cast<std::size_t>(y0 + y) * static_cast<std::size_t>(picture.width) +
                                       static_cast<std::size_t>(x0)) *
                                      4];
      pixels.insert(pixels.end(), row, row + size * 4);
    }
    for (std::size_t other = 0; other < pictures.size(); ++other)
      EXPECT_NE(pixels, pictures[other]) << type << " and " << other;
    pictures.push_back(std::move(pixels));
  }
}

// GIVEN the item colours WHEN any two types are compared THEN their colours differ clearly.
TEST_F(ModelsTest, ItemTypesHaveClearlyDifferentColours) {
  const int types = static_cast<int>(ResourceManager::Cubes_Path.size());
  for (int first = 0; first < types; ++first) {
    for (int second = first + 1; second < types; ++second) {
      const engine::Color a = models::ItemColor(first);
      const engine::Color b = models::ItemColor(second);
      const float distance = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
      EXPECT_GT(distance, 0.04f) << first << " and " << second;
    }
  }
}

// GIVEN the suitcase half WHEN its surfaces are read THEN its floor inside is at the suitcase's
// inside thickness and its rim at the suitcase thickness, the heights the board stacks by.
TEST_F(ModelsTest, TheSuitcaseHalfIsAnOpenBoxWithItsFloorAndRimWhereTheBoardStacks) {
  engine::GameObject* box = Make(ResourceManager::Shelf_Path);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->transform().childCount(), 0);
  const engine::Mesh& mesh = MeshOf(*box);
  EXPECT_FLOAT_EQ(HeightAbove(mesh, 0.0f, 0.0f).value_or(0.0f), TouchArea::SUITCASE_INSIDE_THICKNESS);
  EXPECT_FLOAT_EQ(HeightAbove(mesh, 0.3f, -0.2f).value_or(0.0f), TouchArea::SUITCASE_INSIDE_THICKNESS);
  EXPECT_FLOAT_EQ(HeightAbove(mesh, models::kSuitcaseWidth / 2.0f - 0.02f, 0.0f).value_or(0.0f),
                  TouchArea::SUITCASE_THICKNESS);
  EXPECT_FLOAT_EQ(Bounds(mesh).second.y, TouchArea::SUITCASE_THICKNESS);
}

// GIVEN the tile template WHEN made THEN its stack root is still its first child and the tile
// shows a floor cell whose top is the floor the stack stands on.
TEST_F(ModelsTest, TheTileShowsAFloorCellAndKeepsItsStackRootFirst) {
  engine::GameObject* tile = Make(ResourceManager::TouchArea_Path);
  ASSERT_NE(tile, nullptr);
  ASSERT_GE(tile->transform().childCount(), 1);
  EXPECT_EQ(tile->transform().GetChild(0)->gameObject().name(), "StackRoot");
  EXPECT_FLOAT_EQ(HeightAbove(MeshOf(*tile), 0.0f, 0.0f).value_or(1.0f), 0.0f);
}

// GIVEN the car and the floor WHEN their surfaces are read THEN the car's load bed is at the height
// the packed suitcase is put at, under its origin, and the floor's top is at its own height.
TEST_F(ModelsTest, TheCarsBedIsAtTheLoadHeightAndTheFloorIsFlat) {
  const auto car = models::CarMesh();
  EXPECT_FLOAT_EQ(HeightAbove(*car, 0.0f, 0.0f).value_or(0.0f), TouchArea::CAR_INSIDE_HEIGHT);
  EXPECT_FLOAT_EQ(HeightAbove(*car, 0.45f, 0.45f).value_or(0.0f), TouchArea::CAR_INSIDE_HEIGHT);
  const auto floor = models::FloorMesh();
  EXPECT_FLOAT_EQ(HeightAbove(*floor, 12.0f, -30.0f).value_or(1.0f), 0.0f);
}

}  // namespace
