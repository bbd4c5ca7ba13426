// Leftover time: tweens, sequences and delayed calls started from callbacks count from the moment
// the callback logically ran, so chains end on time whatever the frame length.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr double kFrameLengths[] = {1.0 / 120.0, 1.0 / 60.0, 1.0 / 30.0, 1.0 / 10.0, 0.25};  // seconds
constexpr double kTolerance = 1e-6;                                                          // seconds

// The scaled time that the running code stands for.
double Moment() { return Engine::Current().time().moment(); }

// Runs frames of `seconds` (unscaled) until the clock has reached `until`, calling `afterFrame`
// after each.
void RunFramesOf(HeadlessApp& app, double seconds, double until, const std::function<void()>& afterFrame = [] {}) {
  while (app.engine().time().time() < until - kTolerance) {
    app.engine().RunFrame(seconds);
    afterFrame();
  }
}

// The frame at whose end the scaled clock first reaches `seconds` (within the tolerance), for
// frames of `frame` seconds.
long FrameReaching(double seconds, double frame) { return std::lround(std::ceil((seconds - kTolerance) / frame)); }

using LeftoverTest = testing_support::TweenFixture;

// How the links of a chain follow one another.
enum class Linking {
  OnComplete,      // each link a tween, started from the last one's completion callback
  AppendCallback,  // each link a sequence, started from the last one's closing callback
  OneSequence,     // every link appended to one sequence, as its later steps
};

// Links of `seconds` each, moving `node` one unit further along x linearly, each noting the moment
// it ended: as the put-backs of a retry follow one another.
class Chain {
 public:
  Chain(Transform& node, Linking linking, int links, float seconds)
      : node_(node), linking_(linking), links_(links), seconds_(seconds) {}

  std::vector<double> ends;

  void Start() {
    if (linking_ != Linking::OneSequence) return StartLink(0);
    Sequence sequence = tween::NewSequence();
    for (int link = 0; link < links_; ++link) {
      sequence.Append(Move(link)).AppendCallback([this] { ends.push_back(Moment()); });
    }
  }

 private:
  Tween Move(int link) {
    return tween::LocalMove(node_, Axis::X, static_cast<float>(link + 1), seconds_).SetEase(Ease::Linear);
  }
  void Ended(int link) {
    ends.push_back(Moment());
    if (link + 1 < links_) StartLink(link + 1);
  }
  void StartLink(int link) {
    if (linking_ == Linking::OnComplete) {
      Move(link).OnComplete([this, link] { Ended(link); });
    } else {
      tween::NewSequence().Append(Move(link)).AppendCallback([this, link] { Ended(link); });
    }
  }

  Transform& node_;
  Linking linking_;
  int links_;
  float seconds_;
};

// GIVEN a chain of N links of d seconds WHEN frames of any length run (under a time scale too)
// THEN the k-th link ends at exactly k·d, the chain in the frame that reaches N·d, and at every
// frame's end the node stands where the timeline puts it: no leftover of a frame is lost.
TEST_F(LeftoverTest, GivenAChainOfLinks_ThenItEndsAtTheSumOfTheirLengthsWhateverTheFrameLength) {
  struct Case {
    Linking linking;
    const char* name;
  };
  struct Links {
    int count;
    float seconds;
  };
  const Case linkings[] = {{Linking::OnComplete, "tweens from completion callbacks"},
                           {Linking::AppendCallback, "sequences from appended callbacks"},
                           {Linking::OneSequence, "one sequence"}};
  const Links lengths[] = {{5, 0.15f}, {20, 0.03f}};  // a retry's put-backs; several links a long frame
  const float timeScales[] = {1.0f, 0.5f};
  for (const Case& c : linkings) {
    for (const Links links : lengths) {
      for (const double frame : kFrameLengths) {
        for (const float scale : timeScales) {
          SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(links.count) + " links of " +
                       std::to_string(links.seconds) + " s, frames of " + std::to_string(frame) + " s, time scale " +
                       std::to_string(scale));
          Transform& node = Make(c.name);
          const double startedAt = app.engine().time().time();
          const long startFrame = Frame();
          app.engine().time().SetTimeScale(scale);
          Chain chain(node, c.linking, links.count, links.seconds);
          chain.Start();
          const double total = links.count * static_cast<double>(links.seconds);
          long endFrame = -1;
          RunFramesOf(app, frame, startedAt + total, [&] {
            const double elapsed = app.engine().time().time() - startedAt;
            EXPECT_NEAR(node.localPosition().x, std::min(elapsed, total) / links.seconds, 1e-4) << "at " << elapsed;
            if (endFrame < 0 && chain.ends.size() == static_cast<std::size_t>(links.count)) endFrame = Frame();
          });
          ASSERT_EQ(chain.ends.size(), static_cast<std::size_t>(links.count));
          for (std::size_t k = 0; k < chain.ends.size(); ++k) {
            EXPECT_NEAR(chain.ends[k] - startedAt, static_cast<double>(k + 1) * links.seconds, kTolerance) << k;
          }
          EXPECT_EQ(endFrame - startFrame, FrameReaching(total, frame * scale));
          EXPECT_EQ(node.localPosition().x, static_cast<float>(links.count));
          world.Destroy(&node.gameObject());
          app.engine().time().SetTimeScale(1.0f);
        }
      }
    }
  }
}

