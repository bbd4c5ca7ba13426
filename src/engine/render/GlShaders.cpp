/*
 * Holds the GLSL sources for meshes, their shadow depth, particles and the interface, and builds
 * linked programs from them. GlProgram's constructor passes both sources of a pair through
 * Compile, which slips the defines in, then links the two and throws with the GL log if a step
 * fails. The locations in the sources are fixed numbers that must agree with AttributeLocation,
 * because VertexAttribute sets up vertex arrays by those numbers without asking a program.
 * Everything but the text needs a current GL context.
 */
#include "engine/render/GlShaders.h"

#include <stdexcept>
#include <vector>

namespace engine {

// uLightDirection runs from the light into the scene, hence the minus, and must arrive with length
// 1 for facing to stay within 0 to 1. A face square to the light has facing 1 and bias 0.0006; one
// edge-on or turned away has 0 and 0.002.
const char* const kMeshVertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uShadowViewProjection;
uniform vec4 uColor;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
out vec4 vColor;
out vec3 vDirect;
out vec3 vShadow;
// Faces are flat, so the light on a face is the same at its three corners and is worked out here;
// only the shadow is looked up for every pixel. The light's projection is orthographic, so the
// point in the shadow map (depth less the bias, which is less on faces toward the light) is
// linear across a face and worked out here too.
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  gl_Position = uViewProjection * world;
  float facing = max(dot(normalize(uNormalMatrix * aNormal), -uLightDirection), 0.0);
  vDirect = uLightColor * facing;
  vColor = aColor * uColor;
  vShadow = (uShadowViewProjection * world).xyz * 0.5 + 0.5;
  vShadow.z -= mix(0.002, 0.0006, facing);
}
)";

// Each tap gives 0 to 1, so one lit and one shadowed tap make Lit 0.5. Points at depth 1 or beyond
// lie past the map's range and count as lit. Ambient light is added outside Lit, so full shadow
// still leaves it.
const char* const kMeshFragmentShader = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
in vec4 vColor;
in vec3 vDirect;
in vec3 vShadow;
uniform vec3 uAmbient;
uniform float uShadowTexel;
uniform sampler2DShadow uShadowMap;
out vec4 outColor;
// The share of the light that reaches this point: two taps of the shadow map on a diagonal, each
// comparing the four texels round it and blending the results (linear filtering of a depth map),
// for edges soft both ways at half the taps of a square.
float Lit() {
#ifdef SHADOWS
  float d = 0.75 * uShadowTexel;
  float lit = texture(uShadowMap, vShadow - vec3(d, d, 0.0)) + texture(uShadowMap, vShadow + vec3(d, d, 0.0));
  return vShadow.z >= 1.0 ? 1.0 : lit * 0.5;
#else
  return 1.0;
#endif
}
void main() {
  outColor = vec4(vColor.rgb * (uAmbient + vDirect * Lit()), vColor.a);
}
)";

// The transform must match the one behind vShadow in the mesh shader, or stored and compared
// depths would disagree.
const char* const kShadowVertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uShadowViewProjection;
void main() { gl_Position = uShadowViewProjection * uModel * vec4(aPosition, 1.0); }
)";

const char* const kShadowFragmentShader = R"(#version 300 es
precision mediump float;
void main() {}
)";

const char* const kParticleVertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uViewProjection;
out vec4 vColor;
out vec2 vCorner;
void main() {
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
  vColor = aColor;
  vCorner = aUv;
}
)";

// Opacity is full up to 0.6 from the centre, half at 0.8 and nothing at 1, where the pixel is
// discarded.
const char* const kParticleFragmentShader = R"(#version 300 es
precision mediump float;
in vec4 vColor;
in vec2 vCorner;
out vec4 outColor;
void main() {
  float edge = 1.0 - smoothstep(0.6, 1.0, length(vCorner));
  if (edge <= 0.0) discard;
  outColor = vec4(vColor.rgb, vColor.a * edge);
}
)";

