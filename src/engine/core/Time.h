// Frame time: how long the last frame took, scaled by the time scale and unscaled, and the total
// time since the engine started, in seconds. The application advances it once per frame.
#pragma once

namespace engine {

class Time {
 public:
  float deltaTime() const { return deltaTime_; }                  // scaled, seconds
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }  // seconds
  double time() const { return time_; }                           // scaled total, seconds
  double unscaledTime() const { return unscaledTime_; }           // seconds
  long frameCount() const { return frameCount_; }

  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }

  // Starts a new frame that took `unscaledSeconds`.
  void Advance(double unscaledSeconds);

 private:
  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  double time_ = 0.0;
  double unscaledTime_ = 0.0;
  float timeScale_ = 1.0f;
  long frameCount_ = 0;
};

}  // namespace engine
