// The ad overlay in the running game scene: its timed showing and fade after each activation, its
// spinner run from frame 0 every time, and activations while it is still shown.
#include <vector>

#include "board/BoardFixture.h"
#include "screens/UIManager.h"

namespace board_testing {
namespace {

class AdOverlayTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    store->SetInt("has_rate", 1);
    Start();
  }

  static AdRoot& Overlay() { return *UIManager::Instance()->adRoot; }
  // What the board does right before it asks the host for an interstitial.
  static void Activate() { Overlay().gameObject().SetActive(true); }
  static bool Shown() { return Overlay().gameObject().activeSelf(); }
  static float Alpha() { return Overlay().group->alpha(); }
  static SpriteFrameAnimation& Spinner() { return *Overlay().frame; }

  // Runs frames until `seconds` have passed since the activation at frame 0 of the showing.
  void RunUntil(double seconds) {
    const int frame = static_cast<int>(seconds * 60.0 + 0.5);
    app.RunFrames(frame - frames_);
    frames_ = frame;
  }
  void StartShowing() {
    Activate();
    frames_ = 0;
  }

 private:
  int frames_ = 0;
};

// GIVEN the overlay activated for the first time since the scene started, or again once it has
// hidden itself (its spinner left on another frame), with or without further activations while
// it is shown WHEN time passes THEN it shows fully with its spinner playing from frame 0 for 0.5 s,
// fades out with the in-quad ease over the next 0.5 s and is hidden 1.0 s after the activation;
// activations while it is shown neither restart the spinner nor put off the fade.
TEST_F(AdOverlayTest, GivenTheOverlayActivated_ThenItShowsFromFrame0ForHalfASecondAndFadesOutByOneSecond) {
  struct Case {
    const char* what;
    bool shownBefore;
    std::vector<double> againAt;  // seconds after the activation
  };
  const Case cases[] = {
      {"the first time", false, {}},
      {"again after it hid itself", true, {}},
      {"activated again while fully shown and while fading", false, {0.3, 0.7}},
  };
  for (const Case& tested : cases) {
    SCOPED_TRACE(tested.what);
    Rebuild();
    if (tested.shownBefore) {
      StartShowing();
      RunUntil(1.1);
      ASSERT_FALSE(Shown());
      ASSERT_NE(Spinner().mCurFrame, 0);
    }
    StartShowing();
    RunUntil(1.0 / 60.0);
    EXPECT_TRUE(Shown() && Overlay().Bg->gameObject().activeInHierarchy());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_EQ(Spinner().mCurFrame, 0);
    EXPECT_EQ(Spinner().ImageSource->sprite(), Spinner().SpriteFrames[0]);
    EXPECT_TRUE(Spinner().IsPlaying && Spinner().Foward);
    // Runs on to `seconds`, activating the overlay again at each time of the case on the way.
    std::size_t next = 0;
    const auto runUntil = [&](double seconds) {
      for (; next < tested.againAt.size() && tested.againAt[next] < seconds; ++next) {
        RunUntil(tested.againAt[next]);
        const int frame = Spinner().mCurFrame;
        Activate();
        RunUntil(tested.againAt[next] + 1.0 / 60.0);
        EXPECT_NE(Spinner().mCurFrame, 0);
        EXPECT_GE(Spinner().mCurFrame, frame);
      }
      RunUntil(seconds);
    };
    runUntil(0.48);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_NE(Spinner().mCurFrame, 0);
    runUntil(0.75);
    EXPECT_NEAR(Alpha(), 0.75f, 0.05f);  // in-quad half-way: 1 − 0.5²
    runUntil(0.95);
    EXPECT_TRUE(Shown());
    EXPECT_GT(Alpha(), 0.0f);
    runUntil(1.05);
    EXPECT_FALSE(Shown());
  }
}

}  // namespace
}  // namespace board_testing
