// The GLES3 renderer: draws the running engine's frame into the current framebuffer. For each
// camera in drawing order it clears to the camera's background (or keeps what is drawn), renders
// the light's shadow map when shadows are on, draws the meshes the camera shows (flat normals,
// vertex colour × material colour, directional light, ambient light, shadows) grouped by material,
// then its particles; the interface follows in one batched pass, then the cameras drawn over the
// interface (the gift camera). Meshes and textures stay on the GPU until they change or are freed.
// While the 3-D scene stands still (the same SceneKey two frames running) it is drawn once into a
// kept texture and only the interface is drawn again over a copy of it; while no shadow caster
// moves the shadow map is kept, and while a few move (a stack turning) under the same light, the
// others are drawn once into a map of their own that each frame's map copies before drawing them. Where the caller can present a rectangle alone over the last frame,
// a frame whose only change is the interface over a still scene draws just where that changed. Its
// text measure, which the application hands its engine, lays texts out in its font. Needs a current
// OpenGL ES 3 context for its whole life, on the thread that made it.
#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/FramePlan.h"
#include "engine/render/GlCaches.h"
#include "engine/render/GlShaders.h"
#include "engine/render/InterfaceBatch.h"
#include "engine/render/InterfaceDamage.h"
#include "engine/ui/Text.h"

namespace engine {

class GlesRenderer {
 public:
  // Compiles the shaders (throws std::runtime_error when they do not) and reads the interface font
  // from `fontFile` (without it texts are left out, after a log line).
  explicit GlesRenderer(const std::filesystem::path& fontFile);
  ~GlesRenderer();
  GlesRenderer(const GlesRenderer&) = delete;
  GlesRenderer& operator=(const GlesRenderer&) = delete;

  // Draws the running engine's current frame on the default framebuffer of `width` × `height`
  // pixels, and returns the rectangle it drew: the whole framebuffer, or, with `onlyChanges` (the
  // caller presents only that rectangle over what the screen shows of the last frame), what
  // changed, which is empty when nothing did. The rest of the framebuffer is then left as it was.
  PixelRect Render(int width, int height, bool onlyChanges = false);

  // The widths of lines in the interface font, for the engine's texts (Text::SetMeasure); empty
  // when the font could not be read. It measures with the renderer's font: the renderer outlives
  // the engine that measures with it.
  TextMeasure textMeasure() const;

  // The framebuffer's pixels, RGBA, rows from the top down.
  static std::vector<std::uint8_t> ReadPixels(int width, int height);

  // Counts, for tests and benchmarks: mesh uploads so far, draw calls in the last frame.
  std::uint64_t meshUploads() const { return meshes_.uploads(); }
  int drawCalls() const { return drawCalls_; }
  // Whether the last frame reused the kept image of a still 3-D scene.
  bool reusedScene() const { return reusedScene_; }

 private:
  // The cameras under the interface, onto `framebuffer`.
  void DrawScene(const FramePlan& plan, GLuint framebuffer, int width, int height);
  void DrawCamera(const CameraPlan& camera, GLuint framebuffer, int screenWidth, int screenHeight);
  void DrawShadowMap(const CameraPlan& camera);
  void DrawMeshes(const CameraPlan& camera);
  void DrawParticles(const CameraPlan& camera);
  // The interface onto the default framebuffer, within `area`.
  void DrawInterface(const InterfaceMesh& mesh, int width, int height, const PixelRect& area);
  // A square depth texture drawn into through a framebuffer of its own: the shadow maps.
  struct DepthMap {
    GLuint texture = 0;
    GLuint framebuffer = 0;
    int size = 0;
  };
  // Makes `map` `size` pixels square if it is not; or frees it.
  void EnsureDepthMap(DepthMap& map, int size);
  void FreeDepthMap(DepthMap& map);
  // Draws `camera`'s shadow casters (but the i-th of them where `leftOut[i]`) into `map`, over what
  // it holds or after clearing it.
  void DrawCasters(const CameraPlan& camera, DepthMap& map, const std::vector<bool>& leftOut, bool clear = true);
  void UploadFont();
  // Draws the scene into the kept image (made or resized to fit), or copies `area` of it to the
  // default framebuffer.
  void KeepScene(const FramePlan& plan, int width, int height);
  void RestoreSceneImage(const PixelRect& area);

  GlProgram meshProgram_;
  GlProgram shadowedMeshProgram_;
  GlProgram shadowProgram_;
  GlProgram particleProgram_;
  GlProgram interfaceProgram_;
  GlMeshCache meshes_;
  GlTextureCache textures_;
  std::unique_ptr<Font> font_;
  GLuint fontTexture_ = 0;
  std::uint64_t fontVersion_ = 0;
  GLuint whiteTexture_ = 0;
  DepthMap shadow_;
  // While some casters move, the others' map, which each frame's map starts from, and what it holds.
  DepthMap stillShadow_;
  SceneKey stillShadowKey_;
  // Each shadow caster of the last frame's map, in order, and the light's projection it was drawn with.
  struct CasterPlace {
    const Mesh* mesh = nullptr;
    std::uint64_t version = 0;
    Matrix4 model{1.0f};
    friend bool operator==(const CasterPlace&, const CasterPlace&) = default;
  };
  std::vector<CasterPlace> lastCasters_;
  Matrix4 lastCasterLight_{0.0f};
  GLuint particleArray_ = 0;
  GLuint particleBuffer_ = 0;
  GLuint interfaceArray_ = 0;
  GLuint interfaceBuffer_ = 0;
  GLuint quadIndexBuffer_ = 0;  // 0-1-2, 2-3-0 for each of quadCapacity_ quads
  std::size_t quadCapacity_ = 0;
  int drawCalls_ = 0;
  SceneKey lastScene_;       // what the 3-D cameras drew in the last frame
  SceneKey lastShadow_;      // what the shadow map holds
  GLuint sceneTexture_ = 0;  // the kept image of the still scene, once it has stood still
  GLuint sceneFramebuffer_ = 0;
  int sceneWidth_ = 0;  // the kept image's size
  int sceneHeight_ = 0;
  bool sceneKept_ = false;  // whether it holds what lastScene_ drew
  bool reusedScene_ = false;
  InterfaceMesh lastInterface_;  // what the last frame's interface drew, on a
                                 // screen of this size:
  int interfaceWidth_ = 0;
  int interfaceHeight_ = 0;
};

}  // namespace engine
