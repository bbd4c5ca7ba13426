// Sampling and reading curves.
#include "engine/tween/Curve.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace engine {

// Keeps keyframes in time order and blends between them. The constructor sorts once, and Evaluate
// relies on that order for its end checks and its binary search. FromJson checks each row, then
// builds through the same constructor, so its rows may come in any order too. Keys that share a
// time keep the order they were given in.
Curve::Curve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // Finds the first key strictly later than `time`. The two end checks above rule out both ends of
  // the list, so `next - 1` and `next` both exist.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Keyframe& key) { return t < key.time; });
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  const float span = b.time - a.time;
  if (span <= 0.0f) return b.value;
  const float t = (time - a.time) / span;
  const float t2 = t * t;
  const float t3 = t2 * t;
  // Hermite basis; the tangents are slopes per unit of time, so they scale by the span.
  const float h00 = 2.0f * t3 - 3.0f * t2 + 1.0f;
  const float h10 = t3 - 2.0f * t2 + t;
  const float h01 = -2.0f * t3 + 3.0f * t2;
  const float h11 = t3 - t2;
  // With flat keys (0, 0) and (2, 10), time 0.5 gives t = 0.25 and h01 = 0.15625, so the value is
  // 1.5625.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

Curve Curve::FromJson(const nlohmann::json& json) {
  const nlohmann::json& rows = json.is_object() && json.contains("keys") ? json.at("keys") : json;
  if (!rows.is_array()) throw std::invalid_argument("a curve is a list of [time, value, inTangent, outTangent] keys");
  std::vector<Keyframe> keys;
  for (std::size_t index = 0; index < rows.size(); ++index) {
    const nlohmann::json& row = rows[index];
    const std::string where = "key " + std::to_string(index);
    if (!row.is_array() || (row.size() != 2 && row.size() != 4)) {
      throw std::invalid_argument(where + ": expected [time, value] or [time, value, inTangent, outTangent]");
    }
    // A two-number row leaves both tangents at 0, so the curve is flat at that key.
    float numbers[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    for (std::size_t field = 0; field < row.size(); ++field) {
      if (!row[field].is_number()) throw std::invalid_argument(where + ": field " + std::to_string(field) + " is not a number");
      numbers[field] = row[field].get<float>();
    }
    keys.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
  }
  return Curve(std::move(keys));
}

}  // namespace engine
