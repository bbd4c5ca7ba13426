// The packed suitcase: grouped for its jump into the car, then made ready for the closing taps.
#include <cmath>

#include "board/TouchArea.h"
#include "board/TouchAreaParts.h"
#include "platform/core/Engine.h"

namespace {

// Below this many degrees about x and z an object counts as standing upright.
constexpr float kUprightDegrees = 0.1f;
// Taps it takes to press the suitcase shut.
constexpr int kClosingTaps = 3;

}  // namespace

void TouchArea::GameComplete() {
  platform::Transform* root = StackRoot();
  const std::size_t count = cubeTransformList.size();
  if (root == nullptr || count < 2) return;
  const auto object = [this](std::size_t at) { return cubeTransformList[at].Get(); };
  platform::Transform* first = object(1);
  if (object(0) == nullptr || object(count - 1) == nullptr || first == nullptr) return;
  top = object(count - 1);
  top->SetParent(root, true);
  down = object(0);
  down->SetParent(root, true);
  first->SetParent(root, true);

  platform::GameObject* group = platform::Engine::Current().world().CreateObject("others", root);
  const platform::Vector3 turn = first->localEulerAngles();
  const bool upright = std::abs(touch_area_parts::SignedDegrees(turn.x)) < kUprightDegrees &&
                       std::abs(touch_area_parts::SignedDegrees(turn.z)) < kUprightDegrees;
  // An upside-down object's origin is at its top: the group starts one item lower.
  group->transform().SetLocalPosition(
      first->localPosition() - (upright ? platform::Vector3(0.0f) : platform::Vector3(0.0f, AREA_THICKNESS, 0.0f)));
  others = &group->transform();
  for (std::size_t at = 1; at + 1 < count; ++at) {
    if (platform::Transform* inside = object(at)) inside->SetParent(others.Get(), true);
  }
}

void TouchArea::AllowToPress() {
  target_touch_num = kClosingTaps;
  current_touch_num = 0;
  press_num = 0;
}
