/*
 * Turns the words of a script command into one point on the screen. Locate chooses by word count:
 * one word is looked up as a control in the scene tree, while two or three are read as a tile with
 * an optional swipe direction and answered from the running board. The lookups read the state at
 * the moment of the call and keep nothing, so a point holds only until the board or interface
 * changes. Failures found here are thrown as ScriptErrors that begin with the command.
 */
#include "Locate.h"

#include <algorithm>
#include <vector>

#include "Script.h"
#include "board/GameManager.h"
#include "board/Reach.h"
#include "engine/media/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace flipcase {

namespace {

// The topmost active control (a button) named `name`: the last one in draw order.
const engine::RectTransform* FindControl(engine::World& world, const std::string& name) {
  // A depth-first walk with its own stack. Roots are reversed and children pushed last to first,
  // so nodes come off parents first and in sibling order: root A with children a and b, then root
  // B, gives A, a, b, B. A later match replaces an earlier one.
  const engine::RectTransform* found = nullptr;
  std::vector<const engine::Transform*> open;
  for (const engine::GameObject* root : world.RootObjects()) open.push_back(&root->transform());
  std::reverse(open.begin(), open.end());
  while (!open.empty()) {
    const engine::Transform* node = open.back();
    open.pop_back();
    const engine::GameObject& object = node->gameObject();
    // Skipping before the children are pushed drops the whole subtree, which is inactive along
    // with its parent.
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

Direction ParseDirection(const std::string& command, const std::string& word) {
  for (const Direction direction : kDirections) {
    std::string name = DirectionName(direction);
    // Lower-cases the first letter ('R' - 'A' + 'a' is 'r'), so "right" matches and "Right" does
    // not.
    name[0] = static_cast<char>(name[0] - 'A' + 'a');
    if (word == name) return direction;
  }
  throw ScriptError(command + ": DIR must be right, left, up or down, not \"" + word + "\"");
}

engine::Vector2 LocateTile(const std::string& command, int row, int column, std::optional<Direction> direction) {
  const GameManager* board = GameManager::Instance();
  if (board == nullptr) throw ScriptError(command + ": the game scene has no board");
  const std::string where = "row " + std::to_string(row) + ", column " + std::to_string(column);
  const bool onBoard = row >= 0 && row < BoardState::kRows && column >= 0 && column < BoardState::kColumns;
  // CellIndex is asked only about cells on the grid. A position off the board and a cell without a
  // tile end in the same error.
  const TouchArea* tile = onBoard ? board->TileAt(BoardState::CellIndex(row, column)) : nullptr;
  if (tile == nullptr) throw ScriptError(command + ": the level has no tile at " + where);
  if (engine::Camera::Main() == nullptr) throw ScriptError(command + ": the scene has no main camera");
  const std::optional<TouchRegion> region = TouchRegionOf(*board, *tile, direction);
  if (!region) {
    throw ScriptError(command + ": no press on the screen acts on the tile at " + where +
                      (direction ? std::string(" swiped ") + DirectionName(*direction) : std::string()) +
                      " (other stacks or controls cover it)");
  }
  return region->centre;
}

engine::Vector2 Locate(engine::Engine& engine, const std::string& command, const std::vector<std::string>& words) {
  if (words.size() == 2 || words.size() == 3) {
    // Parsed before the numbers, so a bad DIR is reported ahead of a bad ROW or COL.
    const std::optional<Direction> direction =
        words.size() == 3 ? std::optional<Direction>(ParseDirection(command, words[2])) : std::nullopt;
    return LocateTile(command, ParseInt(command, "ROW", words[0]), ParseInt(command, "COL", words[1]), direction);
  }
  if (words.size() == 1) return LocateControl(engine, command, words[0]);
  throw ScriptError(command + ": expected \"" + command + " ROW COL [DIR]\" or \"" + command + " NAME\"");
}

}  // namespace flipcase
