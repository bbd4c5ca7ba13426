// The host's answers to the game: callbacks by name with one text each, delivered on the main loop
// between frames to the bridge, which routes them into the game.
#pragma once

#include <string_view>

// Routes the host callback `name` with its `text`; false for a callback the game does not know.
bool DeliverHostCallback(std::string_view name, std::string_view text);
