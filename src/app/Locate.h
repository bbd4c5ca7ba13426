// Where the driver's input lands on the screen, in pixels from the bottom-left: where a tile is
// touched (board/Reach.h: the centre of the largest square of presses that act on it, for a swipe
// toward a direction or as the nearest tile under the finger), or the centre of an interface
// control. The driver's `swipe`, `click` and `locate` use it, and so does the page's
// `flipcaseLocate` for tests that touch the real page.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "rules/Direction.h"

namespace flipcase {

// Where the tile at `row`, `column` of the running level is touched, for a swipe toward
// `direction` or, without one, as the nearest tile under the finger. Throws ScriptError, its
// message beginning with `command`, when the level has no such tile or no press acts on it.
engine::Vector2 LocateTile(const std::string& command, int row, int column, std::optional<Direction> direction);
// The direction a driver's word names ("right", "left", "up", "down"); ScriptError for another.
Direction ParseDirection(const std::string& command, const std::string& word);
// The centre of the topmost active control (a button) named `name`. Throws ScriptError when none
// is shown.
engine::Vector2 LocateControl(engine::Engine& engine, const std::string& command, const std::string& name);
// What `locate` takes: "ROW COL [DIR]" or "NAME", as the words after the command.
engine::Vector2 Locate(engine::Engine& engine, const std::string& command, const std::vector<std::string>& words);

}  // namespace flipcase
