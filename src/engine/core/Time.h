// Frame time: how long the last frame took, scaled by the time scale and unscaled, and the total
// time since the engine started, in seconds. The application advances it once per frame. Within a
// frame, code that stands for an earlier moment of it (a tween's callback when the tween ended
// partway through the frame, a delayed call due partway through it) runs inside a Time::Moment, so
// that what it starts counts from that moment rather than from the frame's end.
#pragma once

namespace engine {

class Time {
 public:
  float deltaTime() const { return deltaTime_; }                  // scaled, seconds
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }  // seconds
  double time() const { return time_; }                           // scaled total at the frame's end, seconds
  double unscaledTime() const { return unscaledTime_; }           // seconds
  long frameCount() const { return frameCount_; }

  // Scaled seconds from the moment the running code stands for to the frame's end; 0 outside a
  // Moment (per-frame steps, input handlers, between frames).
  double leftover() const { return leftover_; }
  // The scaled time of that moment: time() less the leftover. Delayed calls and tweens started now
  // count from it.
  double moment() const { return time_ - leftover_; }

  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }

  // Starts a new frame that took `unscaledSeconds`.
  void Advance(double unscaledSeconds);

  // While it lives, the running code stands for the moment `leftoverSeconds` (scaled, 0 or more)
  // before the frame's end. Moments nest: the one before comes back when it ends.
  class Moment {
   public:
    Moment(Time& time, double leftoverSeconds) : time_(time), outer_(time.leftover_) {
      time.leftover_ = leftoverSeconds > 0.0 ? leftoverSeconds : 0.0;
    }
    ~Moment() { time_.leftover_ = outer_; }
    Moment(const Moment&) = delete;
    Moment& operator=(const Moment&) = delete;

   private:
    Time& time_;
    double outer_;
  };

 private:
  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  double time_ = 0.0;
  double unscaledTime_ = 0.0;
  double leftover_ = 0.0;
  float timeScale_ = 1.0f;
  long frameCount_ = 0;
};

}  // namespace engine