// Positions are pixels from the lower left: on a screen 800 wide, x of 0, 400 and 800 become -1, 0
// and 1.
const char* const kInterfaceVertexShader = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in float aAmount;
layout(location = 5) in float aKind;
layout(location = 6) in float aCoverageExponent;
uniform vec2 uScreenSize;
out vec4 vColor;
out vec2 vUv;
out float vAmount;
out float vKind;
out float vCoverageExponent;
void main() {
  gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
  vColor = aColor;
  vUv = aUv;
  vAmount = aAmount;
  vKind = aKind;
  vCoverageExponent = aCoverageExponent;
}
)";

// The kinds are 0 plain, 1 atlas image, 2 glyph and 3 particle, tested at the halves so that a
// small interpolation error cannot pick a neighbour. With an amount of 1, white turns into (0.3,
// 0.32, 0.4); alpha is left alone.
const char* const kInterfaceFragmentShader = R"(#version 300 es
precision mediump float;
in vec4 vColor;
in vec2 vUv;
in float vAmount;
in float vKind;
in float vCoverageExponent;
uniform sampler2D uAtlas;
uniform sampler2D uFont;
out vec4 outColor;
void main() {
  vec4 color = vColor;
  if (vKind > 2.5) {
    // A particle: the soft round spot the 3-D particles draw.
    color.a *= 1.0 - smoothstep(0.6, 1.0, length(vUv));
  } else if (vKind > 1.5) {
    // Raised to a power below 1 when the glyph is drawn small, so its thin strokes do not pale.
    color.a *= pow(texture(uFont, vUv).r, vCoverageExponent);
  } else if (vKind > 0.5) {
    color *= texture(uAtlas, vUv);
  }
  // "_Amount": toward a dark slate silhouette of the same shape, a trace of its shading left, so a
  // locked card reads as the picture's outline rather than a grey copy of it.
  float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114));
  color.rgb = mix(color.rgb, vec3(0.2, 0.22, 0.3) + grey * 0.1, clamp(vAmount, 0.0, 1.0));
  outColor = color;
}
)";

namespace {

GLuint Compile(GLenum kind, const char* source, const char* name, const char* defines) {
  const GLuint shader = glCreateShader(kind);
  // The defines go after the first line, which must stay the version line.
  const std::string text(source);
  // After "#version 300 es" the newline is at index 15, so the defines go in at 16.
  const std::size_t firstLine = text.find('\n') + 1;
  const std::string full = text.substr(0, firstLine) + defines + text.substr(firstLine);
  const char* pointer = full.c_str();
  glShaderSource(shader, 1, &pointer, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled == GL_TRUE) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // At least one zero byte, so that data() is a valid empty string when GL has no log.
  std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
  glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
  glDeleteShader(shader);
  throw std::runtime_error(std::string("renderer: the ") + name + (kind == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                           " shader does not compile: " + log.data());
}

}  // namespace

void VertexAttribute(GLuint location, GLint components, GLenum type, GLsizei stride, std::size_t offset) {
  glEnableVertexAttribArray(location);
  // The bound vertex array records this together with the bound array buffer, so both must be
  // bound before the call.
  glVertexAttribPointer(location, components, type, type == GL_UNSIGNED_BYTE ? GL_TRUE : GL_FALSE, stride,
                        reinterpret_cast<const void*>(offset));
}

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource, const char* name, const char* defines) {
  const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, name, defines);
  const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, name, defines);
  program_ = glCreateProgram();
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  glLinkProgram(program_);
  // Attached shaders are only marked here; GL frees them along with the program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint linked = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &linked);
  if (linked == GL_TRUE) return;
  std::vector<char> log(1024, '\0');
  glGetProgramInfoLog(program_, static_cast<GLsizei>(log.size()), nullptr, log.data());
  // The destructor does not run when the constructor throws, so the program is freed here.
  glDeleteProgram(program_);
  throw std::runtime_error(std::string("renderer: the ") + name + " program does not link: " + log.data());
}

GlProgram::~GlProgram() { glDeleteProgram(program_); }

}  // namespace engine
