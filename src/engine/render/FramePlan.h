// What one frame of the 3-D scene draws, worked out from the running engine without touching GL:
// for each camera in drawing order its viewport, clear, matrices and light (with the shadow map's
// projection fitted to the shadow casters the camera sees), its opaque meshes grouped by material, and its
// particles as camera-facing quads in sorting order (but those under a canvas, which the interface
// draws). The GL renderer draws a plan as it is; tests
// read it. Valid until the end of the frame (it points at materials it does not own).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/media/Material.h"
#include "engine/media/Mesh.h"

namespace engine {

// One mesh renderer: a mesh drawn at a place with a material's colour.
struct MeshDraw {
  std::shared_ptr<const Mesh> mesh;
  const Material* material = nullptr;  // what draws are grouped by
  Color color;                         // the material's colour, times the vertex colours
  Matrix4 model{1.0f};                 // local to world
  bool castsShadow = true;             // drawn into the shadow map
  int sortingOrder = 0;                // the renderer's: lower draws first
};

// One corner of a particle's quad; four per particle, in the order of an ImageQuad.
struct ParticleVertex {
  Vector3 position{0.0f};  // world units
  Vector2 corner{0.0f};    // −1 … 1 across the quad, for its round shape
  Color color;
};

// The scene's directional light as one camera draws it.
struct LightPlan {
  Vector3 direction{0.0f, -1.0f, 0.0f};  // the way the light travels, unit length
  Color color = kBlack;                   // colour × intensity; black without a light
  Color ambient{0.4f, 0.4f, 0.4f, 1.0f};
  int shadowMapSize = 0;                  // pixels; 0 draws no shadows
  Matrix4 shadowViewProjection{1.0f};     // world to the shadow map's clip space
};

struct CameraPlan {
  int x = 0;  // viewport, pixels from the bottom-left of the screen
  int y = 0;
  int width = 0;
  int height = 0;
  bool clearsColor = true;  // clear to the background, or keep what is drawn (depth cleared)
  Color background = kBlack;
  bool overInterface = false;  // drawn after the interface
  Matrix4 view{1.0f};
  Matrix4 projection{1.0f};
  Vector3 position{0.0f};  // of the camera, world units
  LightPlan light;
  std::vector<MeshDraw> meshes;            // grouped by material, in the order they went live within a group
  std::vector<ParticleVertex> particles;   // four a particle, in sorting order
};

struct FramePlan {
  std::vector<CameraPlan> cameras;  // in drawing order
};

// What the cameras drawn under the interface show, reduced to words that compare equal only when
// two frames draw the same 3-D image: each camera's viewport, clear, matrices and light, every
// mesh draw with the mesh's version (a mesh changed in place gives another key), and every
// particle corner. The renderer keeps the 3-D image of a still scene and draws only the interface
// over it while the key stays the same.
class KeyWriter;
class SceneKey {
 public:
  SceneKey() = default;
  explicit SceneKey(const FramePlan& plan);
  // What `camera`'s shadow map holds: its size, the light's projection and every shadow caster
  // (the renderer keeps the map while that stays the same, as when only particles move).
  static SceneKey ShadowOf(const CameraPlan& camera);
  // The same for the casters but the i-th of them where `leftOut[i]`.
  static SceneKey ShadowOf(const CameraPlan& camera, const std::vector<bool>& leftOut);
  friend bool operator==(const SceneKey&, const SceneKey&) = default;

 private:
  // Adds a mesh draw's mesh, its version and its matrix.
  void AddMesh(KeyWriter& key, const MeshDraw& draw);

  std::vector<std::uint64_t> words_;
  // The meshes drawn, held so that no new mesh takes a freed one's address while the key lives.
  std::vector<std::shared_ptr<const Mesh>> meshes_;
};

// How far from a camera shadows are drawn (the shadow map covers its view up to this depth).
inline constexpr float kShadowDistance = 16.0f;  // world units

// The plan of the running engine's current frame on a screen of `width` × `height` pixels.
FramePlan PlanFrame(int width, int height);

// A shadow caster's box in the world: the eight corners of its mesh's bounds, placed.
using CasterBox = std::array<Vector3, 8>;

// The world-to-clip matrix of a shadow map for light travelling along `direction` (unit length)
// that covers the whole view volume of `viewProjection`, reaching kShadowCasterReach back toward
// the light so that casters above the view still cast into it. Across the light it covers only the
// bounds of the `casters` whose shadows can fall in the view, grown by kShadowCasterMargin, where
// they overlap the view: nothing else can be shadowed, so the map's texels are spent on the board
// alone, and a caster away from the view (the car waiting off screen) does not stretch the map.
// Without casters in view it covers the view.
inline constexpr float kShadowCasterReach = 30.0f;  // world units
inline constexpr float kShadowCasterMargin = 0.5f;  // world units, room for the lookup's blended texels
inline constexpr float kShadowFitStep = 1.0f;       // world units, the grid the fit is snapped to
Matrix4 FitShadow(Vector3 direction, const Matrix4& viewProjection, std::span<const CasterBox> casters = {});

}  // namespace engine
