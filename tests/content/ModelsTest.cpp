// The stand-in models: what each template shows, where its surfaces are, and that the item types
// can be told apart by colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "MeshChecks.h"
#include "board/TouchArea.h"
#include "content/Content.h"
#include "content/models/Models.h"
#include "platform/app/HeadlessApp.h"
#include "platform/media/MeshFilter.h"
#include "platform/media/MeshRenderer.h"
#include "presentation/ResourceManager.h"

namespace {

using content_testing::HeightAbove;
using platform::Vector3;

// The bounds of a mesh's vertices.
std::pair<Vector3, Vector3> Bounds(const platform::Mesh& mesh) {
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
  platform::GameObject* Make(std::string_view path) {
    return platform::Instantiate(app.engine().resources().Load<platform::Template>(path));
  }
  static const platform::Mesh& MeshOf(const platform::GameObject& object) {
    const auto* filter = object.GetComponent<platform::MeshFilter>();
    EXPECT_NE(filter, nullptr) << object.name();
    EXPECT_NE(object.GetComponent<platform::MeshRenderer>(), nullptr) << object.name();
    return *filter->mesh();
  }

  platform::HeadlessApp app;
};

// GIVEN every item template WHEN made THEN it is one object, without children, showing a block of
// its type's colour inside the 0.9 × 0.3 × 0.9 box that stacks read by.
TEST_F(ModelsTest, EveryItemIsOneObjectShowingABlockOfItsColourWithinItsBox) {
  for (std::size_t type = 0; type < ResourceManager::Cubes_Path.size(); ++type) {
    platform::GameObject* item = Make(ResourceManager::Cubes_Path[type]);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->transform().childCount(), 0);
    const platform::Mesh& mesh = MeshOf(*item);
    const auto [low, high] = Bounds(mesh);
    EXPECT_GE(low.y, 0.0f);
    EXPECT_LE(high.y, TouchArea::AREA_THICKNESS);
    EXPECT_LE(std::max({-low.x, high.x, -low.z, high.z}), 0.45f);
    EXPECT_GT(HeightAbove(mesh, 0.0f, 0.0f).value_or(0.0f), 0.25f) << "type " << type;
    const platform::Color color = models::ItemColor(static_cast<int>(type));
    EXPECT_NE(std::find(mesh.colors().begin(), mesh.colors().end(), color), mesh.colors().end()) << "type " << type;
  }
}

// GIVEN the item colours WHEN any two types are compared THEN their colours differ clearly.
TEST_F(ModelsTest, ItemTypesHaveClearlyDifferentColours) {
  const int types = static_cast<int>(ResourceManager::Cubes_Path.size());
  for (int first = 0; first < types; ++first) {
    for (int second = first + 1; second < types; ++second) {
      const platform::Color a = models::ItemColor(first);
      const platform::Color b = models::ItemColor(second);
      const float distance = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
      EXPECT_GT(distance, 0.04f) << first << " and " << second;
    }
  }
}

// GIVEN the suitcase half WHEN its surfaces are read THEN its floor inside is at the suitcase's
// inside thickness and its rim at the suitcase thickness, the heights the board stacks by.
TEST_F(ModelsTest, TheSuitcaseHalfIsAnOpenBoxWithItsFloorAndRimWhereTheBoardStacks) {
  platform::GameObject* box = Make(ResourceManager::Shelf_Path);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->transform().childCount(), 0);
  const platform::Mesh& mesh = MeshOf(*box);
  EXPECT_FLOAT_EQ(HeightAbove(mesh, 0.0f, 0.0f).value_or(0.0f), TouchArea::SUITCASE_INSIDE_THICKNESS);
  EXPECT_FLOAT_EQ(HeightAbove(mesh, 0.3f, -0.2f).value_or(0.0f), TouchArea::SUITCASE_INSIDE_THICKNESS);
  EXPECT_FLOAT_EQ(HeightAbove(mesh, models::kSuitcaseWidth / 2.0f - 0.02f, 0.0f).value_or(0.0f),
                  TouchArea::SUITCASE_THICKNESS);
  EXPECT_FLOAT_EQ(Bounds(mesh).second.y, TouchArea::SUITCASE_THICKNESS);
}

// GIVEN the tile template WHEN made THEN its stack root is still its first child and the tile
// shows a floor cell whose top is the floor the stack stands on.
TEST_F(ModelsTest, TheTileShowsAFloorCellAndKeepsItsStackRootFirst) {
  platform::GameObject* tile = Make(ResourceManager::TouchArea_Path);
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
