/*
 * Draws each frame of the running engine to the screen: the 3-D scene from a FramePlan, then the
 * interface, then the cameras that go over the interface. Render decides how much work a frame
 * needs by comparing its scene key and interface with those of the previous frame, and so draws
 * the scene directly, draws it into a kept image, or only copies that image back. Shadow maps are
 * reused in the same way, as a whole or for the casters that stood still. The drawing methods
 * share one GL context and its state, so they must be called with that context current. They also
 * rely on scissor, blending, culling and depth writes being put back by whoever changed them.
 */
#include "engine/render/GlesRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

// Each kind of texture has a unit of its own, so the samplers can be pointed at them once in the
// constructor and binding one texture does not displace another.
constexpr GLint kAtlasUnit = 0;
constexpr GLint kFontUnit = 1;
constexpr GLint kShadowUnit = 2;

// One particle corner as the particle program reads it.
struct ParticleGpuVertex {
  // The members pack into 12 + 8 + 4 = 24 bytes without padding. The constructor takes the stride
  // and offsets from this struct, so a changed member needs its VertexAttribute call changed too.
  float position[3];
  float corner[2];
  std::uint8_t color[4];
};


// With a buffer bound, GL reads the pointer argument of a draw call as a byte offset into that
// buffer.
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// GLM stores matrices column by column, as GL expects, so nothing is transposed.
void SetMatrix(GLint location, const Matrix4& matrix) { glUniformMatrix4fv(location, 1, GL_FALSE, &matrix[0][0]); }

// Grows the shared index buffer of quads (0-1-2, 2-3-0) to hold at least `quads`.
void EnsureQuadIndices(GLuint buffer, std::size_t quads, std::size_t& capacity) {
  // The index pattern is the same for all quads, so a buffer that is large enough serves any
  // smaller draw and needs no upload.
  if (quads <= capacity) return;
  // Doubling keeps slowly growing counts from uploading each time: with room for 100 quads, a
  // request for 120 makes room for 200, while one for 500 makes room for exactly 500.
  capacity = std::max<std::size_t>(quads, capacity * 2);
  std::vector<GLuint> indices;
  indices.reserve(capacity * 6);
  for (GLuint quad = 0; quad < capacity; ++quad) {
    const GLuint first = quad * 4;
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
  }
  // The element buffer binding belongs to the bound vertex array, so callers bind their own array
  // first. Both quad arrays refer to this same buffer, and refilling it for one serves the other
  // as well.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
               GL_STATIC_DRAW);
}

}  // namespace

