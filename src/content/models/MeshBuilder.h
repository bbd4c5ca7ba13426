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

  // A prism of `sides` faces around an axis along x (a wheel of a car that faces z), centred at
  // `centre`, `radius` to its corners and `width` long.
  void AddPrismX(platform::Vector3 centre, float radius, float width, int sides, platform::Color color);
  // A convex outline in the xz plane (corners (x, z) in order round it) raised from `bottom` to
  // `top`: a slab with chamfered corners, say. Its top face has a colour of its own.
  void AddExtrusion(const std::vector<platform::Vector2>& outline, float bottom, float top, platform::Color sides,
                    platform::Color lid);
  // The wall between an outer and an inner outline in the xz plane with as many corners, corner k of
  // one facing corner k of the other, from `bottom` to `top`: the rim of a box. Its outer faces, its
  // inner faces and the ring on top each have their colour.
  void AddWall(const std::vector<platform::Vector2>& outer, const std::vector<platform::Vector2>& inner, float bottom,
               float top, platform::Color outside, platform::Color inside, platform::Color ring);

 private:
  std::vector<platform::Vector3> vertices_;
  std::vector<int> triangles_;
  std::vector<platform::Color> colors_;

  // A prism round `axis` (along x or z), `radius` to its corners and `length` long.
  void AddPrism(platform::Vector3 centre, platform::Vector3 axis, float radius, float length, int sides,
                platform::Color color);
};
