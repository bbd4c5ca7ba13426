#include "engine/render/FramePlan.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/BitCast.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/media/Camera.h"
#include "engine/media/DirectionalLight.h"
#include "engine/media/MeshFilter.h"
#include "engine/media/MeshRenderer.h"
#include "engine/media/ParticleEffect.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

// The map is never smaller than this (unless the light's setting is): below it a texel of the map
// fitted to a board spans more than a pixel of a small window, and its shadow edges show steps.
constexpr int kSmallestShadowMap = 1024;

// Corner `index` (0 … 7, a bit for each axis: x, y, z) of the box from `low` to `high`.
Vector3 BoxCorner(Vector3 low, Vector3 high, int index) {
  return {(index & 1) != 0 ? high.x : low.x, (index & 2) != 0 ? high.y : low.y, (index & 4) != 0 ? high.z : low.z};
}

// The world boxes of the shadow casters among `draws`.
std::vector<CasterBox> CasterBoxes(const std::vector<MeshDraw>& draws) {
  std::vector<CasterBox> boxes;
  for (const MeshDraw& draw : draws) {
    if (!draw.castsShadow) continue;
    const Vector3 low = draw.mesh->boundsMin();
    const Vector3 high = draw.mesh->boundsMax();
    CasterBox& box = boxes.emplace_back();
    for (int corner = 0; corner < 8; ++corner) {
      box[static_cast<std::size_t>(corner)] = Vector3(draw.model * Vector4(BoxCorner(low, high, corner), 1.0f));
    }
  }
  return boxes;
}

// Whether the shadow of a caster whose box spans `low` … `high` in the light's space (`lightView`)
// can fall inside the view volume of `viewProjection`: its box drawn out along the light to
// `farthest` (light depth) is not wholly outside one of the volume's six planes. A caster beside
// the view whose shadow falls away from it, as a car waiting off screen, does not count.
bool ShadowReachesView(Vector3 low, Vector3 high, float farthest, const Matrix4& lightView, const Matrix4& viewProjection) {
  const Matrix4 lightToClip = viewProjection * glm::inverse(lightView);
  std::array<Vector4, 8> corners;
  const Vector3 drawnOut(high.x, high.y, std::max(high.z, farthest));
  for (int corner = 0; corner < 8; ++corner) {
    corners[static_cast<std::size_t>(corner)] = lightToClip * Vector4(BoxCorner(low, drawnOut, corner), 1.0f);
  }
  // Inside the volume, −w ≤ x, y, z ≤ w in clip space: plane (axis, side) is side × coordinate ≤ w.
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {-1.0f, 1.0f}) {
      const bool allOutside = std::all_of(corners.begin(), corners.end(),
                                          [axis, side](const Vector4& clip) { return side * clip[axis] > clip.w; });
      if (allOutside) return false;
    }
  }
  return true;
}

// The light as `camera` draws it into a viewport whose larger side is `viewportPixels`, with its
// shadow map fitted to the camera's view and the shadow casters among `draws`. The map is no finer
// than a large viewport needs: fitted to the casters, the power of two at or above half its larger
// side (1024 at 1080 × 1920) gives edges as clean as twice that over the whole view did; and no
// coarser than kSmallestShadowMap, so the default 540 × 960 window gets 1024 as well.
LightPlan PlanLight(const Camera& camera, int viewportPixels, const std::vector<MeshDraw>& draws) {
  LightPlan plan;
  const DirectionalLight* light = DirectionalLight::Main();
  if (light == nullptr) return plan;
  const Color color = light->color();
  const float intensity = light->intensity();
  plan.color = {color.r * intensity, color.g * intensity, color.b * intensity, 1.0f};
  plan.ambient = light->ambientColor();
  const Vector3 direction = light->direction();
  if (glm::length(direction) < 1e-6f) return plan;
  plan.direction = glm::normalize(direction);
  plan.shadowMapSize = camera.drawsShadows() ? ShadowMapSize(light->shadows()) : 0;
  if (plan.shadowMapSize > 0) {
    while (plan.shadowMapSize >= viewportPixels && plan.shadowMapSize > kSmallestShadowMap) plan.shadowMapSize /= 2;
    const float far = std::min(camera.farClipPlane(), kShadowDistance);
    const Matrix4 shadowed =
        glm::perspectiveLH_NO(glm::radians(camera.fieldOfView()), camera.aspect(), camera.nearClipPlane(), far);
    plan.shadowViewProjection = FitShadow(plan.direction, shadowed * camera.viewMatrix(), CasterBoxes(draws));
  }
  return plan;
}

