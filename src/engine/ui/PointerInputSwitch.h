// A screen's own pointer-input switch: while this component is disabled (SetEnabled(false)), no
// graphic on its object or below it takes pointer input; they are still drawn. Screens turn it off
// while they animate in, so that their controls do not answer yet.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class PointerInputSwitch final : public Component {};

}  // namespace engine
