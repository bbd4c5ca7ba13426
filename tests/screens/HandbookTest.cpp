// The handbook in the running game scene: its grid and price rules, the cards and counters it
// shows, draws at and below the price and with everything unlocked, the video's coins counting
// up as they arrive, the video offer, the extra unlock of the gift popup's video, and the drags
// that pull the panel out or scroll the cards.
#include <algorithm>
#include <limits>
#include <set>
#include <string>

#include "board/BoardFixture.h"
#include "host/HostCallbacks.h"
#include "engine/input/Input.h"
#include "presentation/AnimationValue.h"
#include "presentation/ResourceManager.h"
#include "screens/UIManager.h"

namespace board_testing {
namespace {

constexpr int kTypes = 41;

class HandbookTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    store->SetInt("has_rate", 1);
  }

  // The handbook of a player holding `coins` after `draws` draws, opened and slid in.
  HandbookRoot& OpenWith(int coins, int draws = 0) {
    store->SetInt("coin_num", coins);
    store->SetInt("draw_times", draws);
    Rebuild();
    UIManager::Instance()->ShowHandbook();
    app.RunSeconds(AnimationValue::Instance()->ui_cover_time + 0.1);
    return *UIManager::Instance()->handbookRoot;
  }

  static int Unlocked() {
    int unlocked = 0;
    for (int type = 0; type < kTypes; ++type) unlocked += GameData::Instance().getTypesUnlock(type) ? 1 : 0;
    return unlocked;
  }

  static bool Usable(const HandbookRoot& handbook) {
    return handbook.drawButton->interactable() && !handbook.drawButtonCover->gameObject().activeSelf();
  }

  static float BoardX(const HandbookRoot& handbook) { return handbook.board->rectTransform()->anchoredPosition().x; }

  // A press in the middle of the cards, moves by each of `steps` pixels a frame, and no release.
  static engine::Vector2 PressAndMove(const HandbookRoot& handbook, const std::vector<engine::Vector2>& steps,
                                      engine::HeadlessApp& app) {
    engine::Vector2 at = handbook.scrollRect->gameObject().GetComponent<engine::RectTransform>()->WorldRect().center();
    engine::Input& input = engine::Input::Current();
    input.PointerDown(at.x, at.y);
    app.RunFrames(1);
    for (const engine::Vector2 step : steps) {
      at += step;
      input.PointerMove(at.x, at.y);
      app.RunFrames(1);
    }
    return at;
  }
};

// GIVEN the number of draws made THEN the next draw costs 200, 220, 242, … (each step 2 more than
// the one before), a negative count as none.
TEST(HandbookRulesTest, GivenTheDrawsMade_ThenTheNextDrawCostsThePriceOfTheTable) {
  const std::pair<int, int> prices[] = {{-3, 200}, {0, 200}, {1, 220}, {2, 242}, {3, 266}, {4, 292}, {5, 320}, {10, 490}};
  for (const auto& [draws, price] : prices) EXPECT_EQ(HandbookRoot::getDrawCost(draws), price) << draws << " draws";
}

// GIVEN handbook slots THEN each card has the grid's size and place: a large card beside two
// small ones, the large one left in even blocks and right in odd ones, then a row of three; and
// the content is as tall as the blocks it needs.
TEST(HandbookRulesTest, GivenASlot_ThenItsCardHasTheGridsSizeAndPlace) {
  struct Case {
    int slot;
    float side;
    engine::Vector2 position;
  };
  const Case cases[] = {
      {0, 254, {-76, -137}}, {1, 122, {142, -71}},  {2, 122, {142, -203}}, {5, 122, {142, -355}},
      {6, 122, {-142, -507}}, {7, 122, {-142, -639}}, {8, 254, {76, -573}}, {40, 122, {0, -2971}},
  };
  for (const Case& tested : cases) {
    SCOPED_TRACE(tested.slot);
    const HandbookRoot::CardPlace place = HandbookRoot::CardPlaceOf(tested.slot);
    EXPECT_EQ(place.size, engine::Vector2(tested.side, tested.side));
    EXPECT_EQ(place.position, tested.position);
  }
  EXPECT_EQ(HandbookRoot::ContentHeight(41), 3052.0f);
  EXPECT_EQ(HandbookRoot::ContentHeight(36), 2900.0f);
  EXPECT_EQ(HandbookRoot::ContentHeight(39), 3052.0f);
}