// Every live mesh renderer the camera shows, grouped by material (groups in order of first
// appearance, so the order is stable from frame to frame).
std::vector<MeshDraw> PlanMeshes(const Camera& camera, const std::vector<Renderer*>& renderers) {
  std::vector<MeshDraw> draws;
  for (Renderer* renderer : renderers) {
    if (dynamic_cast<MeshRenderer*>(renderer) == nullptr || !camera.Renders(renderer->gameObject())) continue;
    const auto* filter = renderer->gameObject().GetComponent<MeshFilter>();
    if (filter == nullptr || !filter->mesh() || filter->mesh()->triangles().empty()) continue;
    const Material* material = renderer->sharedMaterial().get();
    draws.push_back({filter->mesh(), material, material != nullptr ? material->color() : kWhite,
                     renderer->transform().localToWorldMatrix(), renderer->castsShadows(), renderer->sortingOrder()});
  }
  std::vector<const Material*> groups;
  for (const MeshDraw& draw : draws) {
    if (std::find(groups.begin(), groups.end(), draw.material) == groups.end()) groups.push_back(draw.material);
  }
  std::stable_sort(draws.begin(), draws.end(), [&groups](const MeshDraw& a, const MeshDraw& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    return std::find(groups.begin(), groups.end(), a.material) < std::find(groups.begin(), groups.end(), b.material);
  });
  return draws;
}

// Every live particle the camera shows as a quad facing it, effects in sorting order. Effects under
// a canvas are the interface's to draw.
std::vector<ParticleVertex> PlanParticles(const Camera& camera, const std::vector<Renderer*>& renderers) {
  std::vector<const ParticleEffect*> effects;
  for (Renderer* renderer : renderers) {
    const auto* effect = dynamic_cast<const ParticleEffect*>(renderer);
    if (effect != nullptr && camera.Renders(effect->gameObject()) && CanvasAbove(effect->transform()) == nullptr) {
      effects.push_back(effect);
    }
  }
  std::stable_sort(effects.begin(), effects.end(),
                   [](const ParticleEffect* a, const ParticleEffect* b) { return a->sortingOrder() < b->sortingOrder(); });
  const Vector3 right = camera.transform().right();
  const Vector3 up = camera.transform().up();
  constexpr Vector2 kCorners[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
  std::vector<ParticleVertex> vertices;
  for (const ParticleEffect* effect : effects) {
    for (const Particle& particle : effect->particles()) {
      const float half = particle.size * 0.5f;
      for (const Vector2 corner : kCorners) {
        vertices.push_back({particle.position + (right * corner.x + up * corner.y) * half, corner, particle.color});
      }
    }
  }
  return vertices;
}

}  // namespace

Matrix4 FitShadow(Vector3 direction, const Matrix4& viewProjection, std::span<const CasterBox> casters) {
  const Vector3 up = std::abs(direction.y) > 0.99f ? Vector3(0.0f, 0.0f, 1.0f) : Vector3(0.0f, 1.0f, 0.0f);
  const Matrix4 lightView = glm::lookAtLH(Vector3(0.0f), direction, up);
  const Matrix4 toWorld = glm::inverse(viewProjection);
  Vector3 low(INFINITY);
  Vector3 high(-INFINITY);
  for (int corner = 0; corner < 8; ++corner) {
    const Vector4 world = toWorld * Vector4(BoxCorner(Vector3(-1.0f), Vector3(1.0f), corner), 1.0f);
    const Vector3 light = Vector3(lightView * (world / world.w));
    low = glm::min(low, light);
    high = glm::max(high, light);
  }
  Vector2 castersLow(INFINITY);
  Vector2 castersHigh(-INFINITY);
  for (const CasterBox& box : casters) {
    Vector3 boxLow(INFINITY);
    Vector3 boxHigh(-INFINITY);
    for (const Vector3& point : box) {
      const Vector3 light = Vector3(lightView * Vector4(point, 1.0f));
      boxLow = glm::min(boxLow, light);
      boxHigh = glm::max(boxHigh, light);
    }
    if (!ShadowReachesView(boxLow, boxHigh, high.z, lightView, viewProjection)) continue;
    castersLow = glm::min(castersLow, Vector2(boxLow));
    castersHigh = glm::max(castersHigh, Vector2(boxHigh));
  }
  const Vector2 fittedLow = glm::max(Vector2(low), castersLow - kShadowCasterMargin);
  const Vector2 fittedHigh = glm::min(Vector2(high), castersHigh + kShadowCasterMargin);
  if (fittedLow.x < fittedHigh.x && fittedLow.y < fittedHigh.y) {
    low = Vector3(fittedLow, low.z);
    high = Vector3(fittedHigh, high.z);
  }
  return glm::orthoLH_NO(low.x, high.x, low.y, high.y, low.z - kShadowCasterReach, high.z) * lightView;
}

