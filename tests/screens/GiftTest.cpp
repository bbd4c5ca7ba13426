// The gift popup in the running game scene: the box's opening, the item's reveal at 1.2 s and the
// interface at 1.7 s, the close refused while the interface is invisible, the video offer of one
// more unlock, and the item's turn in front of the gift camera.
#include <cmath>
#include <string>

#include "Controls.h"
#include "board/BoardFixture.h"
#include "engine/core/LayerMask.h"
#include "engine/input/Input.h"
#include "screens/GiftPopRoot.h"
#include "screens/UIManager.h"

namespace board_testing {
namespace {

constexpr int kShownType = 5;

class GiftTest : public BoardTest {
 protected:
  GiftPopRoot& Gift() {
    if (GameManager::Instance() == nullptr) Start();
    UIManager::Instance()->Gift(kShownType);
    return *UIManager::Instance()->giftPopRoot;
  }
  // Seconds since the gift was opened, counted in whole frames of the headless clock.
  void RunTo(double seconds, double from = 0.0) { app.RunSeconds(seconds - from); }
  static bool Shown(const GiftPopRoot& gift) { return gift.gameObject().activeSelf(); }
  static int Children(const GiftPopRoot& gift) { return gift.giftCamera->transform().childCount(); }
};

// GIVEN a gift of item type 5 WHEN it is followed over its first 2.3 s THEN the box opens with its
// opening clip and the opening sound at once; at 1.2 s the box is put away, the item of type 5
// grows in under the gift camera on the layer "Gift" with the second sound and a medium vibration;
// the interface stays invisible until 1.7 s and is whole by 2.2 s; the name shows the type's name.
TEST_F(GiftTest, GivenAGift_WhenFollowed_ThenTheBoxOpensTheItemAppearsAtOnePointTwoAndTheInterfaceAtOnePointSeven) {
  struct Moment {
    double seconds;
    bool boxActive;
    bool itemShown;
    bool interfaceVisible;  // the group's alpha above 0
    int secondSounds;       // "Audios/gift02" so far
  };
  const Moment moments[] = {
      {0.1, true, false, false, 0}, {1.15, true, false, false, 0}, {1.25, false, true, false, 1},
      {1.65, false, true, false, 1}, {1.8, false, true, true, 1},   {2.3, false, true, true, 1},
  };
  GiftPopRoot& gift = Gift();
  app.RunFrames(1);
  EXPECT_TRUE(Shown(gift));
  EXPECT_EQ(gift.giftAni->clipName(), GiftPopRoot::kOpenClip);
  EXPECT_EQ(Heard("Audios/gift"), 1);
  EXPECT_EQ(gift.nameText->text(), GameData::Instance().getDisplayName(kShownType));
  double at = 1.0 / 60.0;
  for (const Moment& moment : moments) {
    SCOPED_TRACE(moment.seconds);
    RunTo(moment.seconds, at);
    at = moment.seconds;
    EXPECT_EQ(gift.giftAni->gameObject().activeSelf(), moment.boxActive);
    EXPECT_EQ(static_cast<bool>(gift.cube), moment.itemShown);
    EXPECT_EQ(gift.group->alpha() > 0.0f, moment.interfaceVisible);
    EXPECT_EQ(Heard("Audios/gift02"), moment.secondSounds);
  }
  EXPECT_EQ(gift.group->alpha(), 1.0f);
  EXPECT_EQ(gift.giftAni->clipName(), GiftPopRoot::kPutAwayClip);
  ASSERT_TRUE(gift.cube);
  EXPECT_TRUE(gift.cube->transform().IsChildOf(gift.giftCamera->transform()));
  EXPECT_EQ(gift.cube->layer(), engine::LayerMask::NameToLayer("Gift"));
  EXPECT_EQ(gift.cube->name(), "ZhuoZi02");  // the template of type 5
  EXPECT_FLOAT_EQ(gift.cube->transform().localScale().x, 1.2f);
  EXPECT_FALSE(engine::Camera::Main()->Renders(*gift.cube));
  EXPECT_TRUE(gift.giftCamera->Renders(*gift.cube));
  int vibrations = 0;
  for (const HostCall& call : host->calls()) vibrations += call == HostCall{"vibrate", {std::int64_t{50}}} ? 1 : 0;
  EXPECT_EQ(vibrations, 1);
}

// GIVEN a gift WHEN the back key goes down, or its close control is pressed, 1 s or 2 s after it
// opened THEN at 1 s (its interface still invisible) nothing happens, and at 2 s the popup closes,
// its camera goes off and the item is destroyed; the box, already put away, stays hidden.
TEST_F(GiftTest, GivenAGift_WhenClosedAtOneAndTwoSeconds_ThenOnlyTheLaterCloseHidesItAndDestroysTheItem) {
  struct Case {
    const char* how;
    double seconds;
    bool closes;
  };
  const Case cases[] = {{"back", 1.0, false}, {"back", 2.0, true}, {"giftCloseButton", 1.0, false},
                        {"giftCloseButton", 2.0, true}};
  for (const Case& tested : cases) {
    SCOPED_TRACE(std::string(tested.how) + " at " + std::to_string(tested.seconds));
    Rebuild();
    GiftPopRoot& gift = Gift();
    RunTo(tested.seconds);
    if (std::string(tested.how) == "back") {
      engine::Input::Current().KeyDown(engine::Key::Escape);
      app.RunFrames(1);
    } else {
      Click(app, tested.how);
    }
    app.RunFrames(1);
    EXPECT_EQ(Shown(gift), !tested.closes);
    EXPECT_EQ(gift.giftCamera->gameObject().activeSelf(), !tested.closes);
    EXPECT_EQ(Children(gift), tested.closes ? 0 : (tested.seconds > GiftPopRoot::kRevealTime ? 1 : 0));
    EXPECT_EQ(gift.giftAni->gameObject().activeSelf(), tested.seconds < GiftPopRoot::kRevealTime);
  }
}

// GIVEN gifts since the last paid draw and how many types are unlocked WHEN the next gift's
// interface shows THEN the video offer shows only for the first gift since the draw while a type is
// still locked; the popup counts the gift.
TEST_F(GiftTest, GivenTheGiftsSinceTheDraw_WhenTheInterfaceShows_ThenTheVideoIsOfferedOnlyOnTheFirstWithTypesLeft) {
  struct Case {
    const char* given;
    int giftsBefore;
    bool allUnlocked;
    bool offered;
  };
  const Case cases[] = {{"a paid draw", 0, false, true},
                        {"the gift video after a paid draw", 1, false, false},
                        {"a third gift", 2, false, false},
                        {"a paid draw of the last locked type", 0, true, false}};
  for (const Case& tested : cases) {
    SCOPED_TRACE(tested.given);
    store = std::make_shared<engine::MemoryStore>();
    GameData::Instance().SetStore(store);
    if (tested.allUnlocked) {
      for (int type = 0; type < kItemTypeCount; ++type) store->SetInt("type_unlocked_" + std::to_string(type), 1);
    }
    Rebuild();
    GiftPopRoot& popup = *UIManager::Instance()->giftPopRoot;
    popup.gift_times = tested.giftsBefore;
    Gift();
    RunTo(GiftPopRoot::kRevealTime + GiftPopRoot::kInterfaceDelay + 0.05);
    EXPECT_EQ(popup.gift_times, tested.giftsBefore + 1);
    EXPECT_EQ(popup.videoGroup->activeSelf(), tested.offered);
  }
}

// GIVEN the gift's video control WHEN pressed with a video ready, or none THEN it asks the host for
// the video of one more unlock (VideoPurpose::ExtraUnlock), or opens the not-ready popup and asks for nothing.
TEST_F(GiftTest, GivenTheVideoOffer_WhenPressed_ThenTheUnlockVideoIsAskedForOrNotReadyShows) {
  for (const bool ready : {false, true}) {
    SCOPED_TRACE(ready ? "ready" : "not ready");
    host->videoReady = ready;
    Rebuild();
    Gift();
    RunTo(GiftPopRoot::kRevealTime + GiftPopRoot::kInterfaceDelay + 0.6);
    const int shownBefore = CallsOf("internalShowVideoAds");
    Click(app, "giftVideoButton");
    EXPECT_EQ(CallsOf("internalShowVideoAds") - shownBefore, ready ? 1 : 0);
    EXPECT_EQ(Platform::VideoAdsType, ready ? VideoPurpose::ExtraUnlock : VideoPurpose::None);
    EXPECT_EQ(UIManager::Instance()->notReadyPopRoot->gameObject().activeSelf(), !ready);
  }
}

// GIVEN a revealed item WHEN one second passes in frames of 1/60 s or of 1/20 s THEN its holder
// has turned 50 degrees about its z axis either way.
TEST_F(GiftTest, GivenTheItem_WhenASecondPasses_ThenItTurnsFiftyDegreesWhateverTheFrameRate) {
  for (const int framesPerSecond : {60, 20}) {
    SCOPED_TRACE(framesPerSecond);
    Rebuild();
    GiftPopRoot& gift = Gift();
    RunTo(GiftPopRoot::kRevealTime + 0.05);
    ASSERT_TRUE(gift.cubeParent);
    const float before = gift.cubeParent->transform().localEulerAngles().z;
    for (int frame = 0; frame < framesPerSecond; ++frame) app.engine().RunFrame(1.0 / framesPerSecond);
    const float turned = std::fmod(gift.cubeParent->transform().localEulerAngles().z - before + 360.0f, 360.0f);
    EXPECT_NEAR(turned, GiftPopRoot::kSpinSpeed, 0.01f);
  }
}

}  // namespace
}  // namespace board_testing
