// The table of layer names.
#include "engine/core/LayerMask.h"

#include <array>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr std::array<std::pair<std::string_view, int>, 4> kNames{{
    {"Default", Layers::kDefault},
    {"UI", Layers::kUI},
    {"TouchArea", Layers::kTouchArea},
    {"Gift", Layers::kGift},
}};

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  for (const auto& [layerName, layer] : kNames) {
    if (layerName == name) return layer;
  }
  return -1;
}

std::string_view LayerMask::LayerToName(int layer) {
  for (const auto& [layerName, named] : kNames) {
    if (named == layer) return layerName;
  }
  return {};
}

LayerMask LayerMask::Named(std::string_view name) {
  const int layer = NameToLayer(name);
  if (layer < 0) {
    Log::Error("LayerMask::Named: no layer is called \"" + std::string(name) +
               "\"; the named layers are in engine/core/LayerMask.cpp");
  }
  return Of(layer);
}

}  // namespace engine