// Starts a tween of 0.2 s in its first OnUpdate, noting when it ends.
class Starter : public Component {
 public:
  double endedAt = -1.0;

 protected:
  void OnUpdate() override {
    if (started_) return;
    started_ = true;
    tween::LocalMove(transform(), Axis::X, 1.0f, 0.2f).SetEase(Ease::Linear).OnComplete([this] {
      endedAt = Moment();
    });
  }

 private:
  bool started_ = false;
};

// GIVEN a tween started outside any callback (in a per-frame step, or between frames) THEN, as
// before, its time starts at the end of the frame it is made in: that frame's step places it at
// its start, and it ends d later.
TEST_F(LeftoverTest, GivenATweenStartedOutsideCallbacks_ThenItStartsAtTheFramesEnd) {
  for (const double frame : kFrameLengths) {
    SCOPED_TRACE(frame);
    const double startedAt = app.engine().time().time();
    Transform& between = Make("between frames");
    double betweenEnded = -1.0;
    tween::LocalMove(between, Axis::X, 1.0f, 0.2f).SetEase(Ease::Linear).OnComplete([&] { betweenEnded = Moment(); });
    auto* starter = Make("per-frame step").gameObject().AddComponent<Starter>();
    app.engine().RunFrame(frame);
    EXPECT_NEAR(between.localPosition().x, std::min(1.0, frame / 0.2), 1e-4);
    EXPECT_EQ(starter->transform().localPosition().x, 0.0f);  // made in this frame: at its start
    RunFramesOf(app, frame, startedAt + frame + 0.2);
    EXPECT_NEAR(betweenEnded - startedAt, 0.2, kTolerance);
    EXPECT_NEAR(starter->endedAt - startedAt, frame + 0.2, kTolerance);
    world.Destroy(&between.gameObject());
    world.Destroy(&starter->gameObject());
  }
}

// Runs operations by name for the tests: each notes the moment it ran, then does what it was given.
class Relay : public Component {
 public:
  std::vector<std::string> ran;

  void On(const std::string& name, std::function<void()> then) {
    RegisterCall(name, [this, name, then = std::move(then)] {
      ran.push_back(name + "@" + std::to_string(Moment()));
      then();
    });
  }
};

// GIVEN a tween whose completion callback schedules a delayed call, which starts a tween and
// schedules another call WHEN frames of any length run THEN each call counts from the moment the
// callback or call that scheduled it ran, and the tween it starts from there.
TEST(LeftoverFromTheStartTest, GivenDelayedCallsFromCallbacks_ThenTheyCountFromTheCallbacksMoment) {
  for (const double frame : kFrameLengths) {
    SCOPED_TRACE(frame);
    HeadlessApp fresh;  // a clock from 0, so that the moments read plainly
    Transform& node = fresh.engine().world().CreateObject("node")->transform();
    auto* relay = node.gameObject().AddComponent<Relay>();
    double secondEnded = -1.0;
    long secondEndFrame = -1;
    relay->On("Echo", [] {});
    relay->On("Start", [&] {
      tween::LocalMove(node, Axis::Y, 1.0f, 0.15f).SetEase(Ease::Linear).OnComplete([&] {
        secondEnded = Moment();
        secondEndFrame = fresh.engine().time().frameCount();
      });
      relay->CallLater("Echo", 0.02f);
    });
    tween::LocalMove(node, Axis::X, 1.0f, 0.15f).OnComplete([&] { relay->CallLater("Start", 0.1f); });
    RunFramesOf(fresh, frame, 0.4);

    // The first tween ends at 0.15, so the call is due at 0.25 and its echo at 0.27.
    EXPECT_EQ(relay->ran, (std::vector<std::string>{"Start@" + std::to_string(0.25), "Echo@" + std::to_string(0.27)}));
    EXPECT_NEAR(secondEnded, 0.4, kTolerance);
    EXPECT_EQ(secondEndFrame, FrameReaching(0.4, frame));
  }
}

