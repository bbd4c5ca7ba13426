/*
 * Holds the GLSL ES 3.00 sources for meshes, shadows, particles and the interface, and turns a
 * pair of sources into a linked GL program. GlProgram's constructor compiles both stages, links
 * them and throws std::runtime_error with the driver's log when a step fails. The sources fix
 * their attribute locations, so the numbers given to VertexAttribute must match the layout lines.
 * Every GL call here needs a current context.
 */
#include "platform/render/GlShaders.h"

#include <stdexcept>
#include <vector>

namespace platform {

// The #version directive has to come first in a source, so the raw string starts with it, without
// a line break. The world position is projected twice: for the camera, and for the light, whose
// result the fragment stage looks up in the shadow map.
const char* const kMeshVertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uShadowViewProjection;
out vec3 vNormal;
out vec4 vColor;
out vec4 vShadow;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  gl_Position = uViewProjection * world;
  vNormal = uNormalMatrix * aNormal;
  vColor = aColor;
  vShadow = uShadowViewProjection * world;
}
)";

// Lit() maps light clip space from -1..1 to 0..1 and treats points outside the map as lit. The
// depth bias against self-shadowing shrinks as the surface turns to the light: 0.002 at facing 0,
// 0.0013 at 0.5, 0.0006 at 1. If six of the nine taps pass fully and three fail, the result is
// 6/9, about 0.67. Surfaces facing away get ambient light only, so they skip the taps.
const char* const kMeshFragmentShader = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
in vec3 vNormal;
in vec4 vColor;
in vec4 vShadow;
uniform vec4 uColor;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform bool uShadows;
uniform float uShadowTexel;
uniform sampler2DShadow uShadowMap;
out vec4 outColor;
// The share of the light that reaches this point: nine filtered taps of the shadow map, for
// soft edges.
float Lit(float facing) {
  if (!uShadows) return 1.0;
  vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
  if (p.z >= 1.0 || any(lessThan(p.xy, vec2(0.0))) || any(greaterThan(p.xy, vec2(1.0)))) return 1.0;
  float depth = p.z - mix(0.002, 0.0006, facing);
  float lit = 0.0;
  for (int x = -1; x <= 1; ++x) {
    for (int y = -1; y <= 1; ++y) {
      lit += texture(uShadowMap, vec3(p.xy + vec2(float(x), float(y)) * uShadowTexel, depth));
    }
  }
  return lit / 9.0;
}
void main() {
  vec3 normal = normalize(vNormal);
  float facing = max(dot(normal, -uLightDirection), 0.0);
  vec4 base = vColor * uColor;
  vec3 light = uAmbient + uLightColor * facing * (facing > 0.0 ? Lit(facing) : 1.0);
  outColor = vec4(base.rgb * light, base.a);
}
)";

const char* const kShadowVertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uShadowViewProjection;
void main() { gl_Position = uShadowViewProjection * uModel * vec4(aPosition, 1.0); }
)";

// The empty main is enough: the pass needs only the depth that rasterization writes.
const char* const kShadowFragmentShader = R"(#version 300 es
precision mediump float;
void main() {}
)";

// Positions are already in world space, so there is no model matrix.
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

// Fades by distance from the centre: full up to 0.6, half at 0.8, nothing from 1.0 on. With corner
// values from -1 to 1 a quad therefore shows as a soft disc.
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

// Turns pixels from the bottom-left into clip space: on a screen 1920 wide, x = 480 gives 480 /
// 1920 * 2 - 1 = -0.5.
const char* const kInterfaceVertexShader = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in float aAmount;
layout(location = 5) in float aKind;
uniform vec2 uScreenSize;
out vec4 vColor;
out vec2 vUv;
out float vAmount;
out float vKind;
void main() {
  gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
  vColor = aColor;
  vUv = aUv;
  vAmount = aAmount;
  vKind = aKind;
}
)";

// Kind 0 is plain colour, 1 an atlas image and 2 a glyph, whose red channel is its coverage. The
// thresholds lie between the whole numbers because the kind arrives as an interpolated float.
const char* const kInterfaceFragmentShader = R"(#version 300 es
precision mediump float;
in vec4 vColor;
in vec2 vUv;
in float vAmount;
in float vKind;
uniform sampler2D uAtlas;
uniform sampler2D uFont;
out vec4 outColor;
void main() {
  vec4 color = vColor;
  if (vKind > 1.5) {
    color.a *= texture(uFont, vUv).r;
  } else if (vKind > 0.5) {
    color *= texture(uAtlas, vUv);
  }
  // "_Amount": toward a dark grey of the same lightness.
  float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114));
  color.rgb = mix(color.rgb, vec3(grey * 0.45), clamp(vAmount, 0.0, 1.0));
  outColor = color;
}
)";

namespace {

// Returns a shader the caller must delete, or throws with the driver's log; `name` only serves the
// message.
GLuint Compile(GLenum kind, const char* source, const char* name) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled == GL_TRUE) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // At least one zero byte, so that log.data() is a valid C string even when the driver reports no
  // log.
  std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
  glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
  glDeleteShader(shader);
  throw std::runtime_error(std::string("renderer: the ") + name + (kind == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                           " shader does not compile: " + log.data());
}

}  // namespace

// Describes an attribute of the buffer now bound to GL_ARRAY_BUFFER; `offset` is in bytes and
// travels as a pointer because GL's signature asks for one. Unsigned bytes are normalized, so a
// colour byte of 255 reads as 1.0; other types keep their values.
void VertexAttribute(GLuint location, GLint components, GLenum type, GLsizei stride, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, components, type, type == GL_UNSIGNED_BYTE ? GL_TRUE : GL_FALSE, stride,
                        reinterpret_cast<const void*>(offset));
}

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource, const char* name) {
  const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, name);
  const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, name);
  program_ = glCreateProgram();
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  glLinkProgram(program_);
  // Attached shaders are only marked for deletion here; GL frees them when the program goes.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint linked = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &linked);
  if (linked == GL_TRUE) return;
  std::vector<char> log(1024, '\0');
  glGetProgramInfoLog(program_, static_cast<GLsizei>(log.size()), nullptr, log.data());
  // A constructor that throws gets no destructor call, so the program must be deleted here.
  glDeleteProgram(program_);
  throw std::runtime_error(std::string("renderer: the ") + name + " program does not link: " + log.data());
}

GlProgram::~GlProgram() { glDeleteProgram(program_); }

}  // namespace platform
