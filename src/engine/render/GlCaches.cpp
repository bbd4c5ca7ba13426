/*
 * Uploads meshes and sprite atlases to GL the first time they are asked for and hands back the
 * same buffers or texture on later calls. Entries are keyed by address and watch their source
 * without owning it, so Get also checks that the source still lives and is the one asked for.
 * Meshes are uploaded again when their version changes, atlases are not. Sweep deletes the GL
 * objects of sources that have gone, the destructors those of the entries left; both need the GL
 * context current.
 */
#include "engine/render/GlCaches.h"

#include <vector>

#include "engine/render/GlShaders.h"

namespace engine {

namespace {

// One unrolled vertex as the mesh program reads it.
struct MeshVertex {
  float position[3];
  float normal[3];
  std::uint8_t color[4];
};


// Writes out three vertices per triangle, without an index buffer, so that corners sharing a
// position can carry different face normals. A quad of 4 positions and 6 indices becomes 6
// vertices of 28 bytes, 168 in all. Normals or colours whose count differs from the positions' are
// ignored for the face normal or white.
std::vector<MeshVertex> Unroll(const Mesh& mesh) {
  const auto& positions = mesh.vertices();
  const auto& triangles = mesh.triangles();
  const bool hasNormals = mesh.normals().size() == positions.size();
  const bool hasColors = mesh.colors().size() == positions.size();
  std::vector<MeshVertex> vertices;
  vertices.reserve(triangles.size());
  // Indices left over after the last full triangle are dropped: 7 indices give two triangles.
  for (std::size_t first = 0; first + 2 < triangles.size(); first += 3) {
    const auto at = [&](std::size_t corner) { return static_cast<std::size_t>(triangles[first + corner]); };
    const Vector3 face = Mesh::FaceNormal(positions[at(0)], positions[at(1)], positions[at(2)]);
    for (std::size_t corner = 0; corner < 3; ++corner) {
      const std::size_t index = at(corner);
      const Vector3 p = positions[index];
      const Vector3 n = hasNormals ? mesh.normals()[index] : face;
      const Color c = hasColors ? mesh.colors()[index] : kWhite;
      vertices.push_back({{p.x, p.y, p.z}, {n.x, n.y, n.z}, {ChannelByte(c.r), ChannelByte(c.g), ChannelByte(c.b), ChannelByte(c.a)}});
    }
  }
  return vertices;
}

}  // namespace

GlMeshCache::~GlMeshCache() {
  for (auto& [mesh, entry] : entries_) {
    glDeleteBuffers(1, &entry.vertexBuffer);
    glDeleteVertexArrays(1, &entry.vertexArray);
  }
}

// The reference points into the cache, so it must not be used after a Sweep that drops the entry.
const GlMeshCache::Entry& GlMeshCache::Get(const std::shared_ptr<const Mesh>& mesh) {
  Entry& entry = entries_[mesh.get()];
  // A mesh made where a freed one lived takes over its buffers and is uploaded as new.
  const bool same = !entry.source.expired() && entry.source.lock() == mesh;
  if (same && entry.version == mesh->version()) return entry;
  // The vertex array remembers the buffer and layout, so this is done once per entry; later
  // uploads only replace the buffer's contents.
  if (entry.vertexArray == 0) {
    glGenVertexArrays(1, &entry.vertexArray);
    glGenBuffers(1, &entry.vertexBuffer);
    glBindVertexArray(entry.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, entry.vertexBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    VertexAttribute(kPositionAttribute, 3, GL_FLOAT, stride, offsetof(MeshVertex, position));
    VertexAttribute(kNormalAttribute, 3, GL_FLOAT, stride, offsetof(MeshVertex, normal));
    VertexAttribute(kColorAttribute, 4, GL_UNSIGNED_BYTE, stride, offsetof(MeshVertex, color));
    glBindVertexArray(0);
  }
  const std::vector<MeshVertex> vertices = Unroll(*mesh);
  glBindBuffer(GL_ARRAY_BUFFER, entry.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(),
               GL_STATIC_DRAW);
  entry.source = mesh;
  entry.version = mesh->version();
  entry.vertexCount = static_cast<GLsizei>(vertices.size());
  ++uploads_;
  return entry;
}

void GlMeshCache::Sweep() {
  std::erase_if(entries_, [](auto& item) {
    if (!item.second.source.expired()) return false;
    glDeleteBuffers(1, &item.second.vertexBuffer);
    glDeleteVertexArrays(1, &item.second.vertexArray);
    return true;
  });
}

GlTextureCache::~GlTextureCache() {
  for (auto& [atlas, entry] : entries_) glDeleteTextures(1, &entry.texture);
}

GLuint GlTextureCache::Get(const std::shared_ptr<const SpriteAtlas>& atlas) {
  Entry& entry = entries_[atlas.get()];
  if (!entry.source.expired() && entry.source.lock() == atlas) return entry.texture;
  if (entry.texture == 0) glGenTextures(1, &entry.texture);
  // The texture keeps the only copy of the pixels from here on. An atlas uploaded before (by a
  // renderer since gone) has none left and draws white.
  Picture picture = atlas->TakePicture();
  // One white pixel, so that the texture can still be sampled.
  if (picture.rgba.empty()) picture = {1, 1, {255, 255, 255, 255}};
  glBindTexture(GL_TEXTURE_2D, entry.texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
  // The default minifying filter needs mipmap levels; with only level 0 uploaded, the texture
  // would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  entry.source = atlas;
  return entry.texture;
}

void GlTextureCache::Sweep() {
  std::erase_if(entries_, [](auto& item) {
    if (!item.second.source.expired()) return false;
    glDeleteTextures(1, &item.second.texture);
    return true;
  });
}

}  // namespace engine
