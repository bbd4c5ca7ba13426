// The host's answers to the game: callbacks by name with one text each, delivered on the main loop
// between frames to the bridge object "Platform".
#pragma once

#include <string_view>
#include <vector>

// The names of the host callbacks the game knows ("VideoAdsClosedCallBack", …).
std::vector<std::string_view> HostCallbackNames();
bool IsHostCallback(std::string_view name);

// Hands the host callback `name` with its `text` to the bridge (Platform::Instance()). False, and
// nothing happens, for a callback the game does not know or when no engine runs.
bool DeliverHostCallback(std::string_view name, std::string_view text);
