// The level complete screen's widgets: backdrop, title ribbon, badge with its rays, two stars, the
// word of praise, the reward with its coin icon, the claim and claimed controls with the multiplier
// on offer, continue and the celebration burst.
#pragma once

#include "content/InterfaceBuilder.h"
#include "screens/CompleteRoot.h"

// Builds the widgets of `screen` (a screen object stretched over the interface) and binds its
// controls. Top-level widgets are placed by the scene values' layout.
void LayOutCompleteScreen(content::InterfaceBuilder& builder, CompleteRoot& screen);
