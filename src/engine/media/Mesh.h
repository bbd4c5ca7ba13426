// A triangle mesh: vertex positions, triangles as index triples, and per-vertex normals and colours.
// Procedural meshes may change their vertices every frame; the version number tells the renderer
// when to upload them again. The front of a triangle (a, b, c) is the side (b − a) × (c − a) points
// to; seen from the front (x right, y up, z forward) its corners run clockwise. Renderers share a
// mesh through a shared pointer held by a MeshFilter.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"

namespace engine {

class Mesh final : public Asset {
 public:
  explicit Mesh(std::string name = "Mesh") : name_(std::move(name)) {}

  const std::string& name() const { return name_; }

  // Vertex positions in the object's local space. Refused, with a log line, when the triangles
  // refer to a vertex beyond the new count; a change of count drops normals and colours that no
  // longer have one entry per vertex.
  const std::vector<Vector3>& vertices() const { return vertices_; }
  bool SetVertices(std::vector<Vector3> vertices);
  // Index triples into the vertices. Refused, with a log line, when the count is not a multiple of
  // 3 or an index is out of range.
  const std::vector<int>& triangles() const { return triangles_; }
  bool SetTriangles(std::vector<int> triangles);
  // One unit normal, and one colour, per vertex, or none. Refused, with a log line, otherwise.
  const std::vector<Vector3>& normals() const { return normals_; }
  bool SetNormals(std::vector<Vector3> normals);
  const std::vector<Color>& colors() const { return colors_; }
  bool SetColors(std::vector<Color> colors);
  void Clear();

  // Flat shading: each triangle gets three vertices of its own, carrying the triangle's face
  // normal; colours go with the vertices they belonged to.
  void MakeFlatShaded();
  // The unit normal of the front of triangle (a, b, c); zero for a degenerate triangle.
  static Vector3 FaceNormal(Vector3 a, Vector3 b, Vector3 c);

  // The corners of the box round the vertices, in local space (both zero for no vertices); kept
  // with the vertices, so per-frame readers need not walk them.
  Vector3 boundsMin() const { return boundsMin_; }
  Vector3 boundsMax() const { return boundsMax_; }

  // Changes with every change of the mesh.
  std::uint64_t version() const { return version_; }

 private:
  bool Refuse(const std::string& what) const;
  void UpdateBounds();
  // Sets a per-vertex attribute: one value per vertex, or none.
  template <class T>
  bool SetPerVertex(std::vector<T>& field, std::vector<T> values, const char* what);

  std::string name_;
  std::vector<Vector3> vertices_;
  std::vector<int> triangles_;
  std::vector<Vector3> normals_;
  std::vector<Color> colors_;
  Vector3 boundsMin_{0.0f};
  Vector3 boundsMax_{0.0f};
  std::uint64_t version_ = 0;
};

}  // namespace engine
