/*
 * Gathers coloured convex polygons into shared arrays and turns them into a mesh. Shapes end in
 * AddPolygon, which winds a polygon to face the direction it is given and appends its own corners,
 * so vertices_ and colors_ stay equally long and triangles_ indexes both. Boxes and walls call it
 * directly; round shapes pass through AddFrustum and swept outlines through AddSweep, and both use
 * AddFace to drop repeated corners first. The adding calls only append, so their order is free,
 * and Build reads the arrays without changing them.
 */
#include "content/models/MeshBuilder.h"

#include <algorithm>
#include <cmath>

using engine::Color;
using engine::Vector3;

// The first three corners alone decide the winding, so they must not lie on one line. Only the
// sign of the dot product counts, so `outward` need be neither of unit length nor exactly
// perpendicular.
void MeshBuilder::AddPolygon(const std::vector<Vector3>& corners, Vector3 outward, Color color) {
  if (corners.size() < 3) return;
  const bool reversed = glm::dot(engine::Mesh::FaceNormal(corners[0], corners[1], corners[2]), outward) < 0.0f;
  // Taken before the corners are appended: the polygon's indices start here.
  const int first = static_cast<int>(vertices_.size());
  for (std::size_t index = 0; index < corners.size(); ++index) {
    vertices_.push_back(reversed ? corners[corners.size() - 1 - index] : corners[index]);
    colors_.push_back(color);
  }
  // A fan from the first corner, which covers the polygon only if it is convex. Five corners give
  // the triangles 0 1 2, 0 2 3 and 0 3 4, counted from `first`.
  for (int corner = 1; corner + 1 < static_cast<int>(corners.size()); ++corner) {
    triangles_.insert(triangles_.end(), {first, first + corner, first + corner + 1});
  }
}

void MeshBuilder::AddBox(Vector3 min, Vector3 max, Color color) { AddBox(min, max, color, color); }

// `min` must be below `max` on each axis, because the outward directions are fixed. The corner
// lists needn't agree in winding: top and bottom run the same way round, and AddPolygon reverses
// one of them.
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
  AddPrismAlong(centre, {0, 0, 1}, radius, depth, sides, color);
}

// The builder keeps its arrays, so more shapes can be added afterwards and another mesh built.
std::shared_ptr<engine::Mesh> MeshBuilder::Build(std::string name) const {
  auto mesh = std::make_shared<engine::Mesh>(std::move(name));
  mesh->SetVertices(vertices_);
  mesh->SetTriangles(triangles_);
  mesh->SetColors(colors_);
  mesh->MakeFlatShaded();
  return mesh;
}

namespace {

constexpr float kFullTurn = 6.2831853f;

}  // namespace

void MeshBuilder::AddPrism(const std::vector<Vector3>& base, Vector3 extrusion, Color sides, Color ends) {
  AddSweep(base, extrusion, sides, ends, ends);
}

// `from` and `to` must differ, since the axis is their normalised difference, and a solid needs at
// least three sides.
void MeshBuilder::AddFrustum(Vector3 from, Vector3 to, float fromRadius, float toRadius, int sides, Color color,
                             Vector3 towards) {
  const Vector3 axis = glm::normalize(to - from);
  // What is left of `towards` once its part along the axis is removed. For an upright axis the
  // default, straight up, leaves nothing, so the next line picks x, or z when the axis itself runs
  // close to x.
  Vector3 across = towards - axis * glm::dot(towards, axis);
  if (glm::length(across) < 1e-4f) across = std::abs(axis.x) < 0.9f ? Vector3(1, 0, 0) : Vector3(0, 0, 1);
  // The substitute direction may lean along the axis, so it is made perpendicular again; otherwise
  // the rings would be skewed.
  across = glm::normalize(across - axis * glm::dot(across, axis));
  const Vector3 third = glm::cross(axis, across);
  std::vector<Vector3> directions;
  std::vector<Vector3> near;
  std::vector<Vector3> far;
  for (int side = 0; side < sides; ++side) {
    const float angle = kFullTurn * static_cast<float>(side) / static_cast<float>(sides);
    directions.push_back(across * std::cos(angle) + third * std::sin(angle));
    near.push_back(from + directions.back() * fromRadius);
    far.push_back(to + directions.back() * toRadius);
  }
  // An end of radius 0 is a point and has no cap. The side faces below then have two equal corners
  // there, which AddFace merges into a triangle.
  if (fromRadius > 0.0f) AddFace(near, -axis, color);
  if (toRadius > 0.0f) AddFace(far, axis, color);
  for (std::size_t side = 0; side < near.size(); ++side) {
    const std::size_t next = (side + 1) % near.size();
    // The sum of two neighbouring directions points out through the middle of the face. The slope
    // is left out, as it cannot change which side is outward.
    AddFace({near[side], near[next], far[next], far[side]}, directions[side] + directions[next], color);
  }
}

