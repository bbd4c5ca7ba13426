// Ray queries over the registry of live colliders.
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"

namespace engine {

namespace {

// The ray with a unit direction, or nothing for a zero direction.
std::optional<Ray> Normalised(const Ray& ray) {
  const float length = glm::length(ray.direction);
  // Written as a negated comparison so that a NaN length is turned away along with zero.
  if (!(length > 0.0f)) return std::nullopt;
  // Unit length makes hit distances world units: with direction (0,0,5), a box 10 units away is
  // hit at 10, not 2.
  return Ray{ray.origin, ray.direction / length};
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask) {
  return Raycast(Ray{origin, direction}, maxDistance, mask);
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask) {
  std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, mask);
  if (hits.empty()) return std::nullopt;
  // RaycastAll sorts by distance, so the front is the nearest hit.
  return hits.front();
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask) {
  std::vector<RaycastHit> hits;
  const std::optional<Ray> unit = Normalised(ray);
  // A zero distance is accepted; a negative or NaN one gives no hits.
  if (!unit || !(maxDistance >= 0.0f)) return hits;
  for (BoxCollider* collider : ComponentRegistry<BoxCollider>::Current().items()) {
    // The layer is tested first, which spares masked colliders the matrix inverse in Intersect.
    if (!mask.Contains(collider->gameObject().layer())) continue;
    if (const auto entry = collider->Intersect(*unit, maxDistance)) {
      hits.push_back({collider, unit->GetPoint(entry->distance), entry->normal, entry->distance});
    }
  }
  // The registry's order says nothing about distance, hence the sort. Being stable, it leaves hits
  // at equal distance in registry order, which also settles which of them Raycast returns.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

}  // namespace engine
