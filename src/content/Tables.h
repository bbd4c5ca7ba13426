// The game's two text tables, compiled into the program from src/content/tables/.
#pragma once

#include <string_view>

// levels.txt: the level table.
std::string_view LevelTableText();
// type_order.txt: the type-order table.
std::string_view TypeOrderTableText();
