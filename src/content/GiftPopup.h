// The gift popup's widgets and its little stage: the panel with the place the gift camera draws
// into, the title, the name, the close control and the video offer; and, away from the board, the
// gift camera, the gift box with its opening and put-away clips, and the open effect, all on the
// render layer "Gift" that the gift camera alone draws.
#pragma once

#include "content/InterfaceBuilder.h"
#include "screens/GiftPopRoot.h"

// Builds the widgets of `popup` (a screen object stretched over the interface) and its stage, and
// binds its controls.
void LayOutGiftPopup(content::InterfaceBuilder& builder, GiftPopRoot& popup);
