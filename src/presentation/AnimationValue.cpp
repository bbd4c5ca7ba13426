// Setting the tuning table from the scene values.
#include "presentation/AnimationValue.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace {

// Ties a name in the scene values to a member. The pointer to member belongs to no particular
// object, so one constant table serves any instance.
template <class Member>
struct Named {
  std::string_view name;
  Member AnimationValue::*member;
};

// A float field can be set by name only if it has a row here. The text and the member are
// separate, so renaming the member leaves the name expected in the scene values as it was.
constexpr Named<float> kFloats[] = {
    {"scale_delay_time", &AnimationValue::scale_delay_time},
    {"scale_time", &AnimationValue::scale_time},
    {"flip_time", &AnimationValue::flip_time},
    {"swing_time", &AnimationValue::swing_time},
    {"camera_time", &AnimationValue::camera_time},
    {"camera_offset_y", &AnimationValue::camera_offset_y},
    {"camera_offset_z", &AnimationValue::camera_offset_z},
    {"camera_rotation", &AnimationValue::camera_rotation},
    {"camera_parent_delay_time", &AnimationValue::camera_parent_delay_time},
    {"jump_up_time", &AnimationValue::jump_up_time},
    {"jump_down_time", &AnimationValue::jump_down_time},
    {"jump_height", &AnimationValue::jump_height},
    {"jump_interval_distance", &AnimationValue::jump_interval_distance},
    {"jump_interval_time", &AnimationValue::jump_interval_time},
    {"car_scale_time", &AnimationValue::car_scale_time},
    {"goods_shake_time", &AnimationValue::goods_shake_time},
    {"goods_shake_delay_time", &AnimationValue::goods_shake_delay_time},
    {"camera_next_level_distance", &AnimationValue::camera_next_level_distance},
    {"camera_next_level_time1", &AnimationValue::camera_next_level_time1},
    {"camera_next_level_time2", &AnimationValue::camera_next_level_time2},
    {"effect_interval_time", &AnimationValue::effect_interval_time},
    {"guide_flip_time", &AnimationValue::guide_flip_time},
    {"ui_pop_time", &AnimationValue::ui_pop_time},
    {"ui_cover_time", &AnimationValue::ui_cover_time},
    {"ui_clunk_in_time", &AnimationValue::ui_clunk_in_time},
    {"ui_clunk_out_time", &AnimationValue::ui_clunk_out_time},
};

// Curves need a table of their own because a pointer to member carries the member's type. A name
// should stand in one table only: FindField searches the floats first and stops at the first
// match.
constexpr Named<engine::Curve> kCurves[] = {
    {"curve_scale_horizontal", &AnimationValue::curve_scale_horizontal},
    {"curve_scale_vertical", &AnimationValue::curve_scale_vertical},
    {"curve_flip_rotation", &AnimationValue::curve_flip_rotation},
    {"curve_swing", &AnimationValue::curve_swing},
    {"curve_camera_down", &AnimationValue::curve_camera_down},
    {"curve_camera_translation", &AnimationValue::curve_camera_translation},
    {"curve_jump_up", &AnimationValue::curve_jump_up},
    {"curve_jump_down", &AnimationValue::curve_jump_down},
    {"curve_car_scale", &AnimationValue::curve_car_scale},
    {"curve_googs_shake", &AnimationValue::curve_googs_shake},
    {"curve_camera_next_level1", &AnimationValue::curve_camera_next_level1},
    {"curve_camera_next_level2", &AnimationValue::curve_camera_next_level2},
    {"curve_guide_flip", &AnimationValue::curve_guide_flip},
    {"curve_ui_pop_in", &AnimationValue::curve_ui_pop_in},
    {"curve_ui_pop_out", &AnimationValue::curve_ui_pop_out},
    {"curve_ui_cover_in", &AnimationValue::curve_ui_cover_in},
    {"curve_ui_cover_out", &AnimationValue::curve_ui_cover_out},
    {"curve_ui_clunk_in_scale", &AnimationValue::curve_ui_clunk_in_scale},
    {"curve_ui_clunk_in_alpha", &AnimationValue::curve_ui_clunk_in_alpha},
    {"curve_ui_clunk_out_scale", &AnimationValue::curve_ui_clunk_out_scale},
    {"curve_ui_clunk_out_alpha", &AnimationValue::curve_ui_clunk_out_alpha},
};

}  // namespace

// Compares whole names, case included, and returns a pointer into this component, so the result
// must not outlive it. The kind of pointer in the variant tells the caller which kind of value the
// field takes.
AnimationValue::Field AnimationValue::FindField(std::string_view name) {
  for (const auto& [fieldName, member] : kFloats) {
    if (fieldName == name) return &(this->*member);
  }
  for (const auto& [fieldName, member] : kCurves) {
    if (fieldName == name) return &(this->*member);
  }
  return std::monostate{};
}

// Entries are applied one at a time and nothing is rolled back: with flip_time 0.3 and a string
// for swing_time, flip_time is already 0.3 when the exception leaves. Fields not named keep their
// values, and an empty object changes nothing.
void AnimationValue::Apply(const nlohmann::json& values) {
  if (!values.is_object()) throw std::invalid_argument("tuning values: expected an object of field names");
  for (const auto& [name, value] : values.items()) {
    const Field field = FindField(name);
    // The variant itself holds a pointer, so get_if yields a pointer to that pointer, and two
    // dereferences reach the field.
    if (float* const* number = std::get_if<float*>(&field)) {
      // Whole numbers pass as well as fractions. Without this check a boolean would convert
      // silently, and a string would raise the JSON library's own exception type.
      if (!value.is_number()) throw std::invalid_argument("tuning value " + name + ": expected a number");
      **number = value.get<float>();
    } else if (engine::Curve* const* curve = std::get_if<engine::Curve*>(&field)) {
      // The parser sees only the value, so the field's name is added here. When parsing throws,
      // the assignment has not happened and the curve keeps its former keys.
      try {
        **curve = engine::Curve::FromJson(value);
      } catch (const std::invalid_argument& error) {
        throw std::invalid_argument("tuning value " + name + ": " + error.what());
      }
    } else {
      throw std::invalid_argument("tuning values: no field called \"" + name + "\"");
    }
  }
}

