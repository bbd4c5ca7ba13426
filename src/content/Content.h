// The game's content: every asset the resource catalogue names, registered under its resource
// path, and the two text tables. The sound clips are synthesised (content/sounds) and the atlases
// painted (content/sprites); until the real models exist, templates build the named object trees
// the game expects of them showing the simple models of content/models.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Resources.h"

// Resource paths of the text tables (the game scene's `text_level` and `text_order`).
inline constexpr std::string_view kLevelTablePath = "Tables/levels";
inline constexpr std::string_view kTypeOrderTablePath = "Tables/type_order";

// One part of making the content: it registers its assets in the registry it is given.
using ContentPart = std::function<void(engine::Resources& resources)>;

// The content in parts of similar cost (the models and tables, the interface atlas, the handbook
// atlas, the sounds), to be made in this order, so that a loading bar can follow them. Like
// RegisterContent, they touch nothing but the registry they are given.
std::vector<ContentPart> ContentParts();

// Registers every asset of the game in `resources`, replacing any already there.
void RegisterContent(engine::Resources& resources);

// Why a compiled-in table cannot be read ("levels.txt: line 7: …"), or nothing when both can.
// The program checks this at start-up and stops with the message.
std::optional<std::string> FindTableProblem();