// Needs the GL context current, because the programs are already compiled in the initialiser list;
// a program that fails to compile or link throws from here. The font may turn out null, and the
// methods that use it check for that.
GlesRenderer::GlesRenderer(const std::filesystem::path& fontFile)
    : meshProgram_(kMeshVertexShader, kMeshFragmentShader, "mesh"),
      shadowedMeshProgram_(kMeshVertexShader, kMeshFragmentShader, "shadowed mesh", "#define SHADOWS\n"),
      shadowProgram_(kShadowVertexShader, kShadowFragmentShader, "shadow"),
      particleProgram_(kParticleVertexShader, kParticleFragmentShader, "particle"),
      interfaceProgram_(kInterfaceVertexShader, kInterfaceFragmentShader, "interface"),
      font_(Font::Load(fontFile)) {
  glGenBuffers(1, &quadIndexBuffer_);

  // Particles and the interface are quads drawn from a vertex buffer each and the shared indices.
  const auto makeQuadArray = [this](GLuint& array, GLuint& buffer) {
    // The vertex array remembers the index buffer bound while it is bound. The vertex buffer is
    // left bound because the VertexAttribute calls that follow tie their attributes to it.
    glGenVertexArrays(1, &array);
    glGenBuffers(1, &buffer);
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndexBuffer_);
  };
  makeQuadArray(particleArray_, particleBuffer_);
  const auto particleStride = static_cast<GLsizei>(sizeof(ParticleGpuVertex));
  VertexAttribute(kPositionAttribute, 3, GL_FLOAT, particleStride, offsetof(ParticleGpuVertex, position));
  // The quad corner travels in the texture coordinate slot, since all programs share one set of
  // attribute locations.
  VertexAttribute(kUvAttribute, 2, GL_FLOAT, particleStride, offsetof(ParticleGpuVertex, corner));
  VertexAttribute(kColorAttribute, 4, GL_UNSIGNED_BYTE, particleStride, offsetof(ParticleGpuVertex, color));

  makeQuadArray(interfaceArray_, interfaceBuffer_);
  const auto stride = static_cast<GLsizei>(sizeof(InterfaceVertex));
  VertexAttribute(kPositionAttribute, 2, GL_FLOAT, stride, offsetof(InterfaceVertex, position));
  VertexAttribute(kUvAttribute, 2, GL_FLOAT, stride, offsetof(InterfaceVertex, uv));
  VertexAttribute(kColorAttribute, 4, GL_UNSIGNED_BYTE, stride, offsetof(InterfaceVertex, color));
  VertexAttribute(kAmountAttribute, 1, GL_FLOAT, stride, offsetof(InterfaceVertex, amount));
  VertexAttribute(kKindAttribute, 1, GL_FLOAT, stride, offsetof(InterfaceVertex, kind));
  VertexAttribute(kCoverageExponentAttribute, 1, GL_FLOAT, stride, offsetof(InterfaceVertex, coverageExponent));
  // Unbound so that a later index buffer binding cannot alter the interface's array by accident.
  glBindVertexArray(0);

  // Plain rectangles and atlases without pictures sample white.
  const std::uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &whiteTexture_);
  glBindTexture(GL_TEXTURE_2D, whiteTexture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glGenTextures(1, &fontTexture_);

  // Sampler uniforms are kept by the program and are set on the program in use, hence Use() before
  // each and no need to repeat them per frame.
  shadowedMeshProgram_.Use();
  glUniform1i(shadowedMeshProgram_.Uniform("uShadowMap"), kShadowUnit);
  interfaceProgram_.Use();
  glUniform1i(interfaceProgram_.Uniform("uAtlas"), kAtlasUnit);
  glUniform1i(interfaceProgram_.Uniform("uFont"), kFontUnit);
}

// Needs the context still current. GL ignores the name 0 in these calls, so things made only on
// demand, such as the kept scene image, may never have been made.
GlesRenderer::~GlesRenderer() {
  glDeleteTextures(1, &whiteTexture_);
  glDeleteTextures(1, &fontTexture_);
  FreeDepthMap(shadow_);
  FreeDepthMap(stillShadow_);
  glDeleteTextures(1, &sceneTexture_);
  glDeleteFramebuffers(1, &sceneFramebuffer_);
  glDeleteBuffers(1, &particleBuffer_);
  glDeleteBuffers(1, &interfaceBuffer_);
  glDeleteBuffers(1, &quadIndexBuffer_);
  glDeleteVertexArrays(1, &particleArray_);
  glDeleteVertexArrays(1, &interfaceArray_);
}

// Gives an empty function without a font. Otherwise the function holds a plain pointer, which does
// not keep the font alive, so it must not be used after the font is gone.
TextMeasure GlesRenderer::textMeasure() const {
  if (!font_) return {};
  Font* font = font_.get();
  return [font](std::string_view line, float fontSize) { return LineWidth(*font, line, fontSize); };
}

