// A strap or band of constant thickness: a thick four-cornered plate spanning four corner objects
// of the scene. It makes its own mesh when it starts, with triangles and normals fixed then, and
// moves the mesh's vertices to follow the corners late in every frame, once the frame's steps,
// tweens and delayed calls have moved them, so the frame drawn shows the plate where they are.
// Corner positions are world positions used unchanged as the mesh's own coordinates: the object
// carrying it must sit at the world origin, unrotated and unscaled. It adds the mesh filter; the
// scene gives its object a MeshRenderer and a material. It holds its corners weakly: while one is
// gone the plate stays as it was last.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/media/Mesh.h"

class DrawMesh final : public engine::Component {
 public:
  // The plate's directions from corner positions P1 … P4: u along the edge 1 → 2, v along 2 → 3,
  // n = u × v normal to the plate, each of unit length or zero (an edge or a cross product no
  // longer than 0.00001).
  struct Directions {
    engine::Vector3 u{0.0f};
    engine::Vector3 v{0.0f};
    engine::Vector3 n{0.0f};
  };
  static Directions DirectionsOf(engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3);

  // The corners, taken in order round the plate (1 → 2 → 3 → 4 → 1).
  engine::Ref<engine::Transform> point1;
  engine::Ref<engine::Transform> point2;
  engine::Ref<engine::Transform> point3;
  engine::Ref<engine::Transform> point4;
  float thickness = 0.0f;  // world units

  // Made when it starts.
  std::shared_ptr<engine::Mesh> mesh;
  // 24 positions, six faces of four: the n side (corners 1+ 2+ 3+ 4+), the −n side (1− 4− 3− 2−),
  // then the rims along the edges 1–2, 3–4, 2–3 and 4–1. Pk± = Pk ± n × thickness / 2.
  std::vector<engine::Vector3> vertices;
  // 36 indices, two triangles a face, each turned to face out of a convex plate.
  std::vector<int> triangles;
  // Never filled: the plate has no texture coordinates.
  std::vector<engine::Vector2> uvs;
  // 24, each vertex its face's: n, −n, −v, v, u, −u, as they were when the mesh was made.
  std::vector<engine::Vector3> normals;

  // The per-frame step, run late in the frame: the vertices follow the corners. The mesh is given
  // new positions only when they differ, so a still plate does not change the mesh's version (and
  // the renderer keeps its image of a still scene).
  void UpdatePlate();

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The four corners' current world positions; false while one of them is gone.
  bool CornerPositions(engine::Vector3 (&corners)[4]) const;
  // The 24 vertex positions of the plate on `corners`.
  std::vector<engine::Vector3> PlateVertices(const engine::Vector3 (&corners)[4]) const;
};
