// The component lifecycle, destruction, weak references and singleton lookup.
#include <gtest/gtest.h>

#include "Journal.h"
#include "engine/app/HeadlessApp.h"
#include "engine/core/MonoSingleton.h"

namespace engine {
namespace {

using testing_support::IndexOf;
using testing_support::Journal;
using testing_support::Recorder;

class LifecycleTest : public testing::Test {
 protected:
  Journal journal;  // outlives the app, whose end still reaches the recorders
  HeadlessApp app;
  World& world = app.engine().world();
};

TEST_F(LifecycleTest, ComponentOnAnActiveObjectWakesAtOnceAndStartsBeforeItsFirstStep) {
  GameObject* object = world.CreateObject("object");
  auto* recorder = object->AddComponent<Recorder>(journal, "r");
  EXPECT_EQ(journal, (Journal{"r.wake", "r.enable"}));
  app.RunFrames(1);
  EXPECT_EQ(journal, (Journal{"r.wake", "r.enable", "r.start"}));
  EXPECT_EQ(recorder->updates, 1);
}

TEST_F(LifecycleTest, ComponentOnAnInactiveObjectWakesWhenTheObjectFirstBecomesActive) {
  GameObject* parent = world.CreateObject("parent");
  parent->SetActive(false);
  GameObject* child = world.CreateObject("child", &parent->transform());
  auto* recorder = child->AddComponent<Recorder>(journal, "r");
  app.RunFrames(2);
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());

  parent->SetActive(true);
  app.RunFrames(1);
  parent->SetActive(false);
  app.RunFrames(1);
  EXPECT_EQ(journal, (Journal{"r.wake", "r.enable", "r.start", "r.disable"}));
  EXPECT_EQ(recorder->updates, 1);
}

TEST_F(LifecycleTest, DisabledComponentStartsOnlyOnceEnabled) {
  GameObject* object = world.CreateObject("object");
  auto* recorder = object->AddComponent<Recorder>(journal, "r");
  recorder->SetEnabled(false);
  app.RunFrames(2);
  EXPECT_EQ(journal, (Journal{"r.wake", "r.enable", "r.disable"}));
  recorder->SetEnabled(true);
  app.RunFrames(1);
  EXPECT_EQ(journal, (Journal{"r.wake", "r.enable", "r.disable", "r.enable", "r.start"}));
  EXPECT_EQ(recorder->updates, 1);
}

// Makes a new recorded object during its own per-frame step, once.
class Spawner : public Component {
 public:
  explicit Spawner(Journal& journal) : journal_(journal) {}
  Recorder* spawned = nullptr;

 protected:
  void OnUpdate() override {
    if (spawned != nullptr) return;
    spawned = gameObject().world().CreateObject("spawned")->AddComponent<Recorder>(journal_, "s");
    journal_.push_back("spawned");
  }

 private:
  Journal& journal_;
};

TEST_F(LifecycleTest, ComponentMadeDuringAFrameStartsBeforeItsFirstStep) {
  auto* spawner = world.CreateObject("spawner")->AddComponent<Spawner>(journal);
  app.RunFrames(1);
  ASSERT_NE(spawner->spawned, nullptr);
  EXPECT_EQ(spawner->spawned->updates, 0);  // made after its turn in this frame's steps
  app.RunFrames(1);
  EXPECT_EQ(journal, (Journal{"s.wake", "s.enable", "spawned", "s.start"}));
  EXPECT_EQ(spawner->spawned->updates, 1);
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameWithTheChildren) {
  GameObject* parent = world.CreateObject("parent");
  GameObject* child = world.CreateObject("child", &parent->transform());
  child->AddComponent<Recorder>(journal, "c");
  const Ref<GameObject> parentRef = parent;
  const Ref<Transform> childTransform = &child->transform();
  const Ref<Recorder> childRecorder = child->GetComponent<Recorder>();

  world.Destroy(parent);
  EXPECT_TRUE(parentRef);  // still there until the frame ends
  app.RunFrames(1);

  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childTransform);
  EXPECT_FALSE(childRecorder);
  EXPECT_EQ(childRecorder.Get(), nullptr);
  EXPECT_EQ(journal, (Journal{"c.wake", "c.enable", "c.start", "c.disable", "c.destroy"}));
  EXPECT_TRUE(world.RootObjects().empty());
}

TEST_F(LifecycleTest, DestroyImmediateEndsAComponentAloneAndAtOnce) {
  GameObject* object = world.CreateObject("object");
  const Ref<Recorder> recorder = object->AddComponent<Recorder>(journal, "r");
  world.DestroyImmediate(recorder.Get());
  EXPECT_FALSE(recorder);
  EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(journal, (Journal{"r.wake", "r.enable", "r.disable", "r.destroy"}));
  world.DestroyImmediate(recorder.Get());  // destroying nothing again is harmless
  app.RunFrames(1);
  EXPECT_TRUE(object->IsAlive());
}

// Destroys its victim at once during its own step and then itself at the end of the frame.
class Destroyer : public Component {
 public:
  Ref<GameObject> victim;

 protected:
  void OnUpdate() override {
    gameObject().world().DestroyImmediate(victim.Get());
    gameObject().world().Destroy(&gameObject());
  }
};