// Returns the area of the screen that was redrawn, which is empty when nothing was. With
// `onlyChanges` the caller promises that the screen still holds the previous frame, since the
// pixels outside the returned area are left as they are.
PixelRect GlesRenderer::Render(int width, int height, bool onlyChanges) {
  drawCalls_ = 0;
  if (width <= 0 || height <= 0) return {};
  const FramePlan plan = PlanFrame(width, height);
  InterfaceMesh interface = BuildInterfaceMesh(InterfaceDrawList(Engine::Current().world()), font_.get());

  // A scene that stood still over the last two frames is drawn from its kept image. The first frame
  // of standing still draws it into that image and copies it to the screen, so frames in motion
  // copy nothing.
  SceneKey scene(plan);
  const bool still = scene == lastScene_;
  lastScene_ = std::move(scene);
  // The kept image also has to exist and match the screen's size; otherwise a still scene is drawn
  // into it anew.
  reusedScene_ = still && sceneKept_ && sceneWidth_ == width && sceneHeight_ == height;
  const bool overInterface = std::any_of(plan.cameras.begin(), plan.cameras.end(),
                                         [](const CameraPlan& camera) { return camera.overInterface; });
  const PixelRect whole{0, 0, width, height};
  std::optional<PixelRect> changed;
  // A partial redraw needs the scene's image to put back under the changed quads and an earlier
  // interface of the same size to compare with. A camera over the interface rules it out, as its
  // picture lies on top and would have to be redrawn whole.
  if (onlyChanges && reusedScene_ && !overInterface && interfaceWidth_ == width && interfaceHeight_ == height) {
    changed = ChangedArea(lastInterface_, interface, width, height);
  }
  const PixelRect drawn = changed.value_or(whole);
  lastInterface_ = std::move(interface);
  interfaceWidth_ = width;
  interfaceHeight_ = height;
  // Nothing changed, so the screen is left alone. The interface and its size were stored above all
  // the same, so the next frame compares with this one.
  if (drawn.empty()) return drawn;

  // Scissor and depth mask also limit glClear, so both are reset before anything is cleared.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  if (reusedScene_) {
    RestoreSceneImage(drawn);
  } else if (still) {
    KeepScene(plan, width, height);
    RestoreSceneImage(whole);
  } else {
    // The image now shows an older scene. Without this, a scene that moved and then stopped would
    // bring the old picture back.
    sceneKept_ = false;
    DrawScene(plan, 0, width, height);
  }
  // On a partial redraw only the quads touching the area are sent, and DrawInterface also clips
  // them to it, so blended quads are not drawn twice over pixels outside.
  DrawInterface(changed ? QuadsWithin(lastInterface_, drawn) : lastInterface_, width, height, drawn);
  // These draw straight to the screen on each frame that gets this far, even when the scene below
  // came from its kept image.
  for (const CameraPlan& camera : plan.cameras) {
    if (camera.overInterface) DrawCamera(camera, 0, width, height);
  }
  // Done after drawing, when no entry fetched for this frame is still in use.
  meshes_.Sweep();
  textures_.Sweep();
  return drawn;
}

void GlesRenderer::DrawScene(const FramePlan& plan, GLuint framebuffer, int width, int height) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, width, height);
  // Black where no camera draws; a first camera that clears the whole screen does it anyway.
  const bool firstClearsAll = !plan.cameras.empty() && plan.cameras[0].clearsColor && plan.cameras[0].x == 0 &&
                              plan.cameras[0].y == 0 && plan.cameras[0].width == width &&
                              plan.cameras[0].height == height;
  if (!firstClearsAll) {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  for (const CameraPlan& camera : plan.cameras) {
    if (!camera.overInterface) DrawCamera(camera, framebuffer, width, height);
  }
}

