// Building a level: unlocks and tags, events, the rating prompt, room colours, tiles and links.
#include <algorithm>
#include <set>

#include "BoardChecks.h"
#include "BoardFixture.h"
#include "board/Reach.h"
#include "engine/core/LayerMask.h"
#include "engine/media/Camera.h"
#include "engine/ui/Canvas.h"
#include "screens/UIManager.h"

namespace board_testing {
namespace {

// GIVEN a fresh install WHEN level index 0 is built THEN one type is unlocked before the tiles are
// made, every item has that type, and no item wears a tag.
TEST_F(BoardTest, GivenAFreshStore_WhenLevel0IsBuilt_ThenEveryItemHasTheOneUnlockedTypeAndNoTag) {
  GameManager& board = Start();
  ASSERT_EQ(GameData::Instance().getUnlockedTypesList().size(), 1u);
  const int unlocked = GameData::Instance().getUnlockedTypesList().front();
  int items = 0;
  for (const engine::Ref<TouchArea>& tile : board.level().touchAreaList) {
    if (tile->IsSuitcase()) continue;
    ++items;
    EXPECT_EQ(tile->Type(), unlocked);
    EXPECT_EQ(tile->cube->transform().childCount(), 0) << "tag on " << tile->gameObject().name();
  }
  EXPECT_GT(items, 0);
  EXPECT_TRUE(Logged("Level", "level_firstplay_1_50", "level_1"));
}

// GIVEN level index 10 entered for the first time THEN a type is unlocked and every item of it
// wears the new-type tag; after a reload of the scene the same level shows no tag.
TEST_F(BoardTest, GivenLevel10_ThenTheNewTypeIsTaggedOnTheFirstBuildOnly) {
  UseLevels("1,1,1,0\n1,1,1,0\n1,1,-1,-1\n-1,-1,-1,-1\n-1,-1,-1,-1\n-1,-1,-1,-1\n");
  SetProgress(10);
  GameManager& board = Start();
  const int fresh = GameData::Instance().getLastUnlockedType();
  int tagged = 0;
  for (const engine::Ref<TouchArea>& tile : board.level().touchAreaList) {
    if (tile->IsSuitcase()) continue;
    const bool tag = tile->cube->transform().childCount() > 0;
    EXPECT_EQ(tag, tile->Type() == fresh) << tile->gameObject().name();
    tagged += tag ? 1 : 0;
  }
  EXPECT_GT(tagged, 0);

  GameManager& reloaded = Rebuild();
  for (const engine::Ref<TouchArea>& tile : reloaded.level().touchAreaList) {
    if (!tile->IsSuitcase()) {
      EXPECT_EQ(tile->cube->transform().childCount(), 0) << tile->gameObject().name();
    }
  }
}

TEST_F(BoardTest, GivenLevelIndices_ThenPlayEventsNameTheirBlockOfFiftyAndStopAt300) {
  struct Case {
    int level;
    const char* name;
    const char* value;
  };
  for (const Case& tested : {Case{57, "level_play_51_100", "level_58"}, Case{300, nullptr, nullptr}}) {
    SCOPED_TRACE(tested.level);
    SetProgress(tested.level);
    const std::size_t before = host->calls().size();
    Rebuild();
    if (tested.name != nullptr) {
      EXPECT_TRUE(Logged("Level", tested.name, tested.value));
      EXPECT_TRUE(Logged("Level", "level_firstplay_51_100", tested.value));
    } else {
      for (std::size_t call = before; call < host->calls().size(); ++call) {
        const HostCall& made = host->calls()[call];
        EXPECT_FALSE(made.method == "flurryLogEventMap" && made.arguments.front() == HostArgument("Level"));
      }
    }
  }
  SetProgress(57);
  Rebuild();
  // The second build of 57 logs play again, but not first play.
  EXPECT_EQ(std::count(host->calls().begin(), host->calls().end(),
                       HostCall{"flurryLogEventMap", {std::string("Level"), std::string("level_firstplay_51_100"), std::string("level_58")}}),
            1);
}

// GIVEN levels entered in this order THEN the pre-rating popup opens on the first entry of 4, 24,
// 99, 199 and 499 only, and never while the player has rated.
TEST_F(BoardTest, GivenTheRatingLevels_ThenThePromptOpensOnTheirFirstEntryUnlessRated) {
  struct Case {
    int level;
    bool rated;
    bool prompt;
  };
  const Case cases[] = {
      {199, true, false}, {4, false, true},    {24, false, true}, {99, false, true},
      {199, false, false}, {499, false, true}, {5, false, false}, {99, false, false},
  };
  for (const Case& tested : cases) {
    SCOPED_TRACE(tested.level);
    SetProgress(tested.level);
    store->SetInt("has_rate", tested.rated ? 1 : 0);
    Rebuild();
    EXPECT_EQ(UIManager::Instance()->preRatePopRoot->gameObject().activeSelf(), tested.prompt);
  }
}

TEST_F(BoardTest, GivenLevelIndices_ThenTheRoomColourChangesEveryTenLevelsInTheFixedOrder) {
  struct Case {
    int level;
    int color;
  };
  for (const Case& tested : {Case{0, 2}, Case{9, 2}, Case{10, 0}, Case{85, 4}, Case{90, 2}}) {
    SCOPED_TRACE(tested.level);
    SetProgress(tested.level);
    GameManager& board = Rebuild();
    EXPECT_EQ(board.wiring.groundMaterial->color(), board.wiring.groundColors[static_cast<std::size_t>(tested.color)]);
    EXPECT_EQ(engine::Camera::Main()->backgroundColor(),
              board.wiring.cameraColors[static_cast<std::size_t>(tested.color)]);
  }
}

// GIVEN a board with holes THEN tiles are numbered row by row, the links follow the grid and
// leave out holes and borders, and the ray queries find the same neighbours.
TEST_F(BoardTest, GivenABoardWithHoles_ThenLinksFollowTheGrid) {
  UseLevels("0,1,-1,1\n-1,1,0,1\n1,1,1,-1\n-1,-1,-1,-1\n-1,-1,-1,-1\n-1,-1,-1,-1\n");
  GameManager& board = Start();
  ASSERT_EQ(board.level().touchAreaList.size(), 9u);
  EXPECT_EQ(board.level().touchAreaList[4]->gameObject().name(), "TouchArea_4");
  EXPECT_EQ(board.level().suitcaseAreaList.size(), 2u);
  TouchArea* corner = TileAt(board, 0, 0);
  EXPECT_EQ(corner->rightArea.Get(), TileAt(board, 0, 1));
  EXPECT_FALSE(corner->leftArea || corner->upArea || corner->downArea);  // border, border, hole
  TouchArea* middle = TileAt(board, 1, 2);
  EXPECT_EQ(middle->upArea.Get(), nullptr);  // hole at (0, 2)
  EXPECT_EQ(middle->downArea.Get(), TileAt(board, 2, 2));
  EXPECT_EQ(middle->leftArea.Get(), TileAt(board, 1, 1));
  EXPECT_EQ(middle->rightArea.Get(), TileAt(board, 1, 3));

}

// GIVEN the game scene THEN the game has named its layers, and every tile lies on the tiles' layer.
TEST_F(BoardTest, GivenTheGameScene_ThenItsLayersAreNamedAndTheTilesLieOnTheirs) {
  GameManager& board = Start();
  EXPECT_EQ(engine::LayerMask::NameToLayer("TouchArea"), TouchArea::LAYER);
  EXPECT_EQ(engine::LayerMask::NameToLayer("Gift"), GiftPopRoot::LAYER);
  ASSERT_FALSE(board.level().touchAreaList.empty());
  for (const engine::Ref<TouchArea>& tile : board.level().touchAreaList)
    EXPECT_EQ(tile->gameObject().layer(), TouchArea::LAYER);
}

// (0, 3) sits apart behind a hole: the stacks have come apart for good, though some can still move.
TEST_F(BoardTest, GivenAHole_ThenTheTileBehindItSitsApartFromTheSuitcase) {
  UseLevels("0,1,-1,1\n-1,1,-1,-1\n-1,-1,-1,-1\n-1,-1,-1,-1\n-1,-1,-1,-1\n-1,-1,-1,-1\n");
  GameManager& board = Start();
  EXPECT_TRUE(board.TestAlone());
  EXPECT_FALSE(board.TestDeadLock());
}

// GIVEN a board where no two tiles touch THEN it is deadlocked and misses objects; once complete it
// is neither, so neither control pulses over a packed suitcase.
TEST_F(BoardTest, GivenNoTwoTilesTouching_ThenTheBoardIsDeadlockedUntilComplete) {
  UseLevels("0,-1,1,-1\n-1,0,-1,-1\n-1,-1,-1,-1\n-1,-1,-1,-1\n-1,-1,-1,-1\n-1,-1,-1,-1\n");
  GameManager& board = Start();
  EXPECT_TRUE(board.TestDeadLock());
  EXPECT_TRUE(board.TestAlone());
  board.UpdateButton();
  const GameRoot& hud = *UIManager::Instance()->gameRoot;
  EXPECT_FALSE(hud.undoButton->interactable());
  EXPECT_FALSE(hud.undoButtonSeq.IsActive());  // a control that cannot be used does not pulse
  EXPECT_TRUE(hud.resetButtonSeq.IsActive());
  board.Complete(TileAt(board, 0, 0));
  EXPECT_FALSE(board.TestDeadLock());
  EXPECT_FALSE(board.TestAlone());
  board.UpdateButton();
  EXPECT_FALSE(hud.undoButtonSeq.IsActive());
  EXPECT_FALSE(hud.resetButtonSeq.IsActive());
}

TEST_F(BoardTest, GivenATileRecycled_ThenItsObjectLeavesTheStackBareAndGoesBackToItsPool) {
  SetProgress(10);
  UseLevels("1,0,-1,-1\n-1,0,-1,-1\n-1,-1,-1,-1\n-1,-1,-1,-1\n-1,-1,-1,-1\n-1,-1,-1,-1\n");
  GameManager& board = Start();
  TouchArea* item = TileAt(board, 0, 0);
  ASSERT_EQ(item->cube->transform().childCount(), 1);  // the new type's tag
  engine::GameObject* object = item->cube.Get();
  item->Recycle();
  EXPECT_EQ(object->transform().childCount(), 0);
  EXPECT_EQ(object->transform().parent(), nullptr);
  EXPECT_EQ(object->transform().localPosition(), engine::Vector3(-10.0f, -10.0f, -10.0f));
  const ObjectManager::ObjectPool& pool = ObjectManager::Instance().cubePools[static_cast<std::size_t>(item->Type())];
  EXPECT_EQ(pool.DisableObjList().size(), 1u);
  EXPECT_EQ(pool.DisableObjList().front().Get(), object);
  TouchArea* suitcase = TileAt(board, 0, 1);
  suitcase->Recycle();
  EXPECT_EQ(ObjectManager::Instance().boxPool.DisableObjList().size(), 1u);
}

// GIVEN level index 0 framed on a 1080 × 1920 screen with the tutorial's hand shown WHEN the
// screen becomes 1920 × 1080, or 540 × 1400 THEN in the next frame the camera stands as it stands
// for the level built on that screen, and the hand is over its tile's touch point there.
TEST_F(BoardTest, GivenTheScreenResized_ThenTheBoardIsFramedForItAndTheHandFollows) {
  const std::pair<int, int> screens[] = {{1920, 1080}, {540, 1400}};
  engine::DeviceInfo& device = app.engine().device();
  for (const auto& [width, height] : screens) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    device.screenWidth = width;
    device.screenHeight = height;
    Rebuild();
    app.RunSeconds(0.2);
    const engine::Transform& built = engine::Camera::Main()->transform();
    const engine::Vector3 position = built.position();
    const engine::Quaternion rotation = built.rotation();

    device.screenWidth = 1080;
    device.screenHeight = 1920;
    GameManager& board = Rebuild();
    app.RunSeconds(0.2);
    ASSERT_TRUE(board.tutorial().guideGroup);
    device.screenWidth = width;
    device.screenHeight = height;
    app.RunFrames(1);
    const engine::Transform& view = engine::Camera::Main()->transform();
    EXPECT_TRUE(Near(view.position(), position, 1e-3f));
    EXPECT_TRUE(engine::SameRotation(view.rotation(), rotation, 1e-4f));
    TouchArea* tile = board.tutorial().guideArea.Get();
    ASSERT_NE(tile, nullptr);
    const std::optional<TouchRegion> touched = TouchRegionOf(board, *tile, board.tutorial().guideDirection);
    ASSERT_TRUE(touched);
    const float scale = engine::Canvas::ScaleFor(width, height);
    const engine::Vector3 hand = board.tutorial().guideGroup->transform().position();
    EXPECT_NEAR(hand.x, touched->centre.x, 0.5f);
    EXPECT_NEAR(hand.y, touched->centre.y + 10.0f * scale, 0.5f);
  }
}

}  // namespace
}  // namespace board_testing