FramePlan PlanFrame(int width, int height) {
  FramePlan plan;
  if (width <= 0 || height <= 0) return plan;
  const std::vector<Renderer*>& renderers = ComponentRegistry<Renderer>::Current().items();
  for (const Camera* camera : Camera::AllCameras()) {
    CameraPlan pass;
    const Vector4 rect = camera->rect();
    const auto pixels = [](float fraction, int size) { return static_cast<int>(std::lround(fraction * static_cast<float>(size))); };
    pass.x = pixels(rect.x, width);
    pass.y = pixels(rect.y, height);
    pass.width = pixels(rect.x + rect.z, width) - pass.x;
    pass.height = pixels(rect.y + rect.w, height) - pass.y;
    if (pass.width <= 0 || pass.height <= 0) continue;
    pass.clearsColor = camera->clear() == Camera::Clear::Background;
    pass.background = camera->backgroundColor();
    pass.overInterface = camera->drawsOverInterface();
    pass.view = camera->viewMatrix();
    pass.projection = camera->projectionMatrix();
    pass.position = camera->transform().position();
    pass.meshes = PlanMeshes(*camera, renderers);
    pass.light = PlanLight(*camera, std::max(pass.width, pass.height), pass.meshes);
    pass.particles = PlanParticles(*camera, renderers);
    plan.cameras.push_back(std::move(pass));
  }
  return plan;
}

// Appends values to a scene key's words, floats by their bits so that any change at all tells.
class KeyWriter {
 public:
  explicit KeyWriter(std::vector<std::uint64_t>& words) : words_(words) {}
  void Add(std::uint64_t word) { words_.push_back(word); }
  void Add(int value) { Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(value))); }
  void Add(bool value) { Add(std::uint64_t{value ? 1u : 0u}); }
  void Add(float value) { Add(std::uint64_t{engine::BitCast<std::uint32_t>(value)}); }
  void Add(const Color& color) { AddFloats(&color.r, 4); }
  void Add(const Vector2& vector) { AddFloats(&vector.x, 2); }
  void Add(const Vector3& vector) { AddFloats(&vector.x, 3); }
  void Add(const Matrix4& matrix) { AddFloats(&matrix[0][0], 16); }

 private:
  void AddFloats(const float* values, int count) {
    for (int index = 0; index < count; ++index) Add(values[index]);
  }

  std::vector<std::uint64_t>& words_;
};

void SceneKey::AddMesh(KeyWriter& key, const MeshDraw& draw) {
  meshes_.push_back(draw.mesh);
  key.Add(draw.mesh->version());
  key.Add(draw.model);
}

SceneKey SceneKey::ShadowOf(const CameraPlan& camera) {
  SceneKey shadow;
  KeyWriter key(shadow.words_);
  key.Add(camera.light.shadowMapSize);
  key.Add(camera.light.shadowViewProjection);
  for (const MeshDraw& draw : camera.meshes) {
    if (draw.castsShadow) shadow.AddMesh(key, draw);
  }
  return shadow;
}

SceneKey::SceneKey(const FramePlan& plan) {
  KeyWriter key(words_);
  for (const CameraPlan& camera : plan.cameras) {
    if (camera.overInterface) continue;
    key.Add(camera.x);
    key.Add(camera.y);
    key.Add(camera.width);
    key.Add(camera.height);
    key.Add(camera.clearsColor);
    key.Add(camera.background);
    key.Add(camera.view);
    key.Add(camera.projection);
    key.Add(camera.light.direction);
    key.Add(camera.light.color);
    key.Add(camera.light.ambient);
    key.Add(camera.light.shadowMapSize);
    key.Add(camera.light.shadowViewProjection);
    key.Add(static_cast<std::uint64_t>(camera.meshes.size()));
    for (const MeshDraw& draw : camera.meshes) {
      AddMesh(key, draw);
      key.Add(draw.color);
      key.Add(draw.castsShadow);
    }
    key.Add(static_cast<std::uint64_t>(camera.particles.size()));
    for (const ParticleVertex& vertex : camera.particles) {
      key.Add(vertex.position);
      key.Add(vertex.corner);
      key.Add(vertex.color);
    }
  }
}

}  // namespace engine
