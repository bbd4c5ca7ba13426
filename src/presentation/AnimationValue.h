// The tuning table: every duration (seconds), distance (world units), angle (degrees) and easing
// curve of the game's animations, in one scene component so the feel is tuned in the scene values
// without touching code. Animations read a value when they start, so a change takes effect with
// the next animation.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <variant>

#include "engine/core/MonoSingleton.h"
#include "engine/tween/Curve.h"

class AnimationValue final : public engine::MonoSingleton<AnimationValue> {
 public:
  float scale_delay_time = 0.0f;
  float scale_time = 0.0f;
  engine::Curve curve_scale_horizontal;
  engine::Curve curve_scale_vertical;
  float flip_time = 0.0f;
  engine::Curve curve_flip_rotation;
  float swing_time = 0.0f;
  engine::Curve curve_swing;
  float camera_time = 0.0f;
  float camera_offset_y = 0.0f;
  float camera_offset_z = 0.0f;
  float camera_rotation = 0.0f;
  engine::Curve curve_camera_down;
  engine::Curve curve_camera_translation;
  float camera_parent_delay_time = 0.35f;
  float jump_up_time = 0.0f;
  float jump_down_time = 0.0f;
  float jump_height = 0.0f;
  float jump_interval_distance = 0.03f;
  float jump_interval_time = 0.02f;
  engine::Curve curve_jump_up;
  engine::Curve curve_jump_down;
  float car_scale_time = 0.0f;
  engine::Curve curve_car_scale;
  float goods_shake_time = 0.0f;
  engine::Curve curve_googs_shake;
  float goods_shake_delay_time = 0.2f;
  float camera_next_level_distance = 6.0f;
  float camera_next_level_time1 = 0.0f;
  float camera_next_level_time2 = 0.0f;
  engine::Curve curve_camera_next_level1;
  engine::Curve curve_camera_next_level2;
  float effect_interval_time = 0.22f;
  float guide_flip_time = 0.0f;
  engine::Curve curve_guide_flip;
  float ui_pop_time = 0.0f;
  engine::Curve curve_ui_pop_in;
  engine::Curve curve_ui_pop_out;
  float ui_cover_time = 0.0f;
  engine::Curve curve_ui_cover_in;
  engine::Curve curve_ui_cover_out;
  float ui_clunk_in_time = 0.0f;
  engine::Curve curve_ui_clunk_in_scale;
  engine::Curve curve_ui_clunk_in_alpha;
  float ui_clunk_out_time = 0.0f;
  engine::Curve curve_ui_clunk_out_scale;
  engine::Curve curve_ui_clunk_out_alpha;

  // Sets the fields named in `values` (an object of field name to number or curve). Throws
  // std::invalid_argument naming the field when a name is unknown or a value of the wrong kind.
  void Apply(const nlohmann::json& values);

  // The field called `name`; monostate when there is none.
  using Field = std::variant<std::monostate, float*, engine::Curve*>;
  Field FindField(std::string_view name);
};

