// The settings screen's rows and drag: the sound, the vibration and the motion switch, each a row
// with its icon, its name and the switch with the overlay that fades a change in; and the panel's
// drag bound to the screen's drag operations.
#pragma once

#include "content/InterfaceBuilder.h"
#include "screens/SettingsRoot.h"

// Fills the panel of `screen` (a side screen whose backdrop, panel, title and close control are
// there already) and binds its controls and drag.
void LayOutSettingsScreen(content::InterfaceBuilder& builder, SettingsRoot& screen);
