// The scene's directional light: it shines along its object's local +z with a colour and an
// intensity, casts shadows at a resolution chosen by its shadow setting, and carries the ambient
// colour that lights every surface evenly. The renderer uses the first live one (Main()).
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class LightShadows { Off, Low, Medium, High };

// The side of the square shadow map for a shadow setting, pixels; 0 when shadows are off.
constexpr int ShadowMapSize(LightShadows shadows) {
  switch (shadows) {
    case LightShadows::Off: return 0;
    case LightShadows::Low: return 512;
    case LightShadows::Medium: return 1024;
    case LightShadows::High: return 2048;
  }
  return 0;
}

class DirectionalLight final : public Component {
 public:
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float intensity() const { return intensity_; }
  void SetIntensity(float intensity) { intensity_ = intensity; }
  LightShadows shadows() const { return shadows_; }
  void SetShadows(LightShadows shadows) { shadows_ = shadows; }
  Color ambientColor() const { return ambient_; }
  void SetAmbientColor(Color color) { ambient_ = color; }

  // The world direction the light travels in.
  Vector3 direction() const;

  // The first live directional light, or nullptr.
  static DirectionalLight* Main();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Color color_ = kWhite;
  float intensity_ = 1.0f;
  LightShadows shadows_ = LightShadows::High;
  Color ambient_{0.4f, 0.4f, 0.4f, 1.0f};
};

}  // namespace engine
