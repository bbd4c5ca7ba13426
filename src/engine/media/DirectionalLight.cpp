// The light's direction and the registry of live lights.
#include "engine/media/DirectionalLight.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"

namespace engine {

// Takes the light's direction from its transform's forward axis and keeps enabled lights in a
// registry. Main returns the front of that list, or null when no light is enabled.
Vector3 DirectionalLight::direction() const { return transform().forward(); }

DirectionalLight* DirectionalLight::Main() {
  const auto& lights = ComponentRegistry<DirectionalLight>::Current().items();
  return lights.empty() ? nullptr : lights.front();
}

void DirectionalLight::OnEnable() { ComponentRegistry<DirectionalLight>::Join(*this); }

void DirectionalLight::OnDisable() { ComponentRegistry<DirectionalLight>::Leave(*this); }

}  // namespace engine
