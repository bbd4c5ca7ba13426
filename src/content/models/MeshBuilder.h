// Builds low-poly, flat-shaded, vertex-coloured meshes from boxes, prisms, cylinders, slabs, wedges
// and polygons, the shapes the game's models are made of. Faces are turned outward from the normal they are given,
// so callers never think about winding. World units; y up.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/media/Mesh.h"

class MeshBuilder {
 public:
  // A convex polygon (corners in order around it, either way) facing `outward`.
  void AddPolygon(const std::vector<engine::Vector3>& corners, engine::Vector3 outward, engine::Color color);
  // An axis-aligned box between two corners, every face one colour, or the top face its own.
  void AddBox(engine::Vector3 min, engine::Vector3 max, engine::Color color);
  void AddBox(engine::Vector3 min, engine::Vector3 max, engine::Color sides, engine::Color top);
  // A prism of `sides` faces around an axis along z (a wheel), centred at `centre`, `radius` to its
  // corners and `depth` long.
  void AddPrismZ(engine::Vector3 centre, float radius, float depth, int sides, engine::Color color);

  // The mesh made so far, flat-shaded.
  std::shared_ptr<engine::Mesh> Build(std::string name) const;

  // A prism: the convex polygon `base` (corners in order, either way) swept along `extrusion`,
  // its sides in `sides` and its two ends in `ends`.
  void AddPrism(const std::vector<engine::Vector3>& base, engine::Vector3 extrusion, engine::Color sides,
                engine::Color ends);
  // A cylinder, or a cone cut short, along any axis from `from` to `to`: `fromRadius` round `from`
  // and `toRadius` round `to` (0 makes a point), `sides` faces round it. The first corner lies
  // toward `towards` (any direction across the axis; it only turns the faces).
  void AddFrustum(engine::Vector3 from, engine::Vector3 to, float fromRadius, float toRadius, int sides,
                  engine::Color color, engine::Vector3 towards = {0.0f, 1.0f, 0.0f});
  void AddCylinder(engine::Vector3 from, engine::Vector3 to, float radius, int sides, engine::Color color);
  // The box between `min` and `max` with its four upright edges rounded to `radius`, `segments`
  // faces to each corner; its top face in `top`.
  void AddRoundedSlab(engine::Vector3 min, engine::Vector3 max, float radius, int segments, engine::Color sides,
                      engine::Color top);
  // A wedge running along x from `min.x` to `max.x`: its floor at `min.y`, its top sloping from
  // `heightAtMinZ` over `min.z` to `heightAtMaxZ` over `max.z` (either may be `min.y`, a sharp edge).
  void AddWedgeX(engine::Vector3 min, engine::Vector3 max, float heightAtMinZ, float heightAtMaxZ,
                 engine::Color color);
  // The same running along z, its top sloping from `heightAtMinX` over `min.x` to `heightAtMaxX`.
  void AddWedgeZ(engine::Vector3 min, engine::Vector3 max, float heightAtMinX, float heightAtMaxX,
                 engine::Color color);

  // A prism of `sides` faces around an axis along x (a wheel of a car that faces z), centred at
  // `centre`, `radius` to its corners and `width` long.
  void AddPrismX(engine::Vector3 centre, float radius, float width, int sides, engine::Color color);
  // A convex outline in the xz plane (corners (x, z) in order round it) raised from `bottom` to
  // `top`: a slab with chamfered corners, say. Its top face has a colour of its own.
  void AddExtrusion(const std::vector<engine::Vector2>& outline, float bottom, float top, engine::Color sides,
                    engine::Color lid);
  // The wall between an outer and an inner outline in the xz plane with as many corners, corner k of
  // one facing corner k of the other, from `bottom` to `top`: the rim of a box. Its outer faces, its
  // inner faces and the ring on top each have their colour.
  void AddWall(const std::vector<engine::Vector2>& outer, const std::vector<engine::Vector2>& inner, float bottom,
               float top, engine::Color outside, engine::Color inside, engine::Color ring);

 private:
  std::vector<engine::Vector3> vertices_;
  std::vector<int> triangles_;
  std::vector<engine::Color> colors_;

  // AddPolygon without the corners that repeat the one before them (a wedge's sharp edge, a cone's
  // point), and nothing when fewer than three are left.
  void AddFace(std::vector<engine::Vector3> corners, engine::Vector3 outward, engine::Color color);
  // A prism whose two ends have colours of their own: `startEnd` on `base`, `farEnd` swept along.
  void AddSweep(const std::vector<engine::Vector3>& base, engine::Vector3 extrusion, engine::Color sides,
                engine::Color startEnd, engine::Color farEnd);
  // A prism round `axis` (along x or z), `radius` to its corners and `length` long, resting on a face.
  void AddPrismAlong(engine::Vector3 centre, engine::Vector3 axis, float radius, float length, int sides,
                     engine::Color color);
};
