// Pressing an interface control from the keyboard as a finger would: whether a press on its centre
// would reach it, and its click when it would. The desktop's shortcuts and the keyboard's focus
// press controls this way, so a key never reaches a control a finger could not.
#pragma once

#include "engine/ui/Button.h"

namespace screens {

// Whether a press on `control`'s centre would reach it: it is shown and interactable, and the first
// element under its centre that is not a pass-through (the tap control laid over the HUD) is the
// control or a part of it, so nothing covers it (a popup, the complete screen, a host's overlay).
bool PressReaches(engine::Button& control);

// Clicks `control` as a press and release on its centre would (its click handlers, the button
// sound first), if such a press would reach it; whether it did.
bool ClickAsAPressWould(engine::Button* control);

}  // namespace screens
