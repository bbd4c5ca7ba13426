// A box that ray queries can hit: centre and size in its object's local space, following the
// object's transform, so a rotated or scaled object carries an oriented (or sheared) box in the
// world. It counts while it is enabled and its object is active in the hierarchy; it is then in the
// engine's registry of colliders (ComponentRegistry<BoxCollider>), which ray queries read.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"

namespace engine {

class BoxCollider final : public Component {
 public:
  explicit BoxCollider(Vector3 center = Vector3(0.0f), Vector3 size = Vector3(1.0f)) : center_(center), size_(size) {}

  Vector3 center() const { return center_; }  // local units
  void SetCenter(Vector3 center) { center_ = center; }
  Vector3 size() const { return size_; }  // local units; the sign of an axis does not matter
  void SetSize(Vector3 size) { size_ = size; }

  // Where a ray enters the box.
  struct Entry {
    float distance;  // along the ray, world units
    Vector3 normal;  // unit normal of the face entered, in the world
  };
  // Where `ray` (unit direction) enters the box within `maxDistance` world units, allowing
  // Physics::kLengthTolerance beyond it. A box that holds the ray's origin, inside or on its
  // surface, is not entered. A box squashed flat by a scale of 0 is never entered.
  std::optional<Entry> Intersect(const Ray& ray, float maxDistance) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vector3 center_;
  Vector3 size_;
};

}  // namespace engine
