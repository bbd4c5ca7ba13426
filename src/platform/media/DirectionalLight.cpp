// The light's direction and the registry of live lights.
#include "platform/media/DirectionalLight.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Transform.h"

namespace platform {

// Follows the object's transform, so turning the object turns the light.
Vector3 DirectionalLight::direction() const { return transform().forward(); }

// Picks the first light in the registry, or nullptr when none is enabled; callers must handle
// that.
DirectionalLight* DirectionalLight::Main() {
  const auto& lights = ComponentRegistry<DirectionalLight>::Current().items();
  return lights.empty() ? nullptr : lights.front();
}

// Joining here and leaving in OnDisable keeps disabled lights out of what Main() picks from.
void DirectionalLight::OnEnable() { ComponentRegistry<DirectionalLight>::Join(*this); }

void DirectionalLight::OnDisable() { ComponentRegistry<DirectionalLight>::Leave(*this); }

}  // namespace platform
