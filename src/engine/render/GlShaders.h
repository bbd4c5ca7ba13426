// The renderer's shader programs, in one dialect (#version 300 es) for the desktop and the web,
// and the small wrapper that compiles, links and finds their uniforms.
#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <string>

namespace engine {

// Meshes: flat normals, vertex colour × material colour, lit by the directional light with
// ambient light, and with SHADOWS defined, shadowed by the shadow map.
extern const char* const kMeshVertexShader;
extern const char* const kMeshFragmentShader;
// Depth only, from the light.
extern const char* const kShadowVertexShader;
extern const char* const kShadowFragmentShader;
// Particles: round, soft-edged, blended quads.
extern const char* const kParticleVertexShader;
extern const char* const kParticleFragmentShader;
// The interface: plain rectangles, atlas images and glyphs in one pass, with "_Amount" greying.
extern const char* const kInterfaceVertexShader;
extern const char* const kInterfaceFragmentShader;

// Vertex attribute locations every program shares.
enum AttributeLocation : GLuint {
  kPositionAttribute = 0,
  kNormalAttribute = 1,
  kColorAttribute = 2,
  kUvAttribute = 3,
  kAmountAttribute = 4,
  kKindAttribute = 5,
  kCoverageExponentAttribute = 6,
};

// Enables `location` and points it at `components` values of `type` (bytes read as 0 … 1) at
// `offset` within vertices of `stride` bytes in the bound array buffer.
void VertexAttribute(GLuint location, GLint components, GLenum type, GLsizei stride, std::size_t offset);

class GlProgram {
 public:
  // Compiles and links, with `defines` ("#define SHADOWS\n") after each source's version line;
  // throws std::runtime_error with the compiler's log when that fails.
  GlProgram(const char* vertexSource, const char* fragmentSource, const char* name, const char* defines = "");
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void Use() const { glUseProgram(program_); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

 private:
  GLuint program_ = 0;
};

}  // namespace engine
