#include "content/models/MeshBuilder.h"

#include <cmath>

using platform::Color;
using platform::Vector3;

void MeshBuilder::AddPolygon(const std::vector<Vector3>& corners, Vector3 outward, Color color) {
  if (corners.size() < 3) return;
  const bool reversed = glm::dot(platform::Mesh::FaceNormal(corners[0], corners[1], corners[2]), outward) < 0.0f;
  const int first = static_cast<int>(vertices_.size());
  for (std::size_t index = 0; index < corners.size(); ++index) {
    vertices_.push_back(reversed ? corners[corners.size() - 1 - index] : corners[index]);
    colors_.push_back(color);
  }
  for (int corner = 1; corner + 1 < static_cast<int>(corners.size()); ++corner) {
    triangles_.insert(triangles_.end(), {first, first + corner, first + corner + 1});
  }
}

void MeshBuilder::AddBox(Vector3 min, Vector3 max, Color color) { AddBox(min, max, color, color); }

void MeshBuilder::AddBox(Vector3 min, Vector3 max, Color sides, Color top) {
  const Vector3 a = min;
  const Vector3 b = max;
  AddPolygon({{a.x, b.y, a.z}, {a.x, b.y, b.z}, {b.x, b.y, b.z}, {b.x, b.y, a.z}}, {0, 1, 0}, top);
  AddPolygon({{a.x, a.y, a.z}, {a.x, a.y, b.z}, {b.x, a.y, b.z}, {b.x, a.y, a.z}}, {0, -1, 0}, sides);
  AddPolygon({{a.x, a.y, a.z}, {a.x, b.y, a.z}, {a.x, b.y, b.z}, {a.x, a.y, b.z}}, {-1, 0, 0}, sides);
  AddPolygon({{b.x, a.y, a.z}, {b.x, b.y, a.z}, {b.x, b.y, b.z}, {b.x, a.y, b.z}}, {1, 0, 0}, sides);
  AddPolygon({{a.x, a.y, a.z}, {a.x, b.y, a.z}, {b.x, b.y, a.z}, {b.x, a.y, a.z}}, {0, 0, -1}, sides);
  AddPolygon({{a.x, a.y, b.z}, {a.x, b.y, b.z}, {b.x, b.y, b.z}, {b.x, a.y, b.z}}, {0, 0, 1}, sides);
}

void MeshBuilder::AddPrismZ(Vector3 centre, float radius, float depth, int sides, Color color) {
  constexpr float kTurn = 6.2831853f;
  std::vector<Vector3> front;
  std::vector<Vector3> back;
  for (int side = 0; side < sides; ++side) {
    const float angle = kTurn * (static_cast<float>(side) + 0.5f) / static_cast<float>(sides);
    const Vector3 offset{radius * std::cos(angle), radius * std::sin(angle), 0.0f};
    front.push_back(centre + offset + Vector3(0.0f, 0.0f, -depth / 2.0f));
    back.push_back(centre + offset + Vector3(0.0f, 0.0f, depth / 2.0f));
  }
  AddPolygon(front, {0, 0, -1}, color);
  AddPolygon(back, {0, 0, 1}, color);
  for (std::size_t side = 0; side < front.size(); ++side) {
    const std::size_t next = (side + 1) % front.size();
    const Vector3 middle = (front[side] + front[next]) / 2.0f;
    AddPolygon({front[side], front[next], back[next], back[side]}, middle - Vector3(centre.x, centre.y, middle.z), color);
  }
}

std::shared_ptr<platform::Mesh> MeshBuilder::Build(std::string name) const {
  auto mesh = std::make_shared<platform::Mesh>(std::move(name));
  mesh->SetVertices(vertices_);
  mesh->SetTriangles(triangles_);
  mesh->SetColors(colors_);
  mesh->MakeFlatShaded();
  return mesh;
}