// GIVEN a player with some types unlocked WHEN the handbook opens THEN it holds one card per type
// in the handbook order, each named by its slot, showing "things_" of its type filling most of the
// card, in the locked look
// exactly when its type is locked, and the balance, price, progress and draw button follow.
TEST_F(HandbookTest, GivenAPlayer_WhenTheHandbookOpens_ThenItsCardsAndCountersShowTheProgress) {
  struct Case {
    int coins;
    int draws;
    bool usable;
  };
  const Case cases[] = {{0, 0, false}, {199, 0, false}, {200, 0, true}, {265, 3, false}, {266, 3, true}};
  SetProgress(12, {3, 0, 6, 1, 4, 5, 15});
  for (const Case& tested : cases) {
    SCOPED_TRACE(tested.coins);
    const HandbookRoot& handbook = OpenWith(tested.coins, tested.draws);
    const std::vector<int>& order = GameData::Instance().getDisplayOrder();
    ASSERT_EQ(handbook.sprites.size(), static_cast<std::size_t>(kTypes));
    std::set<const engine::Material*> materials;
    EXPECT_EQ(handbook.content->sizeDelta().y, 3052.0f);
    for (int slot = 0; slot < kTypes; ++slot) {
      const engine::Image& picture = *handbook.sprites[static_cast<std::size_t>(slot)];
      const int type = order[static_cast<std::size_t>(slot)];
      EXPECT_EQ(picture.sprite(), engine::AtlasSprite::Find(ResourceManager::Instance().bookAtlas, "things_" + std::to_string(type)));
      EXPECT_EQ(picture.material()->GetFloat("_Amount", -1.0f), GameData::Instance().getTypesUnlock(type) ? 0.0f : 1.0f);
      materials.insert(picture.material().get());
      // The large cards' pictures are painted larger, so they fill their cards as the small ones do.
      const float side = HandbookRoot::CardPlaceOf(slot).size.x;
      const float pictureSide = picture.rectTransform()->sizeDelta().x;
      EXPECT_LE(pictureSide, side * HandbookRoot::kPictureShare);
      EXPECT_GE(pictureSide, side * 0.8f);
    }
    EXPECT_EQ(materials.size(), static_cast<std::size_t>(kTypes)) << "a material of its own for every card";
    EXPECT_EQ(handbook.sprite_bgs[0]->gameObject().name(), "Group_00");
    EXPECT_EQ(handbook.sprite_bgs[40]->gameObject().name(), "Group_40");
    EXPECT_EQ(handbook.gemNumText->text(), std::to_string(tested.coins));
    EXPECT_EQ(handbook.drawCostText->text(), std::to_string(HandbookRoot::getDrawCost(tested.draws)));
    EXPECT_EQ(handbook.unlockProgessText->text(), std::to_string(Unlocked()) + "/41");
    EXPECT_FLOAT_EQ(handbook.unlockProgress->value(), static_cast<float>(Unlocked()) / 41.0f);
    EXPECT_EQ(Usable(handbook), tested.usable);
    EXPECT_EQ(handbook.additionalNumText->text(), "+300");
  }
}

