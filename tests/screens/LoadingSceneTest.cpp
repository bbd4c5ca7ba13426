// The loading scene: the host's loading screen taken away at 0.5 s, the load begun at 0.6 s, the
// bar following the load a percent a frame and then running to full in steps of three, and the
// game scene let in only once the bar is full; and the stretch of full-screen pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/app/HeadlessApp.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "host/Host.h"
#include "host/Platform.h"
#include "screens/FullScreenScale.h"
#include "screens/LoadingScene.h"

namespace {

// A loading scene of its controller and bar, and a game scene whose preparation reports `done`.
class LoadingSceneTest : public testing::Test {
 protected:
  void SetUp() override {
    Platform::SetHost(host);
    engine::Scenes& scenes = app.engine().scenes();
    scenes.Register({"LoadingScene", 0, [this] {
                       engine::World& world = app.engine().world();
                       engine::Canvas* canvas = engine::Canvas::Create(world);
                       controller = canvas->gameObject().AddComponent<LoadingScene>();
                       auto* bar = engine::CreateInterfaceObject(world, "fill", &canvas->transform())
                                       ->gameObject()
                                       .AddComponent<engine::Image>();
                       bar->SetType(engine::ImageType::Filled);
                       controller->filled_image = bar;
                       world.CreateObject("Platform")->AddComponent<Platform>();
                     }});
    scenes.Register({"GameScene", 1, [this] { app.engine().world().CreateObject("board"); },
                     [this] { return done; }});
    app.Start();
  }

  // Runs frames until the load has begun (0.6 s).
  void RunToTheLoad() {
    while (!controller->op) app.RunFrames(1);
  }

  // The bar's percentages frame by frame until the game scene is active (at most `frames`).
  std::vector<int> BarUntilTheGame(int frames) {
    std::vector<int> shown;
    for (int frame = 0; frame < frames && app.engine().scenes().activeName() != "GameScene"; ++frame) {
      shown.push_back(controller->displayProgress);
      app.RunFrames(1);
    }
    return shown;
  }

  std::shared_ptr<SimHost> host = std::make_shared<SimHost>();
  engine::HeadlessApp app;
  LoadingScene* controller = nullptr;
  float done = 0.0f;
};

// GIVEN the loading scene WHEN half a second has passed THEN the host's loading screen is taken
// away, and a tenth of a second later the game scene's load begins, held back.
TEST_F(LoadingSceneTest, GivenTheScene_ThenTheHostsScreenGoesAtHalfASecondAndTheLoadBeginsATenthLater) {
  app.RunSeconds(0.45);
  EXPECT_TRUE(host->calls().empty());
  app.RunSeconds(0.1);
  ASSERT_EQ(host->calls().size(), 1u);
  EXPECT_EQ(host->calls()[0].method, "internalHideFakeLoading");
  EXPECT_EQ(controller->op, nullptr);
  app.RunSeconds(0.1);
  ASSERT_NE(controller->op, nullptr);
  EXPECT_FALSE(controller->op->allowActivation());
}

// GIVEN a load that is ready at once THEN the bar goes 3, 6, … 99, 102 (shown full) a step a frame
// and the game scene comes in the frame after the full bar.
TEST_F(LoadingSceneTest, GivenALoadReadyAtOnce_ThenTheBarRunsToFullInStepsOfThree) {
  done = 1.0f;
  RunToTheLoad();
  const std::vector<int> shown = BarUntilTheGame(100);
  // The load is read at 0 before its first frame has prepared it.
  std::vector<int> expected{0};
  for (int step = 3; step <= 102; step += 3) expected.push_back(step);
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(app.engine().scenes().activeName(), "GameScene");
}

// GIVEN a load that stands at half for a while THEN the bar climbs to 45 a percent a frame and
// waits there, frame after frame, until the load moves on; the scene never comes early.
TEST_F(LoadingSceneTest, GivenALoadStandingAtHalf_ThenTheBarClimbsToItAndWaits) {
  done = 0.5f;  // a load progress of 0.45
  RunToTheLoad();
  const std::vector<int> shown = BarUntilTheGame(80);
  ASSERT_EQ(shown.size(), 80u);
  std::vector<int> climb{0};
  for (int percent = 1; percent <= 45; ++percent) climb.push_back(percent);
  EXPECT_EQ(std::vector<int>(shown.begin(), shown.begin() + 46), climb);
  EXPECT_TRUE(std::all_of(shown.begin() + 46, shown.end(), [](int percent) { return percent == 45; }));
  EXPECT_FLOAT_EQ(controller->filled_image->fillAmount(), 0.45f);

  done = 1.0f;
  const std::vector<int> rest = BarUntilTheGame(100);
  EXPECT_EQ(rest.back(), 102);
  EXPECT_EQ(app.engine().scenes().activeName(), "GameScene");
}

// GIVEN screens of three shapes THEN a picture designed for 720 × 1280 is stretched to fill each:
// not at 9 : 16, upward on a taller screen, sideways on a wider one.
TEST(FullScreenScaleTest, GivenScreensOfThreeShapes_ThenTheDesignScreenIsStretchedToFillThem) {
  struct Case {
    int width;
    int height;
    engine::Vector3 scale;
  };
  for (const Case& c : {Case{1080, 1920, {1.0f, 1.0f, 1.0f}}, Case{720, 1440, {1.0f, 1.125f, 1.0f}},
                        Case{960, 1280, {4.0f / 3.0f, 1.0f, 1.0f}}}) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    engine::DeviceInfo device;
    device.screenWidth = c.width;
    device.screenHeight = c.height;
    engine::HeadlessApp app(device);
    auto* stretched = app.engine().world().CreateObject("backdrop")->AddComponent<FullScreenScale>();
    app.RunFrames(1);
    const engine::Vector3 scale = stretched->transform().localScale();
    EXPECT_FLOAT_EQ(scale.x, c.scale.x);
    EXPECT_FLOAT_EQ(scale.y, c.scale.y);
    EXPECT_FLOAT_EQ(scale.z, c.scale.z);
  }
}

}  // namespace
