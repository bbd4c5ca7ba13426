// The scene values file (tuning table, room colours), compiled into the program.
#pragma once

#include <string_view>

std::string_view SceneValuesText();