// GIVEN a delayed call due partway through a frame that starts a tween THEN the tween's time runs
// from the call's moment: it first moves in the next frame's step, already that far on.
TEST_F(LeftoverTest, GivenATweenStartedByADelayedCallMidFrame_ThenItCountsFromTheCallsMoment) {
  Transform& node = Make("node");
  auto* relay = node.gameObject().AddComponent<Relay>();
  relay->On("Slide", [&] { tween::LocalMove(node, Axis::X, 1.0f, 0.4f).SetEase(Ease::Linear); });
  relay->CallLater("Slide", 0.1f);
  app.engine().RunFrame(0.25);
  EXPECT_EQ(node.localPosition().x, 0.0f);  // made after this frame's step
  app.engine().RunFrame(0.25);
  EXPECT_NEAR(node.localPosition().x, (0.5 - 0.1) / 0.4, 1e-5);
}

// GIVEN callbacks that complete a tween, or their own sequence, WHEN frames of any length run THEN
// what the completion runs counts from the moment of the callback that asked for it.
TEST(LeftoverFromTheStartTest, GivenCompletionAskedForFromACallback_ThenWhatItRunsCountsFromThatCallbacksMoment) {
  for (const double frame : kFrameLengths) {
    SCOPED_TRACE(frame);
    HeadlessApp fresh;
    Transform& node = fresh.engine().world().CreateObject("node")->transform();
    double completedTweensNext = -1.0;
    double sequencesNext = -1.0;
    // A long tween completed at 0.1 by another's callback; its own callback starts a tween of 0.1.
    Tween slow = tween::LocalMove(node, Axis::Y, 1.0f, 10.0f).OnComplete([&] {
      tween::LocalMove(node, Axis::Z, 1.0f, 0.1f).OnComplete([&] { completedTweensNext = Moment(); });
    });
    tween::LocalMove(node, Axis::X, 1.0f, 0.1f).OnComplete([&slow] { slow.Complete(); });
    // A sequence that completes itself at 0.05: its later callback runs then and starts a tween of 0.1.
    Sequence self;
    self = tween::NewSequence()
               .AppendInterval(0.05f)
               .AppendCallback([&] { self.Complete(); })
               .AppendInterval(1.0f)
               .AppendCallback([&] {
                 tween::Scale(node, Axis::X, 2.0f, 0.1f).OnComplete([&] { sequencesNext = Moment(); });
               });
    RunFramesOf(fresh, frame, 0.2);

    EXPECT_NEAR(completedTweensNext, 0.2, kTolerance);
    EXPECT_NEAR(sequencesNext, 0.15, kTolerance);
  }
}

// GIVEN a looping sequence whose every cycle starts a delayed tween from a callback WHEN frames of
// any length run THEN each cycle's callback runs at its place on the timeline and each tween ends
// its delay and length after it, several cycles within one long frame included.
TEST(LeftoverFromTheStartTest, GivenLoopsAndDelays_ThenEveryCallbackKeepsToTheTimeline) {
  for (const double frame : kFrameLengths) {
    SCOPED_TRACE(frame);
    HeadlessApp fresh;
    Transform& node = fresh.engine().world().CreateObject("node")->transform();
    std::vector<double> cycles;
    std::vector<double> ends;
    tween::NewSequence()
        .AppendInterval(0.1f)
        .AppendCallback([&] {
          cycles.push_back(Moment());
          tween::LocalMove(node, Axis::X, 1.0f, 0.03f).SetDelay(0.02f).OnComplete([&] { ends.push_back(Moment()); });
        })
        .SetLoops(4);
    RunFramesOf(fresh, frame, 0.5);

    ASSERT_EQ(cycles.size(), 4u);
    ASSERT_EQ(ends.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
      EXPECT_NEAR(cycles[k], 0.1 * static_cast<double>(k + 1), kTolerance) << k;
      EXPECT_NEAR(ends[k], 0.1 * static_cast<double>(k + 1) + 0.05, kTolerance) << k;
    }
  }
}

// GIVEN chains of links that take no time, ended or endless WHEN a frame runs THEN it ends: a
// finite chain runs through in that frame, an endless one 1000 links deep a frame with a warning.
TEST_F(LeftoverTest, GivenChainsThatTakeNoTime_ThenEveryFrameEnds) {
  Transform& node = Make("node");
  int finite = 0;
  std::function<void()> nextFinite = [&] {
    if (++finite < 10) tween::LocalMove(node, Axis::X, 1.0f, 0.0f).OnComplete(nextFinite);
  };
  tween::LocalMove(node, Axis::X, 1.0f, 0.0f).OnComplete(nextFinite);
  int endless = 0;
  std::function<void()> nextEndless = [&] {
    ++endless;
    tween::NewSequence().AppendCallback(nextEndless);
  };
  tween::NewSequence().AppendCallback(nextEndless);
  Log::Clear();
  app.RunFrames(1);
  EXPECT_EQ(finite, 10);
  EXPECT_EQ(endless, 1000);
  EXPECT_TRUE(Log::Contains("links deep in one frame"));
  app.RunFrames(1);
  EXPECT_EQ(endless, 2000);
}

}  // namespace
}  // namespace engine
