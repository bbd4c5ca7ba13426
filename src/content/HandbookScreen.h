// The handbook's widgets on its side panel: the coin counter with its icon, the progress bar and
// its count, the scrolled area that receives the cards (the screen builds the cards itself, the
// first time it is shown), the draw button with its price and its cover, and the video button
// with "+300"; and the bindings of its drags.
#pragma once

#include <vector>

#include "content/InterfaceBuilder.h"
#include "screens/HandbookRoot.h"

// Builds the widgets of `screen` on its panel `board` (made by the side screen's builder, with
// its title and close control) and binds its controls and drags.
void LayOutHandbook(content::InterfaceBuilder& builder, HandbookRoot& screen);

// The item types that the shipped type-order table puts on the handbook's large cards, of
// `typeCount` types: their pictures are painted larger, to fill those cards.
std::vector<int> LargeCardTypes(int typeCount);
