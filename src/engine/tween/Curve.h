// An animation curve: keyframes of (time, value, in-tangent, out-tangent), cubic Hermite between
// neighbouring keys and constant before the first and after the last key. Tweens eased by a curve
// take their progress from it, and keyframe clips sample their channels from it.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;   // slope (value per unit of time) arriving at the key
  float outTangent = 0.0f;  // slope leaving the key
};

class Curve {
 public:
  Curve() = default;
  // Keys in any order; they are kept sorted by time.
  explicit Curve(std::vector<Keyframe> keys);

  // Reads `[[time, value, inTangent, outTangent], ...]` or `{"keys": [...]}` of the same rows.
  // Throws std::invalid_argument naming what is wrong (shape, count, a value that is not a number).
  static Curve FromJson(const nlohmann::json& json);

  // The value at `time`; 0 for a curve without keys.
  float Evaluate(float time) const;

  const std::vector<Keyframe>& keys() const { return keys_; }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
