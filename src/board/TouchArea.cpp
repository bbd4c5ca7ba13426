// A tile's creation and start-up.
#include "board/TouchArea.h"

// Makes the delayed call "ShowComplete" reachable by name.
TouchArea::TouchArea() { RegisterCall("ShowComplete", [this] { ShowComplete(); }); }

void TouchArea::Init(int x, int y, bool isSuitcase) {
  index = {static_cast<float>(x), static_cast<float>(y)};
  is_suitcase = isSuitcase;
}

// The fallback serves calls made before OnStart has stored the root.
engine::Transform* TouchArea::StackRoot() const {
  if (engine::Transform* root = parentTransform.Get()) return root;
  return transform().childCount() > 0 ? transform().GetChild(0) : nullptr;
}

void TouchArea::OnStart() {
  if (!parentTransform) parentTransform = StackRoot();
  arrivalList.clear();
  cubeTransformList.clear();
  if (engine::Transform* stackRoot = parentTransform.Get(); stackRoot != nullptr && stackRoot->childCount() > 0) {
    // Level setup hangs the item or box here before the tile starts.
    cubeTransformList.emplace_back(stackRoot->GetChild(0));
  }
  cubeCount = 1;
  // The stack's starting height: 0.18 on a suitcase tile, 0.3 on an item tile.
  thickness = is_suitcase ? SUITCASE_INSIDE_THICKNESS : AREA_THICKNESS;
  target_touch_num = 0;
  current_touch_num = 0;
  press_num = 0;
}
