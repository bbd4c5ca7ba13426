// Checking and changing mesh data, and splitting a mesh for flat shading.
#include "engine/media/Mesh.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Shorter cross products than this make a degenerate triangle.
constexpr float kDegenerate = 1e-5f;

}  // namespace

// The result is false every time, so a setter can log and fail in one return. Setters call it
// before they change anything, which leaves a refused mesh with its old data and version.
bool Mesh::Refuse(const std::string& what) const {
  Log::Error("Mesh \"" + name_ + "\": " + what);
  return false;
}

void Mesh::UpdateBounds() {
  if (vertices_.empty()) {
    boundsMin_ = boundsMax_ = Vector3(0.0f);
    return;
  }
  // Starting from a real vertex keeps the origin out of the box: vertices at x 2 and 5 give 2 to
  // 5, not 0 to 5.
  boundsMin_ = boundsMax_ = vertices_.front();
  for (const Vector3& vertex : vertices_) {
    boundsMin_ = glm::min(boundsMin_, vertex);
    boundsMax_ = glm::max(boundsMax_, vertex);
  }
}

bool Mesh::SetVertices(std::vector<Vector3> vertices) {
  const int count = static_cast<int>(vertices.size());
  // Only the upper end needs a check, since SetTriangles lets no negative index in. Triangles that
  // use index 3 need at least 4 vertices here.
  if (std::any_of(triangles_.begin(), triangles_.end(), [&](int index) { return index >= count; })) {
    return Refuse(std::to_string(count) + " vertices are fewer than the triangles use; set the triangles first");
  }
  vertices_ = std::move(vertices);
  UpdateBounds();
  // Only the counts are compared, so vertices that merely move keep the old normals; a caller
  // whose faces turn has to set new ones.
  if (normals_.size() != vertices_.size()) normals_.clear();
  if (colors_.size() != vertices_.size()) colors_.clear();
  ++version_;
  return true;
}

bool Mesh::SetTriangles(std::vector<int> triangles) {
  const int count = static_cast<int>(vertices_.size());
  if (triangles.size() % 3 != 0) return Refuse(std::to_string(triangles.size()) + " triangle indices are not whole triples");
  // With 4 vertices the valid indices are 0 to 3. An empty list passes both checks and leaves the
  // mesh without triangles.
  if (std::any_of(triangles.begin(), triangles.end(), [&](int index) { return index < 0 || index >= count; })) {
    return Refuse("a triangle index lies outside the " + std::to_string(count) + " vertices; set the vertices first");
  }
  triangles_ = std::move(triangles);
  ++version_;
  return true;
}

template <class T>
bool Mesh::SetPerVertex(std::vector<T>& field, std::vector<T> values, const char* what) {
  // An empty list is let through and removes the attribute.
  if (!values.empty() && values.size() != vertices_.size()) {
    return Refuse(std::to_string(values.size()) + " " + what + " for " + std::to_string(vertices_.size()) + " vertices");
  }
  field = std::move(values);
  ++version_;
  return true;
}

bool Mesh::SetNormals(std::vector<Vector3> normals) { return SetPerVertex(normals_, std::move(normals), "normals"); }

bool Mesh::SetColors(std::vector<Color> colors) { return SetPerVertex(colors_, std::move(colors), "colours"); }

void Mesh::Clear() {
  vertices_.clear();
  // Runs after the vertices are emptied, so the bounds fall back to zero.
  UpdateBounds();
  triangles_.clear();
  normals_.clear();
  colors_.clear();
  ++version_;
}

Vector3 Mesh::FaceNormal(Vector3 a, Vector3 b, Vector3 c) {
  // The order of the operands decides the side: a (0,0,0), b (0,1,0), c (1,0,0) gives (0,0,−1),
  // towards a viewer looking along +z. The length is twice the triangle's area, so slivers are
  // caught as well as repeated corners.
  const Vector3 cross = glm::cross(b - a, c - a);
  const float length = glm::length(cross);
  return length > kDegenerate ? cross / length : Vector3(0.0f);
}

void Mesh::MakeFlatShaded() {
  // The new arrays are built aside because the loop still reads the old vertices and colours
  // through the old indices. A quad of 4 vertices and 6 indices becomes 6 vertices with indices 0
  // to 5; a vertex no triangle uses is dropped.
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Color> colors;
  std::vector<int> triangles;
  vertices.reserve(triangles_.size());
  normals.reserve(triangles_.size());
  for (std::size_t corner = 0; corner < triangles_.size(); corner += 3) {
    const Vector3 normal = FaceNormal(vertices_[static_cast<std::size_t>(triangles_[corner])],
                                      vertices_[static_cast<std::size_t>(triangles_[corner + 1])],
                                      vertices_[static_cast<std::size_t>(triangles_[corner + 2])]);
    for (std::size_t k = 0; k < 3; ++k) {
      const auto source = static_cast<std::size_t>(triangles_[corner + k]);
      // The size before the push is the index the new vertex is about to get, so this must come
      // before vertices.push_back.
      triangles.push_back(static_cast<int>(vertices.size()));
      vertices.push_back(vertices_[source]);
      normals.push_back(normal);
      if (!colors_.empty()) colors.push_back(colors_[source]);
    }
  }
  vertices_ = std::move(vertices);
  UpdateBounds();
  normals_ = std::move(normals);
  colors_ = std::move(colors);
  triangles_ = std::move(triangles);
  ++version_;
}

}  // namespace engine