// With the default `towards`, a level cylinder has its first corner at the top and an upright one
// has it toward +x.
void MeshBuilder::AddCylinder(Vector3 from, Vector3 to, float radius, int sides, Color color) {
  AddFrustum(from, to, radius, radius, sides, color);
}

// `segments` must be at least 1, as it divides below. One segment cuts each corner with a single
// flat face, giving an outline of eight corners.
void MeshBuilder::AddRoundedSlab(Vector3 min, Vector3 max, float radius, int segments, Color sides, Color top) {
  // Held to half the shorter side, so that the corner arcs meet at most and never cross.
  radius = std::min({radius, (max.x - min.x) / 2.0f, (max.z - min.z) / 2.0f});
  // In the order of the angles below, from +x toward +z, so that the four arcs join into one
  // outline.
  const Vector3 centres[4] = {{max.x - radius, min.y, max.z - radius},
                              {min.x + radius, min.y, max.z - radius},
                              {min.x + radius, min.y, min.z + radius},
                              {max.x - radius, min.y, min.z + radius}};
  std::vector<Vector3> base;
  for (int corner = 0; corner < 4; ++corner) {
    for (int step = 0; step <= segments; ++step) {
      // Counted in quarter turns: with two segments, corner 1 takes 1, 1.5 and 2, which is 90°,
      // 135° and 180°.
      const float quarter = static_cast<float>(corner) + static_cast<float>(step) / static_cast<float>(segments);
      const float angle = kFullTurn / 4.0f * quarter;
      base.push_back(centres[corner] + Vector3(std::cos(angle), 0.0f, std::sin(angle)) * radius);
    }
  }
  AddSweep(base, {0.0f, max.y - min.y, 0.0f}, sides, sides, top);
}

// The profile stands at `min.x` and is swept to `max.x`. Both heights are absolute y values, not
// measured from `min.y`, and `max.y` is not read.
void MeshBuilder::AddWedgeX(Vector3 min, Vector3 max, float heightAtMinZ, float heightAtMaxZ, Color color) {
  AddPrism({{min.x, min.y, min.z}, {min.x, min.y, max.z}, {min.x, heightAtMaxZ, max.z}, {min.x, heightAtMinZ, min.z}},
           {max.x - min.x, 0.0f, 0.0f}, color, color);
}

void MeshBuilder::AddWedgeZ(Vector3 min, Vector3 max, float heightAtMinX, float heightAtMaxX, Color color) {
  AddPrism({{min.x, min.y, min.z}, {max.x, min.y, min.z}, {max.x, heightAtMaxX, min.z}, {min.x, heightAtMinX, min.z}},
           {0.0f, 0.0f, max.z - min.z}, color, color);
}

void MeshBuilder::AddFace(std::vector<Vector3> corners, Vector3 outward, Color color) {
  const auto same = [](Vector3 a, Vector3 b) { return glm::length(a - b) < 1e-6f; };
  // This merges only neighbours in the list; the loop after it compares the last corner with the
  // first, where the outline closes. A wedge with `heightAtMinZ` at `min.y` repeats its corner
  // there.
  corners.erase(std::unique(corners.begin(), corners.end(), same), corners.end());
  while (corners.size() > 1 && same(corners.front(), corners.back())) corners.pop_back();
  if (corners.size() >= 3) AddPolygon(corners, outward, color);
}

// `base` must be convex and `extrusion` must be non-zero and leave the plane of `base`, as it
// gives both the sweep and the way the ends face.
void MeshBuilder::AddSweep(const std::vector<Vector3>& base, Vector3 extrusion, Color sides, Color startEnd,
                           Color farEnd) {
  std::vector<Vector3> swept;
  Vector3 centre(0.0f);
  for (const Vector3& corner : base) {
    swept.push_back(corner + extrusion);
    centre += corner / static_cast<float>(base.size());
  }
  AddFace(base, -extrusion, startEnd);
  AddFace(swept, extrusion, farEnd);
  const Vector3 along = glm::normalize(extrusion);
  for (std::size_t corner = 0; corner < base.size(); ++corner) {
    const std::size_t next = (corner + 1) % base.size();
    // From the centre to the middle of the edge, which points outward for a convex base. An edge
    // of no length yields a face with two distinct corners, and AddFace skips it.
    const Vector3 away = (base[corner] + base[next]) / 2.0f - centre;
    AddFace({base[corner], base[next], swept[next], swept[corner]}, away - along * glm::dot(away, along), sides);
  }
}

