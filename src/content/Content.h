// The game's content: every asset the resource catalogue names, registered under its resource
// path, and the two text tables. Until the real models, sprites and sounds exist the assets are
// stand-ins: templates build the named object trees the game expects of them, showing the simple
// models of content/models; atlases know every sprite by name and native size, and clips are
// silent, of plausible lengths.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Resources.h"

// Resource paths of the text tables (the game scene's `text_level` and `text_order`).
inline constexpr std::string_view kLevelTablePath = "Tables/levels";
inline constexpr std::string_view kTypeOrderTablePath = "Tables/type_order";

// Registers every asset of the game in `resources`, replacing any already there.
void RegisterContent(platform::Resources& resources);

// Why a compiled-in table cannot be read ("levels.txt: line 7: …"), or nothing when both can.
// The program checks this at start-up and stops with the message.
std::optional<std::string> FindTableProblem();