// GIVEN a balance of exactly the price, one coin less, or every type unlocked WHEN the player
// draws THEN at the price the coins are paid to 0, the draw is counted, the last locked type of
// the unlock order is unlocked and presented in the gift popup (its count of gifts reset) and the
// button shows as not usable; below the price, or with nothing left to unlock, nothing changes.
TEST_F(HandbookTest, GivenTheBalance_WhenThePlayerDraws_ThenADrawIsPaidOnlyAtThePriceWithATypeToUnlock) {
  struct Case {
    const char* name;
    int coins;
    int draws;
    bool allUnlocked;
    bool drawn;
  };
  const Case cases[] = {
      {"exactly the price", 220, 1, false, true},
      {"one coin below", 219, 1, false, false},
      {"every type unlocked", 5000, 0, true, false},
  };
  for (const Case& tested : cases) {
    SCOPED_TRACE(tested.name);
    if (tested.allUnlocked) {
      for (int type = 0; type < kTypes; ++type) store->SetInt("type_unlocked_" + std::to_string(type), 1);
    }
    HandbookRoot& handbook = OpenWith(tested.coins, tested.draws);
    GiftPopRoot& gift = *UIManager::Instance()->giftPopRoot;
    gift.gift_times = 3;
    const std::vector<int>& order = GameData::Instance().getUnlockOrder();
    const auto lastLocked = std::find_if(order.rbegin(), order.rend(), [](int type) {
      return !GameData::Instance().getTypesUnlock(type);
    });
    const int unlockedBefore = Unlocked();
    if (tested.allUnlocked) {
      EXPECT_FALSE(Usable(handbook));
    }

    handbook.Draw();
    app.RunFrames(1);
    const int price = HandbookRoot::getDrawCost(tested.draws);
    EXPECT_EQ(store->GetInt("coin_num", -1), tested.drawn ? tested.coins - price : tested.coins);
    EXPECT_EQ(store->GetInt("draw_times", -1), tested.draws + (tested.drawn ? 1 : 0));
    EXPECT_EQ(Unlocked(), unlockedBefore + (tested.drawn ? 1 : 0));
    EXPECT_EQ(gift.gameObject().activeSelf(), tested.drawn);
    // A paid draw starts the count again, and the gift it opens is the first since.
    EXPECT_EQ(gift.gift_times, tested.drawn ? 1 : 3);
    if (tested.drawn) {
      EXPECT_EQ(gift.unlockedType, *lastLocked);
      EXPECT_TRUE(GameData::Instance().getTypesUnlock(*lastLocked));
      EXPECT_EQ(handbook.gemNumText->text(), "0");
      EXPECT_EQ(handbook.drawCostText->text(), std::to_string(HandbookRoot::getDrawCost(tested.draws + 1)));
      EXPECT_FALSE(Usable(handbook));
    }
    gift.Close();
  }
}

// GIVEN the handbook showing 150 coins WHEN its video pays out THEN the balance is 450 at once,
// ten coins fly and their arrivals play the coin sound; the number on screen starts counting from 150 when
// the first coin arrives (1 s on), shows 375 0.4 s later and 450 at 0.8 s, and stops there; a
// second reward during a count starts from the number shown then.
TEST_F(HandbookTest, GivenTheVideoWatched_ThenTheBalanceCountsUpAsTheCoinsArrive) {
  HandbookRoot& handbook = OpenWith(150);
  handbook.VideoReward();
  EXPECT_EQ(store->GetInt("coin_num", 0), 450);
  EXPECT_EQ(handbook.gems.size(), 10u);
  int frames = 0;
  while (!handbook.countingUp() && frames < 120) {
    app.RunFrames(1);
    ++frames;
  }
  EXPECT_NEAR(frames, 60, 1);
  EXPECT_EQ(handbook.gemNumText->text(), "150");
  app.RunFrames(24);
  EXPECT_EQ(handbook.gemNumText->text(), "375");
  app.RunFrames(24);
  EXPECT_EQ(handbook.gemNumText->text(), "450");
  EXPECT_FALSE(handbook.countingUp());
  app.RunSeconds(0.5);
  EXPECT_EQ(handbook.gemNumText->text(), "450");
  EXPECT_TRUE(handbook.gems.empty());
  // Three coins arrive at once and the sound player has eight players: most arrivals are heard.
  EXPECT_GE(Heard(ResourceManager::SoundGem_Path), 8);

  // A second reward while a count runs: from the number shown.
  handbook.VideoReward();
  while (!handbook.countingUp()) app.RunFrames(1);
  app.RunFrames(12);
  const std::string midway = handbook.gemNumText->text();
  handbook.VideoReward();
  EXPECT_EQ(handbook.origin_num, std::stoi(midway));
  EXPECT_EQ(handbook.target_num, 1050);
  app.RunSeconds(2.0);
  EXPECT_EQ(handbook.gemNumText->text(), "1050");
}