void GlesRenderer::DrawCamera(const CameraPlan& camera, GLuint framebuffer, int screenWidth, int screenHeight) {
  // The shadow map is drawn first because it binds its own framebuffer and viewport; the camera's
  // are set after it.
  if (camera.light.shadowMapSize > 0 && !camera.meshes.empty()) DrawShadowMap(camera);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(camera.x, camera.y, camera.width, camera.height);
  const bool wholeScreen = camera.x == 0 && camera.y == 0 && camera.width == screenWidth && camera.height == screenHeight;
  // The viewport does not limit glClear, so without the scissor a camera covering part of the
  // screen would clear all of it.
  if (!wholeScreen) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(camera.x, camera.y, camera.width, camera.height);
  }
  glDepthMask(GL_TRUE);
  if (camera.clearsColor) {
    glClearColor(camera.background.r, camera.background.g, camera.background.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else {
    // Depth goes even when colour stays, so this camera's meshes are not hidden by what earlier
    // cameras drew.
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  DrawMeshes(camera);
  DrawParticles(camera);
  glDisable(GL_SCISSOR_TEST);
}

// Makes the map on first use and gives it new storage when the size changes, which loses its
// contents; the caller has to draw it again. Both shadow maps come from here and so share one
// depth format, which the depth copy in DrawShadowMap requires.
void GlesRenderer::EnsureDepthMap(DepthMap& map, int size) {
  if (size == map.size) return;
  if (map.framebuffer == 0) {
    glGenFramebuffers(1, &map.framebuffer);
    glGenTextures(1, &map.texture);
  }
  glBindTexture(GL_TEXTURE_2D, map.texture);
  // 16-bit depth is plenty for a shadow map fitted to the view, at half the memory of 24.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // With comparison on, a lookup returns how much of the sample passes the depth test rather than
  // a depth, and linear filtering blends the results of neighbouring texels into a softer edge.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map.texture, 0);
  // The framebuffer has no colour attachment, so colour drawing and reading are switched off.
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  map.size = size;
}

void GlesRenderer::FreeDepthMap(DepthMap& map) {
  glDeleteTextures(1, &map.texture);
  glDeleteFramebuffers(1, &map.framebuffer);
  // Resetting the size along with the names makes the next EnsureDepthMap build the map again.
  map = {};
}

// Draws the scene into the kept image and marks it usable; the screen is untouched until
// RestoreSceneImage copies it there. The texture keeps its storage between calls and is replaced
// only when the screen's size changes.
void GlesRenderer::KeepScene(const FramePlan& plan, int width, int height) {
  if (sceneFramebuffer_ == 0) {
    glGenFramebuffers(1, &sceneFramebuffer_);
    glGenTextures(1, &sceneTexture_);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, sceneFramebuffer_);
  if (width != sceneWidth_ || height != sceneHeight_) {
    glBindTexture(GL_TEXTURE_2D, sceneTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sceneTexture_, 0);
    sceneWidth_ = width;
    sceneHeight_ = height;
  }
  // Depth only while the scene is drawn into it: the kept image is colour alone.
  GLuint depth = 0;
  glGenRenderbuffers(1, &depth);
  glBindRenderbuffer(GL_RENDERBUFFER, depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
  DrawScene(plan, sceneFramebuffer_, width, height);
  // Nothing moves now: the map of the casters that stood still while others moved can go.
  FreeDepthMap(stillShadow_);
  stillShadowKey_ = {};
  // Drawing the scene may have bound a shadow map's framebuffer, so the scene's is bound again
  // before its depth is detached. Detaching comes before deleting, so that the framebuffer does
  // not hold on to the storage.
  glBindFramebuffer(GL_FRAMEBUFFER, sceneFramebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 0);
  glDeleteRenderbuffers(1, &depth);
  sceneKept_ = true;
}

void GlesRenderer::RestoreSceneImage(const PixelRect& area) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneFramebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // The scissor would cut the copy as well as the clear.
  glDisable(GL_SCISSOR_TEST);
  // A browser clears a drawing buffer it has presented lazily, at the next draw or clear, and a blit
  // is neither: Chromium would clear over the restored image. So a whole restore clears first (a
  // partial one keeps the rest of the screen, which only a backend that keeps it asks for).
  if (area.x == 0 && area.y == 0 && area.width == sceneWidth_ && area.height == sceneHeight_) {
    glClear(GL_COLOR_BUFFER_BIT);
  }
  const int right = area.x + area.width;
  const int top = area.y + area.height;
  // Source and target are the same rectangle, so nothing is scaled and pixels are copied one to
  // one.
  glBlitFramebuffer(area.x, area.y, right, top, area.x, area.y, right, top, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Brings shadow_ up to date with the least drawing. Unchanged casters cost nothing, and when some
// moved, only those are drawn over a copy of the rest. With 200 casters of which 3 keep moving,
// the first such frame draws 197 into the still map and 3 over the copy, and the next ones draw 3.
void GlesRenderer::DrawShadowMap(const CameraPlan& camera) {
  // The map still holds these casters as the light sees them (only particles or colours moved).
  SceneKey shadow = SceneKey::ShadowOf(camera);
  const int size = camera.light.shadowMapSize;
  if (shadow == lastShadow_ && shadow_.size == size) return;
  lastShadow_ = std::move(shadow);
  // The casters that moved since the last frame, under the same light: a stack turning over a
  // still board is a few casters of hundreds.
  std::vector<CasterPlace> casters;
  for (const MeshDraw& draw : camera.meshes) {
    if (draw.castsShadow) casters.push_back({draw.mesh.get(), draw.mesh->version(), draw.model});
  }
  // Casters are matched by their place in the list, so a different count, light or map size means
  // that nothing can be reused.
  const bool sameLight = shadow_.size == size && lastCasterLight_ == camera.light.shadowViewProjection &&
                         lastCasters_.size() == casters.size();
  // All casters count as moved until the comparison below shows otherwise; when it is skipped they
  // stay so and the whole map is redrawn.
  std::vector<bool> moved(casters.size(), true);
  for (std::size_t index = 0; sameLight && index < casters.size(); ++index) {
    moved[index] = !(casters[index] == lastCasters_[index]);
  }
  lastCasters_ = std::move(casters);
  lastCasterLight_ = camera.light.shadowViewProjection;
  EnsureDepthMap(shadow_, size);
  // No caster stood still, so a separate map would gain nothing. An empty list also ends here, and
  // the call then just clears the map.
  if (std::find(moved.begin(), moved.end(), false) == moved.end()) {
    DrawCasters(camera, shadow_, {});
    return;
  }
  // The still casters are drawn into a map of their own once, while the same ones stand still;
  // each frame starts from a copy of it and draws the moving casters over it.
  SceneKey still = SceneKey::ShadowOf(camera, moved);
  // The size is checked besides the key because KeepScene frees this map when the scene comes to
  // rest.
  if (still != stillShadowKey_ || stillShadow_.size != size) {
    EnsureDepthMap(stillShadow_, size);
    DrawCasters(camera, stillShadow_, moved);
    stillShadowKey_ = std::move(still);
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, stillShadow_.framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, shadow_.framebuffer);
  glDisable(GL_SCISSOR_TEST);
  // GL copies depth only with nearest filtering.
  glBlitFramebuffer(0, 0, size, size, 0, 0, size, size, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  // The opposite selection: the casters already in the copy are left out. The last argument keeps
  // DrawCasters from clearing the copied depth away.
  std::vector<bool> stood(moved.size());
  std::transform(moved.begin(), moved.end(), stood.begin(), [](bool move) { return !move; });
  DrawCasters(camera, shadow_, stood, false);
}

// Draws the shadow casters into `map`, skipping the i-th where `leftOut[i]` is true; an empty
// `leftOut` skips none. The index counts casters only, not all meshes, and must match the list
// built in DrawShadowMap.
void GlesRenderer::DrawCasters(const CameraPlan& camera, DepthMap& map, const std::vector<bool>& leftOut, bool clear) {
  glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer);
  glViewport(0, 0, map.size, map.size);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  if (clear) glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Both sides of a surface cast, so open or mirrored meshes need no special care here.
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depth slightly away from the light, more on steep surfaces, so that a lit
  // surface does not shadow itself through rounding.
  glPolygonOffset(1.5f, 2.0f);
  shadowProgram_.Use();
  SetMatrix(shadowProgram_.Uniform("uShadowViewProjection"), camera.light.shadowViewProjection);
  const GLint model = shadowProgram_.Uniform("uModel");
  std::size_t caster = 0;
  for (const MeshDraw& draw : camera.meshes) {
    if (!draw.castsShadow) continue;
    if (caster < leftOut.size() && leftOut[caster++]) continue;
    const GlMeshCache::Entry& mesh = meshes_.Get(draw.mesh);
    SetMatrix(model, draw.model);
    glBindVertexArray(mesh.vertexArray);
    glDrawArrays(GL_TRIANGLES, 0, mesh.vertexCount);
    ++drawCalls_;
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void GlesRenderer::DrawMeshes(const CameraPlan& camera) {
  if (camera.meshes.empty()) return;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  // Fronts run clockwise on the screen in our left-handed frame.
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  const LightPlan& light = camera.light;
  // Shadows are a program of their own: a branch would cost the shadow taps on every pixel anyway
  // on software GL, which runs both ways of a branch.
  const bool shadows = light.shadowMapSize > 0 && shadow_.size == light.shadowMapSize;
  const GlProgram& program = shadows ? shadowedMeshProgram_ : meshProgram_;
  program.Use();
  SetMatrix(program.Uniform("uViewProjection"), camera.projection * camera.view);
  glUniform3f(program.Uniform("uLightDirection"), light.direction.x, light.direction.y, light.direction.z);
  glUniform3f(program.Uniform("uLightColor"), light.color.r, light.color.g, light.color.b);
  glUniform3f(program.Uniform("uAmbient"), light.ambient.r, light.ambient.g, light.ambient.b);
  if (shadows) {
    // One texel's width in texture coordinates: 1/1024 for a map 1024 pixels wide.
    glUniform1f(program.Uniform("uShadowTexel"), 1.0f / static_cast<float>(shadow_.size));
    SetMatrix(program.Uniform("uShadowViewProjection"), light.shadowViewProjection);
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, shadow_.texture);
  }
  const GLint model = program.Uniform("uModel");
  const GLint normalMatrix = program.Uniform("uNormalMatrix");
  const GLint color = program.Uniform("uColor");
  const Material* material = nullptr;
  bool first = true;
  for (const MeshDraw& draw : camera.meshes) {
    // Relies on the plan's grouping by material: the colour is sent once per group, so draws that
    // share a material must share its colour. `first` covers a leading draw whose material is
    // null.
    if (first || draw.material != material) {
      glUniform4f(color, draw.color.r, draw.color.g, draw.color.b, draw.color.a);
      material = draw.material;
      first = false;
    }
    const glm::mat3 linear(draw.model);
    // Normals need the inverse transpose to stay at right angles to a stretched surface: a scale
    // of (2, 1, 1) multiplies them by (0.5, 1, 1). Translation plays no part, hence the 3 × 3
    // matrix.
    const glm::mat3 normals = glm::transpose(glm::inverse(linear));
    // A mirroring transform turns the winding over.
    glFrontFace(glm::determinant(linear) < 0.0f ? GL_CCW : GL_CW);
    SetMatrix(model, draw.model);
    glUniformMatrix3fv(normalMatrix, 1, GL_FALSE, &normals[0][0]);
    const GlMeshCache::Entry& mesh = meshes_.Get(draw.mesh);
    glBindVertexArray(mesh.vertexArray);
    glDrawArrays(GL_TRIANGLES, 0, mesh.vertexCount);
    ++drawCalls_;
  }
  // Put back because a mirrored mesh may have been last. DrawParticles does not set culling itself
  // and counts on it being off.
  glFrontFace(GL_CW);
  glDisable(GL_CULL_FACE);
}

// Sends the camera's particles as one draw call, in the plan's order, which blending depends on.
// It runs after DrawMeshes so that the depth of the meshes is there to hide particles behind them.
void GlesRenderer::DrawParticles(const CameraPlan& camera) {
  if (camera.particles.empty()) return;
  std::vector<ParticleGpuVertex> vertices;
  vertices.reserve(camera.particles.size());
  for (const ParticleVertex& vertex : camera.particles) {
    vertices.push_back({{vertex.position.x, vertex.position.y, vertex.position.z},
                        {vertex.corner.x, vertex.corner.y},
                        {ChannelByte(vertex.color.r), ChannelByte(vertex.color.g), ChannelByte(vertex.color.b), ChannelByte(vertex.color.a)}});
  }
  const std::size_t quads = vertices.size() / 4;
  // Bound before EnsureQuadIndices, which changes the index buffer of whichever array is bound.
  glBindVertexArray(particleArray_);
  EnsureQuadIndices(quadIndexBuffer_, quads, quadCapacity_);
  glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(ParticleGpuVertex)), vertices.data(),
               GL_STREAM_DRAW);
  glEnable(GL_DEPTH_TEST);
  // Particles are tested against depth but do not write it, so a soft edge cannot cut out a
  // particle behind it. It is turned on again below, as a later depth clear would otherwise do
  // nothing.
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that an opaque target stays opaque: 0.5 over 1 gives 0.5 + 1 ×
  // 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  particleProgram_.Use();
  SetMatrix(particleProgram_.Uniform("uViewProjection"), camera.projection * camera.view);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
  ++drawCalls_;
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

// Uploads the glyph picture again when its version has changed. Render builds the interface mesh
// before this runs, so the upload is never older than the glyphs the mesh refers to.
void GlesRenderer::UploadFont() {
  if (!font_ || font_->version() == fontVersion_) return;
  glActiveTexture(GL_TEXTURE0 + kFontUnit);
  glBindTexture(GL_TEXTURE_2D, fontTexture_);
  // Rows are one byte per pixel and tightly packed; with GL's default alignment of 4, the levels 2
  // and 1 pixels wide would be read wrongly.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, Font::kPictureSize, Font::kPictureSize, 0, GL_RED, GL_UNSIGNED_BYTE,
               font_->picture().data());
  std::vector<std::uint8_t> level;
  GLint index = 1;
  // Builds each smaller level from the one before, down to a single pixel, because a texture with
  // a mipmap filter needs its full chain. A side of 256 would give 128, 64 and so on to 1 as
  // levels 1 to 8. Halving must come out even, so the side has to be a power of two.
  for (int size = Font::kPictureSize / 2; size >= 1; size /= 2, ++index) {
    level = Font::Halve(index == 1 ? font_->picture() : level, size * 2);
    glTexImage2D(GL_TEXTURE_2D, index, GL_R8, size, size, 0, GL_RED, GL_UNSIGNED_BYTE, level.data());
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  fontVersion_ = font_->version();
}

// Draws the batches in order, without depth, so later ones cover earlier ones. Pixels outside
// `area` are not touched. The framebuffer is bound before the early return, so the screen is the
// target even when there is nothing to draw.
void GlesRenderer::DrawInterface(const InterfaceMesh& mesh, int width, int height, const PixelRect& area) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (mesh.batches.empty()) return;
  UploadFont();
  glBindVertexArray(interfaceArray_);
  EnsureQuadIndices(quadIndexBuffer_, mesh.vertices.size() / 4, quadCapacity_);
  glBindBuffer(GL_ARRAY_BUFFER, interfaceBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(InterfaceVertex)),
               mesh.vertices.data(), GL_STREAM_DRAW);
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  interfaceProgram_.Use();
  glUniform2f(interfaceProgram_.Uniform("uScreenSize"), static_cast<float>(width), static_cast<float>(height));
  glActiveTexture(GL_TEXTURE0 + kFontUnit);
  glBindTexture(GL_TEXTURE_2D, fontTexture_);
  for (const InterfaceBatch& batch : mesh.batches) {
    glActiveTexture(GL_TEXTURE0 + kAtlasUnit);
    glBindTexture(GL_TEXTURE_2D, batch.atlas ? textures_.Get(batch.atlas) : whiteTexture_);
    // Drawn within the batch's clip and the area the frame draws.
    int x0 = area.x;
    int y0 = area.y;
    int x1 = area.x + area.width;
    int y1 = area.y + area.height;
    if (batch.clip) {
      const Rect& clip = *batch.clip;
      x0 = std::max(x0, static_cast<int>(std::floor(clip.x)));
      y0 = std::max(y0, static_cast<int>(std::floor(clip.y)));
      // The left edge and the width are rounded separately, so a clip keeps its pixel width as it
      // slides by fractions: one at 10.6 that is 20.2 wide runs from 10 to 10 + 21 = 31.
      x1 = std::min(x1, static_cast<int>(std::floor(clip.x)) + static_cast<int>(std::ceil(clip.width)));
      y1 = std::min(y1, static_cast<int>(std::floor(clip.y)) + static_cast<int>(std::ceil(clip.height)));
    }
    if (x0 == 0 && y0 == 0 && x1 == width && y1 == height) {
      glDisable(GL_SCISSOR_TEST);
    } else if (x1 <= x0 || y1 <= y0) {
      // Nothing of the batch is visible. GL would also reject a negative scissor size and keep the
      // previous rectangle.
      continue;
    } else {
      glEnable(GL_SCISSOR_TEST);
      glScissor(x0, y0, x1 - x0, y1 - y0);
    }
    // Six indices of four bytes per quad: a batch starting at quad 3 begins 3 × 6 × 4 = 72 bytes
    // into the index buffer.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * 6), GL_UNSIGNED_INT,
                   Offset(batch.firstQuad * 6 * sizeof(GLuint)));
    ++drawCalls_;
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
}

// Reads RGBA bytes from the framebuffer currently bound for reading, which is the screen after a
// Render that drew, and returns them top row first.
std::vector<std::uint8_t> GlesRenderer::ReadPixels(int width, int height) {
  const auto rowBytes = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> bottomUp(rowBytes * static_cast<std::size_t>(height));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  std::vector<std::uint8_t> topDown(bottomUp.size());
  // GL delivers the bottom row first, so rows are copied in reverse: of three rows, row 0 lands in
  // place 2 and row 1 stays.
  for (std::size_t row = 0; row < static_cast<std::size_t>(height); ++row) {
    std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(row * rowBytes), rowBytes,
                topDown.begin() + static_cast<std::ptrdiff_t>((static_cast<std::size_t>(height) - 1 - row) * rowBytes));
  }
  return topDown;
}

}  // namespace engine
