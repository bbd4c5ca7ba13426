// How a tile finds its neighbours in the scene.
#include "board/TouchArea.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

namespace {

// Half a tile: from the tile's centre to the edge it shares with a neighbour.
constexpr float kNeighbourRayLength = 0.5f;

}  // namespace

bool TouchArea::TestAccessibility() {
  const engine::Vector3 origin = transform().position();
  const std::pair<engine::Vector3, engine::Ref<TouchArea>*> rays[] = {
      {transform().forward(), &upArea},
      {-transform().forward(), &downArea},
      {transform().right(), &rightArea},
      {-transform().right(), &leftArea},
  };
  bool found = false;
  for (const auto& [direction, link] : rays) {
    const std::optional<engine::RaycastHit> hit =
        engine::Physics::Raycast(origin, direction, kNeighbourRayLength, engine::LayerMask::Of(LAYER));
    if (!hit) continue;
    found = true;
    if (!*link) *link = hit->collider->gameObject().GetComponent<TouchArea>();
  }
  return found;
}
