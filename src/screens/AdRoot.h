// The overlay shown behind an interstitial advertisement, activated by the board right before it
// asks the host for one. So far it only marks the overlay; its fade and timed closing come with
// the small popups.
#pragma once

#include "platform/core/Component.h"

class AdRoot final : public platform::Component {};