// GIVEN a count-up from one int to another, the largest and smallest among them WHEN read at its
// start, a quarter, half way and its end THEN it reads the eased share of the way from the origin
// exactly, truncated toward the origin, and the target at the end and after, with no overflow and
// no rounding of whole numbers past 2^24.
TEST(CountUpTest, GivenAnyInts_ThenTheCountUpReadsTheEasedShareOfTheWayExactly) {
  constexpr int kMost = std::numeric_limits<int>::max();
  constexpr int kLeast = std::numeric_limits<int>::min();
  struct Case {
    int origin;
    int target;
    float time;  // of a count of 0.8 s
    int value;
  };
  const Case cases[] = {
      {150, 450, 0.0f, 150},
      {150, 450, 0.4f, 375},  // half the time, three quarters of the way
      {150, 450, 0.8f, 450},
      {150, 450, 5.0f, 450},
      {16'777'217, 16'777'517, 0.0f, 16'777'217},
      {16'777'217, 16'777'517, 0.8f, 16'777'517},
      {kMost - 300, kMost, 0.0f, kMost - 300},
      {kMost - 300, kMost, 0.4f, kMost - 75},
      {kMost, kMost, 0.4f, kMost},
      {kMost, kMost, 0.8f, kMost},
      {kLeast, kMost, 0.4f, kLeast + 3'221'225'471},  // three quarters of 2^32 − 1, truncated
      {kLeast, kMost, 0.8f, kMost},
      {500, 200, 0.4f, 275},  // counting down
  };
  for (const Case& tested : cases) {
    SCOPED_TRACE(testing::Message() << tested.origin << " to " << tested.target << " at " << tested.time << " s");
    EXPECT_EQ(screens::CountUpValue(tested.origin, tested.target, tested.time, 0.8f), tested.value);
  }
}

// GIVEN the handbook at a balance of 2^24 + 1, or near or at the largest balance WHEN its video
// pays out and the count-up runs THEN the balance on screen never leaves the span from the
// number shown to the balance held, and ends on the balance held.
TEST_F(HandbookTest, GivenAHugeBalance_WhenTheVideosCoinsCountUp_ThenTheNumberShownIsExact) {
  constexpr int kMost = std::numeric_limits<int>::max();
  for (const int coins : {16'777'217, kMost - 300, kMost - 100, kMost}) {
    SCOPED_TRACE(coins);
    HandbookRoot& handbook = OpenWith(coins);
    handbook.VideoReward();
    const long long held = std::min<long long>(static_cast<long long>(coins) + HandbookRoot::Additional_Num, kMost);
    EXPECT_EQ(store->GetInt("coin_num", 0), held);
    for (int frame = 0; frame < 150; ++frame) {
      app.RunFrames(1);
      const long long shown = std::stoll(handbook.gemNumText->text());
      ASSERT_GE(shown, coins) << "frame " << frame;
      ASSERT_LE(shown, held) << "frame " << frame;
    }
    EXPECT_EQ(handbook.gemNumText->text(), std::to_string(held));
  }
}

// GIVEN the handbook showing 300 coins and its video paid (600 held) WHEN the player draws (200)
// while the coins still fly, or while the number counts up THEN the count stops: the number shown
// is the 400 the player holds, at once and after the last coin has arrived.
TEST_F(HandbookTest, GivenTheVideosCoinsOnTheirWay_WhenThePlayerDraws_ThenTheBalanceShownIsTheOneHeld) {
  for (const double drawAt : {0.5, 1.2}) {
    SCOPED_TRACE(testing::Message() << "a draw " << drawAt << " s after the video");
    HandbookRoot& handbook = OpenWith(300);
    handbook.VideoReward();
    app.RunSeconds(drawAt);
    handbook.Draw();
    EXPECT_EQ(store->GetInt("coin_num", 0), 400);
    EXPECT_EQ(handbook.gemNumText->text(), "400");
    app.RunSeconds(2.0);
    EXPECT_EQ(handbook.gemNumText->text(), "400");
    EXPECT_FALSE(handbook.countingUp());
    UIManager::Instance()->giftPopRoot->Close();
  }
}

// GIVEN sound switched off WHEN the video's coins arrive THEN none of them plays a sound.
TEST_F(HandbookTest, GivenSoundOff_ThenTheCoinFlightIsSilent) {
  store->SetInt("sfx_switch", 0);
  HandbookRoot& handbook = OpenWith(0);
  handbook.VideoReward();
  app.RunSeconds(2.0);
  EXPECT_EQ(handbook.gemNumText->text(), "300");
  EXPECT_TRUE(engine::RecordingAudioOutput::Started(*sounds).empty());
}

// GIVEN a video ready or not WHEN the player taps the video button THEN a ready video of purpose
// HandbookCoins is shown and pays 300 coins when watched, else the not-ready popup opens and nothing is paid.
TEST_F(HandbookTest, GivenTheVideoButton_ThenAReadyVideoPaysThroughTheHandbookElseNotReadyOpens) {
  for (const bool ready : {true, false}) {
    SCOPED_TRACE(ready);
    host->videoReady = ready;
    HandbookRoot& handbook = OpenWith(10);
    handbook.Video();
    EXPECT_EQ(Platform::VideoAdsType, ready ? VideoPurpose::HandbookCoins : VideoPurpose::None);
    EXPECT_EQ(UIManager::Instance()->notReadyPopRoot->gameObject().activeSelf(), !ready);
    if (ready) {
      EXPECT_TRUE(DeliverHostCallback("VideoAdsClosedCallBack", "rv"));
    }
    app.RunSeconds(2.0);
    EXPECT_EQ(store->GetInt("coin_num", 0), ready ? 310 : 10);
    EXPECT_EQ(handbook.gemNumText->text(), ready ? "310" : "10");
    UIManager::Instance()->notReadyPopRoot->Close();
  }
}

// GIVEN the gift popup's video (ExtraUnlock) asked for from the first gift since a draw and watched
// with the handbook open THEN one more type is unlocked and presented, no coin is spent, no draw is
// counted and the gift counts as the second since the draw, so its video is offered no more.
TEST_F(HandbookTest, GivenTheGiftVideoWatched_ThenATypeIsUnlockedFreeAndNotCountedAsADraw) {
  host->videoReady = true;
  HandbookRoot& handbook = OpenWith(500, 2);
  GiftPopRoot& gift = *UIManager::Instance()->giftPopRoot;
  UIManager::Instance()->Gift(5);
  app.RunSeconds(GiftPopRoot::kRevealTime + GiftPopRoot::kInterfaceDelay + 0.6);
  const int unlockedBefore = Unlocked();
  gift.Video();
  EXPECT_TRUE(DeliverHostCallback("VideoAdsClosedCallBack", "rv"));
  app.RunFrames(1);
  EXPECT_EQ(Unlocked(), unlockedBefore + 1);
  EXPECT_EQ(store->GetInt("coin_num", 0), 500);
  EXPECT_EQ(store->GetInt("draw_times", 0), 2);
  EXPECT_TRUE(gift.gameObject().activeSelf());
  EXPECT_EQ(gift.gift_times, 2);
  EXPECT_EQ(handbook.unlockProgessText->text(), std::to_string(unlockedBefore + 1) + "/41");
}

// GIVEN the handbook open (sensitivity 0.5) WHEN the player drags THEN a mainly horizontal drag
// 40 pixels to the right moves the panel with the finger and springs back at the release, 50
// pixels closes the screen, a drag to the left leaves the panel at rest, and a drag that starts
// mainly vertical scrolls the cards and never moves the panel.
TEST_F(HandbookTest, GivenADrag_ThenItPullsThePanelOutOrScrollsTheCards) {
  struct Case {
    const char* name;
    std::vector<engine::Vector2> steps;  // pixels a frame; the first, past 10 pixels, begins the drag
    float panelMoved;                    // pixels, before the release
    bool closes;
    bool scrolls;
  };
  const Case cases[] = {
      {"40 pixels right", {{12, 0}, {20, 1}, {20, -1}}, 40, false, false},
      {"50 pixels right", {{12, 0}, {25, 1}, {25, 0}}, 50, true, false},
      {"to the left", {{-12, 0}, {-30, 0}, {-30, 0}}, 0, false, false},
      {"up, then right", {{0, 12}, {2, 30}, {60, 0}, {60, 0}}, 0, false, true},
  };
  for (const Case& tested : cases) {
    SCOPED_TRACE(tested.name);
    HandbookRoot& handbook = OpenWith(0);
    const float pixelsPerUnit = handbook.board->transform().parent()->lossyScale().x;
    const float restX = BoardX(handbook);
    EXPECT_EQ(restX, handbook.targetX);
    const float contentY = handbook.content->anchoredPosition().y;
    const engine::Vector2 at = PressAndMove(handbook, tested.steps, app);
    EXPECT_NEAR((BoardX(handbook) - restX) * pixelsPerUnit, tested.panelMoved, 0.01f);
    EXPECT_EQ(handbook.isMove, tested.closes);
    EXPECT_EQ(handbook.content->anchoredPosition().y > contentY, tested.scrolls);
    engine::Input::Current().PointerUp(at.x, at.y);
    app.RunSeconds(AnimationValue::Instance()->ui_cover_time + 0.1);
    EXPECT_EQ(handbook.gameObject().activeSelf(), !tested.closes);
    if (!tested.closes) {
      EXPECT_FLOAT_EQ(BoardX(handbook), handbook.targetX);
    }
  }
}

}  // namespace
}  // namespace board_testing
