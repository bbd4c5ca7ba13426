// A marker for an object that a per-frame step moves (a turning showcase, a spinning wheel): while
// the marker is live, the windowed backends keep drawing frames, as they do while a tween runs.
// Without it, an object turned from OnUpdate alone would stop once nothing else moved. Live
// markers are in ComponentRegistry<MovesEveryFrame>.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {

class MovesEveryFrame final : public Component {
 protected:
  void OnEnable() override { ComponentRegistry<MovesEveryFrame>::Join(*this); }
  void OnDisable() override { ComponentRegistry<MovesEveryFrame>::Leave(*this); }
};

}  // namespace engine
