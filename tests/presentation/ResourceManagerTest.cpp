// The resource catalogue finds every asset the game names, and the game's content supplies each
// one in the shape the board expects; the catalogue and the pools end with their engine.
#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/app/HeadlessApp.h"
#include "engine/core/GameObject.h"
#include "presentation/ObjectManager.h"
#include "presentation/ResourceManager.h"

namespace {

class ResourceManagerTest : public testing::Test {
 protected:
  // Registration comes first because the catalogue's fields are filled from the engine's resources
  // when Load runs.
  void SetUp() override {
    RegisterContent(app.engine().resources());
    catalogue.Load();
  }

  engine::HeadlessApp app;
  // Members are initialised in declaration order, so this must stay below `app`: the catalogue
  // belongs to the running engine, and the reference is bound once that engine exists.
  ResourceManager& catalogue = ResourceManager::Instance();
};

TEST_F(ResourceManagerTest, GivenTheGamesContent_WhenLoaded_ThenEveryPathResolves) {
  using RM = ResourceManager;
  EXPECT_NE(catalogue.touchArea, nullptr);
  EXPECT_NE(catalogue.shelf, nullptr);
  EXPECT_NE(catalogue.tag, nullptr);
  EXPECT_NE(catalogue.stackEffect, nullptr);
  // Stops the test on a wrong count, because the loop below indexes `cubes` by position in the
  // path list.
  ASSERT_EQ(catalogue.cubes.size(), 41u);
  for (std::size_t type = 0; type < RM::Cubes_Path.size(); ++type) {
    // Equality ties each index to its own path, so two swapped items would fail. Two nulls would
    // also compare equal, hence the separate null check.
    EXPECT_EQ(catalogue.cubes[type], app.engine().resources().Load<engine::Template>(RM::Cubes_Path[type])) << type;
    EXPECT_NE(catalogue.cubes[type], nullptr) << RM::Cubes_Path[type];
  }
  EXPECT_NE(catalogue.cameraParentController, nullptr);
  EXPECT_NE(catalogue.cameraParent2Controller, nullptr);
  for (const auto* clip : {&catalogue.sound_flip, &catalogue.sound_shake, &catalogue.sound_brake, &catalogue.sound_drop,
                           &catalogue.sound_close, &catalogue.sound_depart, &catalogue.sound_completed,
                           &catalogue.sound_gem, &catalogue.sound_gift, &catalogue.sound_gift02, &catalogue.sound_button,
                           &catalogue.sound_window01, &catalogue.sound_window02, &catalogue.sound_next}) {
    // A null clip has to end the test here, since the next line dereferences it.
    ASSERT_NE(*clip, nullptr);
    EXPECT_GT((*clip)->length(), 0.05);
  }
  ASSERT_NE(catalogue.uiAtlas, nullptr);
  ASSERT_NE(catalogue.bookAtlas, nullptr);
  for (const char* sprite : {"game_round", "game_hand", "game_hand02", "game_clunk", "tujian_diamond", "tujian_bg05",
                             "set_bg03", "set_bg04"}) {
    ASSERT_NE(catalogue.uiAtlas->GetSprite(sprite), nullptr) << sprite;
    EXPECT_GT(catalogue.uiAtlas->GetSprite(sprite)->size.x, 0.0f) << sprite;
  }
  // An item's type number also names its book sprite, from things_0 to things_40.
  for (std::size_t type = 0; type < catalogue.cubes.size(); ++type) {
    EXPECT_NE(catalogue.bookAtlas->GetSprite("things_" + std::to_string(type)), nullptr) << type;
  }
  EXPECT_NE(catalogue.cameraParentController->FindClip("camfu Animation"), nullptr);
  EXPECT_NE(catalogue.cameraParent2Controller->FindClip("cam Animation"), nullptr);
}

TEST_F(ResourceManagerTest, GivenNewAssets_WhenLoadedAgain_ThenEveryFieldIsReplaced) {
  // These are copies, so they still hold the first load's assets after Load overwrites the fields.
  const auto oldTile = catalogue.touchArea;
  const auto oldClip = catalogue.sound_next;
  RegisterContent(app.engine().resources());
  catalogue.Load();
  EXPECT_NE(catalogue.touchArea, oldTile);
  EXPECT_NE(catalogue.sound_next, oldClip);
  // A Load that appended instead of replacing would leave 82 entries here.
  EXPECT_EQ(catalogue.cubes.size(), 41u);
}

TEST_F(ResourceManagerTest, GivenTheTemplates_WhenInstantiated_ThenTheyBuildTheTreesTheBoardExpects) {
  engine::GameObject* tile = engine::Instantiate(catalogue.touchArea);
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->layer(), 9);
  // Must hold before GetChild(0) is used on the next line.
  ASSERT_EQ(tile->transform().childCount(), 1);
  EXPECT_EQ(tile->transform().GetChild(0)->childCount(), 0) << "the stack root starts empty";

  for (const auto& item : catalogue.cubes) {
    engine::GameObject* object = engine::Instantiate(item);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->transform().childCount(), 0);
  }
  engine::GameObject* tag = engine::Instantiate(catalogue.tag);
  ASSERT_NE(tag, nullptr);
  EXPECT_GT(tag->transform().position().y, 0.3f) << "the tag shows above an item";
}

// GIVEN the catalogue loaded and the pools filled in one engine WHEN that engine ends and a new one
// starts THEN the new catalogue holds no asset and the new pools none, until the game scene loads
// and fills them again.
TEST(ResourceManagerEngineTest, GivenTheCatalogueLoaded_WhenANewEngineStarts_ThenItsCatalogueAndPoolsAreEmpty) {
  {
    // The inner block destroys this engine before `second` is constructed, so the two never
    // overlap.
    engine::HeadlessApp first;
    RegisterContent(first.engine().resources());
    ResourceManager::Instance().Load();
    ObjectManager::Instance().Init();
    ASSERT_NE(ResourceManager::Instance().touchArea, nullptr);
    ASSERT_EQ(ObjectManager::Instance().cubePools.size(), 41u);
  }
  // Needed only for its construction. Instance() is called afresh below, because a reference taken
  // in the block would belong to the ended engine.
  const engine::HeadlessApp second;
  EXPECT_EQ(ResourceManager::Instance().touchArea, nullptr);
  EXPECT_TRUE(ResourceManager::Instance().cubes.empty());
  EXPECT_TRUE(ObjectManager::Instance().cubePools.empty());
  EXPECT_EQ(ObjectManager::Instance().boxPool.PoolCount(), 20);  // a pool's cap before Init gives it 5
}

}  // namespace
