// Background scene loads: progress, activation held back, and the switch of scenes.
#include <gtest/gtest.h>

#include "engine/app/HeadlessApp.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

class BackgroundLoadTest : public testing::Test {
 protected:
  void SetUp() override {
    scenes.Register({"Loading", 0, [this] { world.CreateObject("loading screen"); }});
    scenes.Register({"GameScene", 1, [this] { world.CreateObject("board"); },
                     PrepareInSteps({[this] { ++prepared; }, [this] { ++prepared; }, [this] { ++prepared; }})});
    app.Start();
  }

  std::string RootName() const { return world.RootObjects().at(0)->name(); }

  HeadlessApp app;
  World& world = app.engine().world();
  Scenes& scenes = app.engine().scenes();
  int prepared = 0;
};

TEST_F(BackgroundLoadTest, ProgressRisesToNinetyPercentAndWaitsForActivation) {
  const std::shared_ptr<SceneLoad> load = scenes.LoadInBackground(1);
  ASSERT_NE(load, nullptr);
  load->SetAllowActivation(false);
  EXPECT_FLOAT_EQ(load->progress(), 0.0f);

  std::vector<float> progress;
  for (int frame = 0; frame < 5; ++frame) {
    app.RunFrames(1);
    progress.push_back(load->progress());
  }
  // One preparation step per frame, then held at 0.9 with the old scene still in place.
  const std::vector<float> expected{0.3f, 0.6f, 0.9f, 0.9f, 0.9f};
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(progress[i], expected[i]) << "frame " << i;
  EXPECT_EQ(prepared, 3);
  EXPECT_FALSE(load->isDone());
  EXPECT_EQ(scenes.activeName(), "Loading");
  EXPECT_EQ(RootName(), "loading screen");

  load->SetAllowActivation(true);
  app.RunFrames(1);
  EXPECT_TRUE(load->isDone());
  EXPECT_FLOAT_EQ(load->progress(), 1.0f);
  EXPECT_EQ(scenes.activeName(), "GameScene");
  ASSERT_EQ(world.RootObjects().size(), 1u);
  EXPECT_EQ(RootName(), "board");
}

TEST_F(BackgroundLoadTest, LoadAllowedFromTheStartSwitchesOnceItIsPrepared) {
  const std::shared_ptr<SceneLoad> load = scenes.LoadInBackground("GameScene");
  app.RunFrames(2);
  EXPECT_EQ(scenes.activeName(), "Loading");
  app.RunFrames(1);
  EXPECT_TRUE(load->isDone());
  EXPECT_EQ(RootName(), "board");
}

// GIVEN a preparation that reports work done elsewhere (a content thread) WHEN it stands still at
// half THEN the load's progress stays at 0.45 and the scene waits, however long; once it reports
// all done THEN the scene comes at the end of that frame.
TEST_F(BackgroundLoadTest, GivenWorkDoneElsewhere_ThenProgressFollowsItsFractionUntilItIsAllDone) {
  float done = 0.0f;
  scenes.Register({"Elsewhere", 2, [this] { world.CreateObject("made elsewhere"); }, [&done] { return done; }});
  const std::shared_ptr<SceneLoad> load = scenes.LoadInBackground(2);
  done = 0.5f;
  for (int frame = 0; frame < 4; ++frame) {
    app.RunFrames(1);
    EXPECT_FLOAT_EQ(load->progress(), 0.45f);
  }
  EXPECT_EQ(scenes.activeName(), "Loading");
  done = 1.0f;
  app.RunFrames(1);
  EXPECT_TRUE(load->isDone());
  EXPECT_EQ(RootName(), "made elsewhere");
}

TEST_F(BackgroundLoadTest, UnknownSceneIsRefusedWithALogLine) {
  EXPECT_EQ(scenes.LoadInBackground(7), nullptr);
  scenes.Load("Nowhere");
  app.RunFrames(1);
  EXPECT_EQ(scenes.activeName(), "Loading");
  EXPECT_TRUE(Log::Contains("no scene named \"Nowhere\""));
  EXPECT_TRUE(Log::Contains("no scene has build index 7"));
}

}  // namespace
}  // namespace engine
