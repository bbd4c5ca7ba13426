// Material properties.
#include "engine/media/Material.h"

namespace engine {

float Material::GetFloat(std::string_view property, float fallback) const {
  // The map compares with std::less<>, so a string_view is looked up without building a
  // std::string.
  const auto found = floats_.find(property);
  return found == floats_.end() ? fallback : found->second;
}

void Material::SetFloat(std::string_view property, float value) {
  const auto found = floats_.find(property);
  if (found == floats_.end()) {
    // Only the first set of a property pays for a std::string key; later sets overwrite the value
    // in place.
    floats_.emplace(std::string(property), value);
  } else {
    found->second = value;
  }
}

bool Material::HasFloat(std::string_view property) const { return floats_.find(property) != floats_.end(); }

}  // namespace engine
