// Draws the mesh of its object's MeshFilter with its material (flat-shaded, vertex colours times
// the material colour), lit by the scene's directional light.
#pragma once

#include "engine/media/Renderer.h"

namespace engine {

class MeshRenderer final : public Renderer {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }
};

}  // namespace engine
