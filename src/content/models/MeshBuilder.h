// Builds low-poly, flat-shaded, vertex-coloured meshes from boxes, prisms, cylinders, slabs, wedges
// and polygons, the shapes the game's models are made of. Faces are turned outward from the normal they are given,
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

  // A prism: the convex polygon `base` (corners in order, either way) swept along `extrusion`,
  // its sides in `sides` and its two ends in `ends`.
  void AddPrism(const std::vector<platform::Vector3>& base, platform::Vector3 extrusion, platform::Color sides,
                platform::Color ends);
  // A cylinder, or a cone cut short, along any axis from `from` to `to`: `fromRadius` round `from`
  // and `toRadius` round `to` (0 makes a point), `sides` faces round it. The first corner lies
  // toward `towards` (any direction across the axis; it only turns the faces).
  void AddFrustum(platform::Vector3 from, platform::Vector3 to, float fromRadius, float toRadius, int sides,
                  platform::Color color, platform::Vector3 towards = {0.0f, 1.0f, 0.0f});
  void AddCylinder(platform::Vector3 from, platform::Vector3 to, float radius, int sides, platform::Color color);
  // The box between `min` and `max` with its four upright edges rounded to `radius`, `segments`
  // faces to each corner; its top face in `top`.
  void AddRoundedSlab(platform::Vector3 min, platform::Vector3 max, float radius, int segments, platform::Color sides,
                      platform::Color top);
  // A wedge running along x from `min.x` to `max.x`: its floor at `min.y`, its top sloping from
  // `heightAtMinZ` over `min.z` to `heightAtMaxZ` over `max.z` (either may be `min.y`, a sharp edge).
  void AddWedgeX(platform::Vector3 min, platform::Vector3 max, float heightAtMinZ, float heightAtMaxZ,
                 platform::Color color);
  // The same running along z, its top sloping from `heightAtMinX` over `min.x` to `heightAtMaxX`.
  void AddWedgeZ(platform::Vector3 min, platform::Vector3 max, float heightAtMinX, float heightAtMaxX,
                 platform::Color color);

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

  // AddPolygon without the corners that repeat the one before them (a wedge's sharp edge, a cone's
  // point), and nothing when fewer than three are left.
  void AddFace(std::vector<platform::Vector3> corners, platform::Vector3 outward, platform::Color color);
  // A prism whose two ends have colours of their own: `startEnd` on `base`, `farEnd` swept along.
  void AddSweep(const std::vector<platform::Vector3>& base, platform::Vector3 extrusion, platform::Color sides,
                platform::Color startEnd, platform::Color farEnd);
  // A prism round `axis` (along x or z), `radius` to its corners and `length` long, resting on a face.
  void AddPrismAlong(platform::Vector3 centre, platform::Vector3 axis, float radius, float length, int sides,
                     platform::Color color);
};
