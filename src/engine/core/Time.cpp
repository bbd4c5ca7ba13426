#include "engine/core/Time.h"

namespace engine {

void Time::Advance(double unscaledSeconds) {
  // Totals are summed in double from the exact step so that long runs do not drift.
  const double unscaled = unscaledSeconds < 0.0 ? 0.0 : unscaledSeconds;
  const double scaled = unscaled * static_cast<double>(timeScale_);
  unscaledDeltaTime_ = static_cast<float>(unscaled);
  deltaTime_ = static_cast<float>(scaled);
  unscaledTime_ += unscaled;
  time_ += scaled;
  ++frameCount_;
}

}  // namespace engine
