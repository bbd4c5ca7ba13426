// A material: the colour a mesh or image is drawn with and named float properties the renderer
// reads ("_Amount" darkens and greys an image). Renderers and images share a material through a
// shared pointer; whoever must change one without touching the others takes a Copy() first.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Resources.h"

namespace engine {

class Material final : public Asset {
 public:
  explicit Material(std::string name = "Material", Color color = kWhite) : name_(std::move(name)), color_(color) {}

  const std::string& name() const { return name_; }
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }

  // The float property `property`, or `fallback` when it was never set.
  float GetFloat(std::string_view property, float fallback = 0.0f) const;
  void SetFloat(std::string_view property, float value);
  bool HasFloat(std::string_view property) const;
  const std::map<std::string, float, std::less<>>& floats() const { return floats_; }

  // A separate material with the same name, colour and properties.
  std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

 private:
  std::string name_;
  Color color_;
  std::map<std::string, float, std::less<>> floats_;
};

}  // namespace engine
