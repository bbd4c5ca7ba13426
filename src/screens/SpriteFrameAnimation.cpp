// The frame animation's operations and its per-frame step.
#include "screens/SpriteFrameAnimation.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

// Looks the image up once and keeps it; an ImageSource already set is left alone. The result is
// null when the object has no image, and SetSprite then does nothing.
engine::Image* SpriteFrameAnimation::Source() {
  if (!ImageSource) ImageSource = gameObject().GetComponent<engine::Image>();
  return ImageSource.Get();
}

void SpriteFrameAnimation::OnWake() { Source(); }

void SpriteFrameAnimation::OnStart() {
  // A play state commanded before the start wins over AutoPlay.
  if (commanded_) return;
  IsPlaying = AutoPlay;
  if (AutoPlay) Foward = true;
}

// Shows a frame without moving mCurFrame, which callers set themselves. An index out of range is
// ignored.
void SpriteFrameAnimation::SetSprite(int idx) {
  if (idx < 0 || idx >= FrameCount()) return;
  engine::Image* image = Source();
  if (image == nullptr) return;
  image->SetSprite(SpriteFrames[static_cast<std::size_t>(idx)]);
  image->SetNativeSize();
}

void SpriteFrameAnimation::Play() {
  Commanded();
  IsPlaying = true;
  Foward = true;
}

// Goes on from the current frame. From frame 0 the next step wraps to the last frame with Loop,
// and stops the animation without it.
void SpriteFrameAnimation::PlayReverse() {
  Commanded();
  IsPlaying = true;
  Foward = false;
}

void SpriteFrameAnimation::Pause() {
  Commanded();
  IsPlaying = false;
}

// Keeps both frame and direction, unlike Play, which turns forward.
void SpriteFrameAnimation::Resume() {
  Commanded();
  IsPlaying = true;
}

void SpriteFrameAnimation::Stop() {
  Commanded();
  mCurFrame = 0;
  SetSprite(0);
  IsPlaying = false;
}

void SpriteFrameAnimation::Rewind() {
  Commanded();
  mCurFrame = 0;
  SetSprite(0);
  IsPlaying = true;
  Foward = true;
}

void SpriteFrameAnimation::OnUpdate() {
  if (!IsPlaying || FrameCount() == 0) return;
  mDelta += engine::Engine::Current().time().deltaTime();
  // At 10 FPS with updates of 0.04 s, the sum passes 0.1 at the third update, which steps one
  // frame. The excess is dropped, so an update never steps more than one.
  if (mDelta <= 1.0f / FPS) return;
  mDelta = 0.0f;
  mCurFrame += Foward ? 1 : -1;
  if (mCurFrame >= FrameCount()) {
    if (Loop) {
      mCurFrame = 0;
      SetSprite(0);
    } else {
      // The index returns to the last valid frame, so that a later PlayReverse starts from there.
      mCurFrame = FrameCount() - 1;
      IsPlaying = false;
    }
  } else if (mCurFrame < 0) {
    if (Loop) {
      mCurFrame = FrameCount() - 1;
      SetSprite(mCurFrame);
    } else {
      mCurFrame = 0;
      IsPlaying = false;
    }
  } else {
    SetSprite(mCurFrame);
  }
}
