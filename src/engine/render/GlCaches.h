// What the renderer keeps on the GPU between frames: each mesh's vertex data, uploaded once and
// again only when the mesh's version changes, and each atlas's picture, uploaded once (the atlas
// then gives its pixels up). Entries go when their mesh or atlas has been freed. Needs the current
// GL context for its whole life.
#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/media/Mesh.h"
#include "engine/media/SpriteAtlas.h"

namespace engine {

class GlMeshCache {
 public:
  struct Entry {
    std::weak_ptr<const Mesh> source;
    std::uint64_t version = 0;
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLsizei vertexCount = 0;
  };

  GlMeshCache() = default;
  ~GlMeshCache();
  GlMeshCache(const GlMeshCache&) = delete;
  GlMeshCache& operator=(const GlMeshCache&) = delete;

  // The uploaded form of `mesh` (triangles unrolled, with flat normals where it has none and white
  // where it has no colours), uploading it first if it is new or has changed.
  const Entry& Get(const std::shared_ptr<const Mesh>& mesh);
  // Frees the uploads of meshes that no longer exist.
  void Sweep();

  std::uint64_t uploads() const { return uploads_; }

 private:
  std::unordered_map<const Mesh*, Entry> entries_;
  std::uint64_t uploads_ = 0;
};

class GlTextureCache {
 public:
  GlTextureCache() = default;
  ~GlTextureCache();
  GlTextureCache(const GlTextureCache&) = delete;
  GlTextureCache& operator=(const GlTextureCache&) = delete;

  // The texture of `atlas`'s picture, uploaded on first use, when the atlas gives its pixels up.
  GLuint Get(const std::shared_ptr<const SpriteAtlas>& atlas);
  void Sweep();

 private:
  struct Entry {
    std::weak_ptr<const SpriteAtlas> source;
    GLuint texture = 0;
  };
  std::unordered_map<const SpriteAtlas*, Entry> entries_;
};

}  // namespace engine
