// Builds low-poly, flat-shaded, vertex-coloured meshes from boxes, prisms and polygons, the shapes
// the game's stand-in models are made of. Faces are turned outward from the normal they are given,
// so callers never think about winding. World units; y up.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/media/Mesh.h"

class MeshBuilder {
 public:
  // A convex polygon (corners in order around it, either way) facing `outward`.
  void AddPolygon(const std::vector<platform::Vector3>& corners, platform::Vector3 outward, platform::Color color);
  // An axis-aligned box between two corners, every face one colour, or the top face its own.
  void AddBox(platform::Vector3 min, platform::Vector3 max, platform::Color color);
  void AddBox(platform::Vector3 min, platform::Vector3 max, platform::Color sides, platform::Color top);
  // A prism of `sides` faces around an axis along z (a wheel), centred at `centre`, `radius` to its
  // corners and `depth` long.
  void AddPrismZ(platform::Vector3 centre, float radius, float depth, int sides, platform::Color color);

  // The mesh made so far, flat-shaded.
  std::shared_ptr<platform::Mesh> Build(std::string name) const;

 private:
  std::vector<platform::Vector3> vertices_;
  std::vector<int> triangles_;
  std::vector<platform::Color> colors_;
};