TEST_F(LifecycleTest, DestroyingWhileTheFrameStepsIsSafe) {
  GameObject* victim = world.CreateObject("victim");
  auto* destroyer = world.CreateObject("destroyer")->AddComponent<Destroyer>();
  // The victim's recorder comes after the destroyer in creation order, so its step would follow.
  const Ref<Recorder> recorder = victim->AddComponent<Recorder>(journal, "v");
  destroyer->victim = victim;
  app.RunFrames(1);
  EXPECT_FALSE(recorder);
  EXPECT_TRUE(world.RootObjects().empty());
  EXPECT_EQ(IndexOf(journal, "v.start"), journal.size() - 3);  // started, then never stepped
  EXPECT_EQ(journal.back(), "v.destroy");
  app.RunFrames(1);
}

// Two scenes: "First" has two recorded objects and one kept across scenes; "Second" has one.
class SceneLifecycleTest : public LifecycleTest {
 protected:
  void SetUp() override {
    app.engine().scenes().Register({"First", 0, [this] {
      MakeRecorded("a");
      MakeRecorded("b");
      GameObject* kept = MakeRecorded("kept");
      kept->world().KeepAcrossScenes(kept);
    }});
    app.engine().scenes().Register({"Second", 1, [this] { MakeRecorded("c"); }});
  }

  GameObject* MakeRecorded(const std::string& label) {
    GameObject* object = world.CreateObject(label);
    object->AddComponent<Recorder>(journal, label);
    return object;
  }
};

TEST_F(SceneLifecycleTest, EveryComponentOfALoadedSceneWakesBeforeAnyStarts) {
  app.Start();
  app.RunFrames(1);
  const std::size_t firstStart = std::min({IndexOf(journal, "a.start"), IndexOf(journal, "b.start"),
                                           IndexOf(journal, "kept.start")});
  for (const char* wake : {"a.wake", "b.wake", "kept.wake"}) EXPECT_LT(IndexOf(journal, wake), firstStart) << wake;
  EXPECT_EQ(journal.size(), 9u);
}

TEST_F(SceneLifecycleTest, LoadingASceneReplacesItsObjectsButKeepsThoseMarkedToSurvive) {
  app.Start();
  app.RunFrames(3);
  GameObject* kept = world.RootObjects().back();
  auto* keptRecorder = kept->GetComponent<Recorder>();
  journal.clear();

  app.engine().scenes().Load("Second");
  EXPECT_EQ(app.engine().scenes().activeName(), "First");  // only at the end of the frame
  app.RunFrames(1);
  EXPECT_EQ(app.engine().scenes().activeName(), "Second");
  EXPECT_EQ(app.engine().scenes().activeBuildIndex(), 1);
  EXPECT_EQ(journal, (Journal{"a.disable", "a.destroy", "b.disable", "b.destroy", "c.wake", "c.enable"}));

  app.RunFrames(1);
  EXPECT_EQ(journal.back(), "c.start");
  EXPECT_EQ(keptRecorder->updates, 5);  // kept stepping through the load, never woken again
  ASSERT_EQ(world.RootObjects().size(), 2u);
  EXPECT_EQ(world.RootObjects()[0], kept);
}

class Board : public MonoSingleton<Board> {};

TEST_F(LifecycleTest, SingletonIsFoundAgainAfterTheSceneIsReloaded) {
  app.engine().scenes().Register({"Game", 0, [this] { world.CreateObject("board")->AddComponent<Board>(); }});
  EXPECT_EQ(Board::Instance(), nullptr);  // never made by the lookup
  app.Start();
  Board* first = Board::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Board::Instance(), first);

  app.engine().scenes().Load("Game");
  app.RunFrames(1);
  Board* second = Board::Instance();
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->IsAlive());
  EXPECT_EQ(world.FindFirst<Board>(), second);
}

TEST_F(LifecycleTest, SingletonLookupSkipsInactiveObjects) {
  GameObject* hidden = world.CreateObject("hidden");
  hidden->AddComponent<Board>();
  hidden->SetActive(false);
  GameObject* shown = world.CreateObject("shown");
  auto* board = shown->AddComponent<Board>();
  EXPECT_EQ(Board::Instance(), board);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Journals its phase each frame; the journal is a global so the service can be default-made.
testing_support::Journal serviceJournal;

class InputService final : public FrameService {
 public:
  Phase phase() const override { return Phase::Input; }
  void Step(const Time&) override { serviceJournal.push_back("input"); }
};
class AnimationService final : public FrameService {
 public:
  Phase phase() const override { return Phase::Animation; }
  void Step(const Time&) override { serviceJournal.push_back("animation"); }
};
class LateService final : public FrameService {
 public:
  Phase phase() const override { return Phase::Late; }
  void Step(const Time&) override { serviceJournal.push_back("late"); }
};
class Stepper final : public Component {
 protected:
  void OnWake() override { RegisterCall("Delayed", [] { serviceJournal.push_back("delayed"); }); }
  void OnStart() override { CallLater("Delayed", 0.0f); }
  void OnUpdate() override { serviceJournal.push_back("update"); }
};

// GIVEN services of every phase, made late phase first, and a delayed call due WHEN a frame runs
// THEN input steps before the per-frame steps, animation after them, then the delayed call, and
// the late phase last; asking again for a service gives the same one.
TEST(FrameServiceTest, PhasesStepAroundThePerFrameStepsAndTheDelayedCallsInTheirOrder) {
  serviceJournal.clear();
  HeadlessApp app;
  app.engine().world().CreateObject("stepper")->AddComponent<Stepper>();
  app.engine().Service<LateService>();
  AnimationService& animation = app.engine().Service<AnimationService>();
  app.engine().Service<InputService>();
  EXPECT_EQ(&app.engine().Service<AnimationService>(), &animation);
  app.RunFrames(1);
  EXPECT_EQ(serviceJournal, (testing_support::Journal{"input", "update", "animation", "delayed", "late"}));
}

}  // namespace
}  // namespace engine
