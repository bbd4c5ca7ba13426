// Reading a model's surfaces in the content tests: where its upward faces are.
#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/media/Mesh.h"

namespace content_testing {

// The height of the highest upward face of `mesh` over the point (x, z), if any face covers it.
inline std::optional<float> HeightAbove(const engine::Mesh& mesh, float x, float z) {
  std::optional<float> height;
  const auto& v = mesh.vertices();
  const auto& t = mesh.triangles();
  for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
    const engine::Vector3 a = v[static_cast<std::size_t>(t[i])];
    const engine::Vector3 b = v[static_cast<std::size_t>(t[i + 1])];
    const engine::Vector3 c = v[static_cast<std::size_t>(t[i + 2])];
    if (engine::Mesh::FaceNormal(a, b, c).y < 0.99f) continue;
    const auto side = [x, z](engine::Vector3 p, engine::Vector3 q) {
      return (q.x - p.x) * (z - p.z) - (q.z - p.z) * (x - p.x);
    };
    const float s1 = side(a, b);
    const float s2 = side(b, c);
    const float s3 = side(c, a);
    const bool inside = (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
    if (inside && (!height || a.y > *height)) height = a.y;
  }
  return height;
}

}  // namespace content_testing
