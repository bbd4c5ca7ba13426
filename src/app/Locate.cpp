#include "Locate.h"

#include <algorithm>
#include <vector>

#include "Script.h"
#include "board/GameManager.h"
#include "engine/media/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace flipcase {

namespace {

// The topmost active control (a button) named `name`: the last one in draw order.
const engine::RectTransform* FindControl(engine::World& world, const std::string& name) {
  const engine::RectTransform* found = nullptr;
  std::vector<const engine::Transform*> open;
  for (const engine::GameObject* root : world.RootObjects()) open.push_back(&root->transform());
  std::reverse(open.begin(), open.end());
  while (!open.empty()) {
    const engine::Transform* node = open.back();
    open.pop_back();
    const engine::GameObject& object = node->gameObject();
    if (!object.activeInHierarchy()) continue;
    const auto* rect = object.GetComponent<engine::RectTransform>();
    if (object.name() == name && rect != nullptr && object.GetComponent<engine::Button>() != nullptr) found = rect;
    for (int child = node->childCount() - 1; child >= 0; --child) open.push_back(node->GetChild(child));
  }
  return found;
}

}  // namespace

engine::Vector2 LocateControl(engine::Engine& engine, const std::string& command, const std::string& name) {
  const engine::RectTransform* control = FindControl(engine.world(), name);
  if (control == nullptr) throw ScriptError(command + ": no active interface control is named \"" + name + "\"");
  return control->WorldRect().center();
}

engine::Vector2 LocateTile(const std::string& command, int row, int column) {
  const GameManager* board = GameManager::Instance();
  if (board == nullptr) throw ScriptError(command + ": the game scene has no board");
  const TouchArea* tile = nullptr;
  for (const engine::Ref<TouchArea>& candidate : board->level().touchAreaList) {
    if (candidate && candidate->Index() == GameManager::Cell(static_cast<float>(row), static_cast<float>(column))) {
      tile = candidate.Get();
    }
  }
  if (tile == nullptr) {
    throw ScriptError(command + ": the level has no tile at row " + std::to_string(row) + ", column " +
                      std::to_string(column));
  }
  const engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) throw ScriptError(command + ": the scene has no main camera");
  const engine::Vector3 top = tile->transform().position() + engine::Vector3(0.0f, tile->Thickness(), 0.0f);
  return engine::Vector2(camera->WorldToScreenPoint(top));
}

engine::Vector2 Locate(engine::Engine& engine, const std::string& command, const std::vector<std::string>& words) {
  if (words.size() == 2) {
    return LocateTile(command, ParseInt(command, "ROW", words[0]), ParseInt(command, "COL", words[1]));
  }
  if (words.size() == 1) return LocateControl(engine, command, words[0]);
  throw ScriptError(command + ": expected \"" + command + " ROW COL\" or \"" + command + " NAME\"");
}

}  // namespace flipcase
