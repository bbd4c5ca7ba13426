// The contents of the five small popups and of the ad overlay, laid into the objects the interface
// made for them: titles, pictures, words and the answer controls bound to the popups' operations.
#pragma once

namespace content {
class InterfaceBuilder;
}
class UIManager;

// Fills the popups and the overlay that `screens` holds. Their objects, backdrops, panels and
// close controls are there already.
void BuildPopupContents(content::InterfaceBuilder& builder, UIManager& screens);