void MeshBuilder::AddPrismX(Vector3 centre, float radius, float width, int sides, Color color) {
  AddPrismAlong(centre, {1, 0, 0}, radius, width, sides, color);
}

void MeshBuilder::AddPrismAlong(Vector3 centre, Vector3 axis, float radius, float length, int sides, Color color) {
  // The first corner half a face from the horizontal, so the prism rests on a face (a wheel on its
  // tread) rather than on an edge.
  const Vector3 across = axis.z != 0.0f ? Vector3(1, 0, 0) : Vector3(0, 0, 1);
  // Half the angle of one face. With eight sides it is 22.5°, so the two lowest corners lie 22.5°
  // either side of straight down, at one height.
  const float half = kFullTurn / 2.0f / static_cast<float>(sides);
  const Vector3 towards = across * std::cos(half) + glm::cross(axis, across) * std::sin(half);
  AddFrustum(centre - axis * (length / 2.0f), centre + axis * (length / 2.0f), radius, radius, sides, color, towards);
}

namespace {

// The middle of an outline's corners, a point inside any convex outline.
engine::Vector2 Middle(const std::vector<engine::Vector2>& outline) {
  engine::Vector2 sum(0.0f);
  for (const engine::Vector2& corner : outline) sum += corner;
  return sum / static_cast<float>(outline.size());
}

// The side face of an outline's edge from corner k to the next, from `bottom` to `top`.
std::vector<Vector3> EdgeFace(const std::vector<engine::Vector2>& outline, std::size_t k, float bottom, float top) {
  // The outline's second coordinate is the world's z.
  const engine::Vector2 a = outline[k];
  const engine::Vector2 b = outline[(k + 1) % outline.size()];
  return {{a.x, bottom, a.y}, {b.x, bottom, b.y}, {b.x, top, b.y}, {a.x, top, a.y}};
}

// Horizontal, from the middle of an outline toward the middle of its edge k.
Vector3 EdgeOutward(const std::vector<engine::Vector2>& outline, std::size_t k, engine::Vector2 middle) {
  // Left unnormalised, since AddPolygon uses only its sign against the face normal.
  const engine::Vector2 edge = (outline[k] + outline[(k + 1) % outline.size()]) / 2.0f - middle;
  return {edge.x, 0.0f, edge.y};
}

}  // namespace

void MeshBuilder::AddExtrusion(const std::vector<engine::Vector2>& outline, float bottom, float top, Color sides,
                               Color lid) {
  std::vector<Vector3> base;
  for (const engine::Vector2& corner : outline) base.emplace_back(corner.x, bottom, corner.y);
  // The underside takes the colour of the sides; only the far end of the sweep gets `lid`, so
  // `top` must be above `bottom`.
  AddSweep(base, {0.0f, top - bottom, 0.0f}, sides, sides, lid);
}

void MeshBuilder::AddWall(const std::vector<engine::Vector2>& outer, const std::vector<engine::Vector2>& inner,
                          float bottom, float top, Color outside, Color inside, Color ring) {
  // Serves both outlines, so it must lie inside the inner one too.
  const engine::Vector2 middle = Middle(outer);
  for (std::size_t k = 0; k < outer.size() && k < inner.size(); ++k) {
    const std::size_t next = (k + 1) % outer.size();
    AddPolygon(EdgeFace(outer, k, bottom, top), EdgeOutward(outer, k, middle), outside);
    // Negated, because the inner faces look into the hollow.
    AddPolygon(EdgeFace(inner, k, bottom, top), -EdgeOutward(inner, k, middle), inside);
    const auto band = [&](float height) {
      return std::vector<Vector3>{{outer[k].x, height, outer[k].y},
                                  {outer[next].x, height, outer[next].y},
                                  {inner[next].x, height, inner[next].y},
                                  {inner[k].x, height, inner[k].y}};
    };
    AddPolygon(band(top), {0, 1, 0}, ring);
    // The underside of the rim is closed as well, in the outer colour.
    AddPolygon(band(bottom), {0, -1, 0}, outside);
  }
}
