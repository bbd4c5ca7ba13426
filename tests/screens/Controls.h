// Pressing the interface's controls in a running game scene, as a player's tap does.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/app/HeadlessApp.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "screens/UIManager.h"

namespace board_testing {

// The active button named `name` that lies last in draw order under `node`, or nullptr.
inline const engine::RectTransform* ActiveControl(const engine::Transform& node, const std::string& name) {
  if (!node.gameObject().activeInHierarchy()) return nullptr;
  for (int child = node.childCount() - 1; child >= 0; --child) {
    if (const engine::RectTransform* found = ActiveControl(*node.GetChild(child), name)) return found;
  }
  const engine::GameObject& object = node.gameObject();
  if (object.name() != name || object.GetComponent<engine::Button>() == nullptr) return nullptr;
  return object.GetComponent<engine::RectTransform>();
}

// Presses and releases the pointer on the middle of the active control named `name` under the
// interface root, as a player's tap, and runs the frame that delivers it.
inline void Click(engine::HeadlessApp& app, const std::string& name) {
  const engine::RectTransform* control = ActiveControl(UIManager::Instance()->transform(), name);
  ASSERT_NE(control, nullptr) << "no active control named " << name;
  const engine::Vector2 middle = control->WorldRect().center();
  engine::Input::Current().PointerDown(middle.x, middle.y);
  engine::Input::Current().PointerUp(middle.x, middle.y);
  app.RunFrames(1);
}

}  // namespace board_testing
