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
  AddPrism(centre, {0, 0, 1}, radius, depth, sides, color);
}

std::shared_ptr<platform::Mesh> MeshBuilder::Build(std::string name) const {
  auto mesh = std::make_shared<platform::Mesh>(std::move(name));
  mesh->SetVertices(vertices_);
  mesh->SetTriangles(triangles_);
  mesh->SetColors(colors_);
  mesh->MakeFlatShaded();
  return mesh;
}

void MeshBuilder::AddPrismX(Vector3 centre, float radius, float width, int sides, Color color) {
  AddPrism(centre, {1, 0, 0}, radius, width, sides, color);
}

void MeshBuilder::AddPrism(Vector3 centre, Vector3 axis, float radius, float length, int sides, Color color) {
  constexpr float kTurn = 6.2831853f;
  // The corners go round from the side across the axis, horizontal, toward +y.
  const Vector3 across = axis.z != 0.0f ? Vector3(1, 0, 0) : Vector3(0, 0, 1);
  const Vector3 up(0, 1, 0);
  std::vector<Vector3> front;
  std::vector<Vector3> back;
  for (int side = 0; side < sides; ++side) {
    const float angle = kTurn * (static_cast<float>(side) + 0.5f) / static_cast<float>(sides);
    const Vector3 offset = radius * (std::cos(angle) * across + std::sin(angle) * up);
    front.push_back(centre + offset - axis * (length / 2.0f));
    back.push_back(centre + offset + axis * (length / 2.0f));
  }
  AddPolygon(front, -axis, color);
  AddPolygon(back, axis, color);
  for (std::size_t side = 0; side < front.size(); ++side) {
    const std::size_t next = (side + 1) % front.size();
    const Vector3 middle = (front[side] + front[next]) / 2.0f;
    AddPolygon({front[side], front[next], back[next], back[side]},
               middle - centre - axis * glm::dot(middle - centre, axis), color);
  }
}

namespace {

// The middle of an outline's corners, a point inside any convex outline.
platform::Vector2 Middle(const std::vector<platform::Vector2>& outline) {
  platform::Vector2 sum(0.0f);
  for (const platform::Vector2& corner : outline) sum += corner;
  return sum / static_cast<float>(outline.size());
}

// The side face of an outline's edge from corner k to the next, from `bottom` to `top`.
std::vector<Vector3> EdgeFace(const std::vector<platform::Vector2>& outline, std::size_t k, float bottom, float top) {
  const platform::Vector2 a = outline[k];
  const platform::Vector2 b = outline[(k + 1) % outline.size()];
  return {{a.x, bottom, a.y}, {b.x, bottom, b.y}, {b.x, top, b.y}, {a.x, top, a.y}};
}

// Horizontal, from the middle of an outline toward the middle of its edge k.
Vector3 EdgeOutward(const std::vector<platform::Vector2>& outline, std::size_t k, platform::Vector2 middle) {
  const platform::Vector2 edge = (outline[k] + outline[(k + 1) % outline.size()]) / 2.0f - middle;
  return {edge.x, 0.0f, edge.y};
}

}  // namespace

void MeshBuilder::AddExtrusion(const std::vector<platform::Vector2>& outline, float bottom, float top, Color sides,
                               Color lid) {
  std::vector<Vector3> upper;
  std::vector<Vector3> lower;
  for (const platform::Vector2& corner : outline) {
    upper.emplace_back(corner.x, top, corner.y);
    lower.emplace_back(corner.x, bottom, corner.y);
  }
  AddPolygon(upper, {0, 1, 0}, lid);
  AddPolygon(lower, {0, -1, 0}, sides);
  const platform::Vector2 middle = Middle(outline);
  for (std::size_t k = 0; k < outline.size(); ++k) {
    AddPolygon(EdgeFace(outline, k, bottom, top), EdgeOutward(outline, k, middle), sides);
  }
}

void MeshBuilder::AddWall(const std::vector<platform::Vector2>& outer, const std::vector<platform::Vector2>& inner,
                          float bottom, float top, Color outside, Color inside, Color ring) {
  const platform::Vector2 middle = Middle(outer);
  for (std::size_t k = 0; k < outer.size() && k < inner.size(); ++k) {
    const std::size_t next = (k + 1) % outer.size();
    AddPolygon(EdgeFace(outer, k, bottom, top), EdgeOutward(outer, k, middle), outside);
    AddPolygon(EdgeFace(inner, k, bottom, top), -EdgeOutward(inner, k, middle), inside);
    const auto band = [&](float height) {
      return std::vector<Vector3>{{outer[k].x, height, outer[k].y},
                                  {outer[next].x, height, outer[next].y},
                                  {inner[next].x, height, inner[next].y},
                                  {inner[k].x, height, inner[k].y}};
    };
    AddPolygon(band(top), {0, 1, 0}, ring);
    AddPolygon(band(bottom), {0, -1, 0}, outside);
  }
}
