// Holds the mesh its object is drawn with (by the object's MeshRenderer). Several filters may share
// one mesh; a procedural mesh is usually its filter's alone.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/media/Mesh.h"

namespace engine {

class MeshFilter final : public Component {
 public:
  explicit MeshFilter(std::shared_ptr<Mesh> mesh = nullptr) : mesh_(std::move(mesh)) {}

  const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

 private:
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
