// The frame animation on its own: which frame each rendered frame shows, looping or not, forward
// and backward, its operations, and its start.
#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/UiFixture.h"
#include "screens/SpriteFrameAnimation.h"

namespace engine {
namespace {

// An image with a frame animation of four frames at 5 frames per second, each frame a sprite of
// its own width (10, 20, 30, 40 × 10) so that the image's size tells them apart too.
struct AnimationScene : UiScene {
  std::shared_ptr<const SpriteAtlas> atlas = std::make_shared<SpriteAtlas>(
      "frames", std::vector<Sprite>{{"f0", {10, 10}}, {"f1", {20, 10}}, {"f2", {30, 10}}, {"f3", {40, 10}}});
  Image* image = ImageElement("frame", {100, 100});
  SpriteFrameAnimation* animation = [this] {
    image->gameObject().SetActive(false);  // set up before it wakes, as a scene would
    auto* made = image->gameObject().AddComponent<SpriteFrameAnimation>();
    for (const char* name : {"f0", "f1", "f2", "f3"}) made->SpriteFrames.push_back(AtlasSprite::Find(atlas, name));
    return made;
  }();

  // The frame the image shows: the index of its sprite among the frames, −1 for none.
  int Shown() const {
    for (int frame = 0; frame < 4; ++frame) {
      if (image->sprite() == animation->SpriteFrames[static_cast<std::size_t>(frame)]) {
        EXPECT_FLOAT_EQ(image->rectTransform()->sizeDelta().x, 10.0f * static_cast<float>(frame + 1));
        return frame;
      }
    }
    return -1;
  }
  // One rendered frame of `seconds`.
  void Frame(double seconds) { app.engine().RunFrame(seconds); }
};

// GIVEN 4 frames at 5 frames per second, started forward or backward, looping or not WHEN frames of
// a given length are rendered THEN the frame changes only once more than 0.2 s have gathered (the
// remainder dropped), at most once per rendered frame, wrapping round with Loop and stopping at the
// end it ran into without it.
TEST(SpriteFrameAnimationTest, GivenFourFramesAt5Fps_WhenFramesAreRendered_ThenEachShowsItsFrame) {
  struct Case {
    const char* what;
    bool loop;
    bool reverse;
    double frameSeconds;
    std::vector<int> shown;  // after each rendered frame
    bool playingAtEnd;
  };
  const Case cases[] = {
      {"looping forward, frames of 1/16 s", true, false, 0.0625,
       {0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 0, 0, 0, 0, 1}, true},
      {"looping forward, 0.2 s exactly is not enough", true, false, 0.1, {0, 0, 1, 1, 1, 2, 2, 2, 3}, true},
      {"looping forward, one change a frame however long", true, false, 1.0, {1, 2, 3, 0, 1}, true},
      {"looping backward", true, true, 1.0, {3, 2, 1, 0, 3}, true},
      {"once forward: stops on the last frame", false, false, 1.0, {1, 2, 3, 3, 3}, false},
      {"once backward from frame 0: the next step stops it there", false, true, 1.0, {0, 0}, false},
  };
  for (const Case& tested : cases) {
    SCOPED_TRACE(tested.what);
    AnimationScene scene;
    scene.animation->Loop = tested.loop;
    scene.image->gameObject().SetActive(true);
    scene.Frame(0.0);  // the start step
    scene.animation->SetSprite(0);
    tested.reverse ? scene.animation->PlayReverse() : scene.animation->Play();
    std::vector<int> shown;
    for (std::size_t frame = 0; frame < tested.shown.size(); ++frame) {
      scene.Frame(tested.frameSeconds);
      shown.push_back(scene.Shown());
      EXPECT_EQ(scene.animation->mCurFrame, shown.back());
    }
    EXPECT_EQ(shown, tested.shown);
    EXPECT_EQ(scene.animation->IsPlaying, tested.playingAtEnd);
  }
}

// GIVEN a looping animation WHEN its operations follow one another THEN each leaves the frame and
// the playing state it promises, one rendered frame of 0.25 s after another.
TEST(SpriteFrameAnimationTest, GivenALoopingAnimation_WhenOperated_ThenEachOperationHoldsToItsPromise) {
  struct Step {
    const char* operation;
    std::function<void(SpriteFrameAnimation&)> apply;
    int frames;  // rendered after the operation
    int shown;
    bool playing;
  };
  const Step steps[] = {
      {"started without AutoPlay", [](SpriteFrameAnimation& a) { a.SetSprite(0); }, 2, 0, false},
      {"Play", [](SpriteFrameAnimation& a) { a.Play(); }, 2, 2, true},
      {"Pause", [](SpriteFrameAnimation& a) { a.Pause(); }, 2, 2, false},
      {"PlayReverse", [](SpriteFrameAnimation& a) { a.PlayReverse(); }, 3, 3, true},
      {"Pause, then Resume: on backward", [](SpriteFrameAnimation& a) { a.Pause(); a.Resume(); }, 1, 2, true},
      {"Stop", [](SpriteFrameAnimation& a) { a.Stop(); }, 2, 0, false},
      {"PlayReverse, then Rewind: frame 0, forward", [](SpriteFrameAnimation& a) { a.PlayReverse(); a.Rewind(); }, 0, 0, true},
      {"one frame after Rewind", [](SpriteFrameAnimation&) {}, 1, 1, true},
  };
  AnimationScene scene;
  scene.animation->Loop = true;
  scene.image->gameObject().SetActive(true);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.operation);
    step.apply(*scene.animation);
    for (int frame = 0; frame < step.frames; ++frame) scene.Frame(0.25);
    EXPECT_EQ(scene.Shown(), step.shown);
    EXPECT_EQ(scene.animation->mCurFrame, step.shown);
    EXPECT_EQ(scene.animation->IsPlaying, step.playing);
  }
}

// GIVEN an animation first shown with AutoPlay on or off, and rewound by its owner or not in the
// step that shows its object, before it has woken WHEN it starts THEN it plays with AutoPlay or
// after a rewind (which the start leaves be), from frame 0, and otherwise stays put.
TEST(SpriteFrameAnimationTest, GivenAnAnimationFirstShown_WhenItStarts_ThenAutoPlayOrAnEarlierRewindPlaysIt) {
  struct Case {
    bool autoPlay;
    bool rewoundBeforeWaking;
    bool playing;
  };
  for (const Case& tested : {Case{false, false, false}, Case{true, false, true}, Case{false, true, true},
                             Case{true, true, true}}) {
    SCOPED_TRACE(testing::Message() << "AutoPlay " << tested.autoPlay << ", rewound " << tested.rewoundBeforeWaking);
    AnimationScene scene;
    scene.animation->AutoPlay = tested.autoPlay;
    if (tested.rewoundBeforeWaking) scene.animation->Rewind();
    EXPECT_EQ(scene.Shown(), tested.rewoundBeforeWaking ? 0 : -1);
    scene.image->gameObject().SetActive(true);
    scene.Frame(0.25);
    EXPECT_EQ(scene.animation->IsPlaying, tested.playing);
    EXPECT_EQ(scene.animation->mCurFrame, tested.playing ? 1 : 0);
  }
}

}  // namespace
}  // namespace engine
