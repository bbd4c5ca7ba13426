// Delayed calls of a component's operations by name.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/HeadlessApp.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Registers operations that note their name and the frame they ran in.
class Caller : public Component {
 public:
  using Component::RegisterCall;

  std::vector<std::string> ran;

  void Register(const std::string& name) {
    RegisterCall(name, [this, name] { ran.push_back(name + "@" + std::to_string(Frame())); });
  }
  void RegisterRescheduling(const std::string& name, const std::string& next) {
    RegisterCall(name, [this, name, next] {
      ran.push_back(name + "@" + std::to_string(Frame()));
      CallLater(next, 0.0f);
    });
  }

 private:
  static long Frame() { return Engine::Current().time().frameCount(); }
};

class DelayedCallsTest : public testing::Test {
 protected:
  HeadlessApp app;
  Caller* caller = app.engine().world().CreateObject("caller")->AddComponent<Caller>();
};

TEST_F(DelayedCallsTest, CallsRunInTheFrameTheirTimeComesByTimeThenBySchedulingOrder) {
  for (const char* name : {"late", "second", "first", "tied"}) caller->Register(name);
  caller->CallLater("late", 1.5f);   // 90 frames of 1/60 s
  caller->CallLater("second", 0.1f); // 6 frames
  caller->CallLater("first", 0.05f); // 3 frames
  caller->CallLater("tied", 0.1f);   // due with "second", scheduled after it
  EXPECT_TRUE(caller->IsCallPending("late"));
  app.RunSeconds(2.0);
  EXPECT_EQ(caller->ran, (std::vector<std::string>{"first@3", "second@6", "tied@6", "late@90"}));
  EXPECT_FALSE(caller->IsCallPending("late"));
}

TEST_F(DelayedCallsTest, CancelledCallNeverRuns) {
  caller->Register("ShowComplete");
  caller->Register("JudgeGuide");
  caller->CallLater("ShowComplete", 0.5f);
  caller->CallLater("ShowComplete", 0.7f);
  caller->CallLater("JudgeGuide", 0.5f);
  caller->CancelCall("ShowComplete");
  app.RunSeconds(1.0);
  EXPECT_EQ(caller->ran, (std::vector<std::string>{"JudgeGuide@30"}));
}

TEST_F(DelayedCallsTest, CallOfADestroyedComponentIsDropped) {
  caller->Register("Close");
  caller->CallLater("Close", 0.2f);
  const Ref<Caller> ref = caller;
  app.engine().world().Destroy(&caller->gameObject());
  app.RunSeconds(0.5);
  EXPECT_FALSE(ref);
  // Nothing ran, and nothing of the destroyed component is left to run.
  GameObject* other = app.engine().world().CreateObject("other");
  auto* fresh = other->AddComponent<Caller>();
  fresh->Register("Close");
  app.RunSeconds(0.5);
  EXPECT_TRUE(fresh->ran.empty());
}

TEST_F(DelayedCallsTest, CallScheduledWithNoDelayByARunningCallWaitsForTheNextFrame) {
  caller->RegisterRescheduling("HideFake", "StartLoad");
  caller->Register("StartLoad");
  caller->CallLater("HideFake", 0.0f);
  app.RunFrames(3);
  EXPECT_EQ(caller->ran, (std::vector<std::string>{"HideFake@1", "StartLoad@2"}));
}

// GIVEN a call that schedules itself again 0.03 s later, five times WHEN frames of any length run
// THEN each counts from the moment the one before was due, and runs in the frame that reaches its
// time, several in one long frame included.
TEST(DelayedCallChainTest, CallsScheduledByACallCountFromItsDueTimeWhateverTheFrameLength) {
  for (const double frame : {1.0 / 120.0, 1.0 / 60.0, 1.0 / 30.0, 1.0 / 10.0, 0.25}) {
    SCOPED_TRACE(frame);
    HeadlessApp app;
    Caller* caller = app.engine().world().CreateObject("caller")->AddComponent<Caller>();
    std::vector<double> moments;
    std::vector<long> frames;
    caller->RegisterCall("Link", [&] {
      moments.push_back(app.engine().time().moment());
      frames.push_back(app.engine().time().frameCount());
      if (moments.size() < 5) caller->CallLater("Link", 0.03f);
    });
    caller->CallLater("Link", 0.03f);
    while (app.engine().time().time() < 0.2) app.engine().RunFrame(frame);
    ASSERT_EQ(moments.size(), 5u);
    for (std::size_t k = 0; k < moments.size(); ++k) {
      const double due = 0.03 * static_cast<double>(k + 1);
      EXPECT_NEAR(moments[k], due, 1e-6) << k;
      EXPECT_EQ(frames[k], std::lround(std::ceil((due - 1e-6) / frame))) << k;
    }
  }
}

TEST_F(DelayedCallsTest, UnknownOperationIsRefusedWithALogLine) {
  caller->CallLater("Missing", 0.1f);
  EXPECT_FALSE(caller->IsCallPending("Missing"));
  EXPECT_TRUE(Log::Contains("no operation named \"Missing\""));
}

// GIVEN calls of two components WHEN the one due first is destroyed THEN the next due time is the
// other's; WHEN that one has run THEN nothing is due.
TEST_F(DelayedCallsTest, NextDueTimeSkipsCallsOfDestroyedComponents) {
  Caller* doomed = app.engine().world().CreateObject("doomed")->AddComponent<Caller>();
  doomed->Register("Close");
  caller->Register("ShowComplete");
  doomed->CallLater("Close", 0.5f);
  caller->CallLater("ShowComplete", 1.5f);
  EXPECT_EQ(app.engine().delayedCalls().nextDueTime(), std::optional<double>(0.5));
  app.engine().world().DestroyImmediate(&doomed->gameObject());
  EXPECT_EQ(app.engine().delayedCalls().nextDueTime(), std::optional<double>(1.5));
  app.RunSeconds(1.5);
  EXPECT_EQ(app.engine().delayedCalls().nextDueTime(), std::nullopt);
}

TEST(TimeTest, ScaledTimeFollowsTheScaleAndUnscaledTimeDoesNot) {
  HeadlessApp app;
  Time& time = app.engine().time();
  time.SetTimeScale(0.5f);
  app.RunFrames(60);
  EXPECT_NEAR(time.unscaledTime(), 1.0, 1e-9);
  EXPECT_NEAR(time.time(), 0.5, 1e-9);
  EXPECT_FLOAT_EQ(time.deltaTime(), 0.5f / 60.0f);
  EXPECT_FLOAT_EQ(time.unscaledDeltaTime(), 1.0f / 60.0f);
  EXPECT_EQ(time.frameCount(), 60);
}

}  // namespace
}  // namespace engine
