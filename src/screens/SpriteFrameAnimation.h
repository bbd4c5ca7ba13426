// Plays a list of sprites on the image of its object at a fixed frame rate, forward or backward,
// once or looping. A frame changes at most once per rendered frame, once more than 1 / FPS seconds
// (scaled time) have passed since the last change; the remainder is dropped.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class SpriteFrameAnimation final : public engine::Component {
 public:
  int FrameCount() const { return static_cast<int>(SpriteFrames.size()); }

  // Shows frame `idx` on the image at the sprite's native size; nothing for an index outside the
  // frames (so stopping or rewinding an empty animation is harmless).
  void SetSprite(int idx);
  void Play();         // plays forward from the frame shown
  void PlayReverse();  // plays backward from the frame shown
  void Pause();
  void Resume();       // plays on in the direction it had
  void Stop();         // back to frame 0, not playing
  void Rewind();       // back to frame 0, playing forward

  engine::Ref<engine::Image> ImageSource;     // the image on this object
  int mCurFrame = 0;                              // index of the frame shown
  float mDelta = 0.0f;                            // seconds since the last frame change
  float FPS = 5.0f;                               // frames per second
  std::vector<engine::AtlasSprite> SpriteFrames;
  bool IsPlaying = false;                         // frames advance only while true
  bool Foward = true;                             // true forward, false backward
  bool AutoPlay = false;                          // starts playing forward when the component starts
  bool Loop = false;                              // wraps around at the ends instead of stopping

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  // The image, taken now if an operation comes before the component has woken.
  engine::Image* Source();
  // One of the operations ran before the start step, which then leaves the playing state as that
  // operation set it: an owner that plays the animation as it is first shown keeps it playing.
  void Commanded() { commanded_ = true; }

  bool commanded_ = false;
};
