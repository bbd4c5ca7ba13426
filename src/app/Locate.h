// Where the driver's input lands on the screen, in pixels from the bottom-left: the top of a
// tile's stack, or the centre of an interface control. The driver's `swipe`, `click` and `locate`
// use it, and so does the page's `flipcaseLocate` for tests that touch the real page.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace flipcase {

// The top of the stack on the tile at `row`, `column` of the running level. Throws ScriptError,
// its message beginning with `command`, when the level has no such tile.
engine::Vector2 LocateTile(const std::string& command, int row, int column);
// The centre of the topmost active control (a button) named `name`. Throws ScriptError when none
// is shown.
engine::Vector2 LocateControl(engine::Engine& engine, const std::string& command, const std::string& name);
// What `locate` takes: "ROW COL" or "NAME", as the words after the command.
engine::Vector2 Locate(engine::Engine& engine, const std::string& command, const std::vector<std::string>& words);

}  // namespace flipcase
