// The table of layer names.
#include "engine/core/LayerMask.h"

#include <array>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Keeps layer names in a service of the running engine, so reaching the table needs a current
// engine and the names end with it. NameLayer searches through NameToLayer before it stores, which
// keeps a name on one layer at most, and Named turns the same search into a mask.
constexpr int kLayers = 32;

// The running engine's table: layer n's name at [n], "" for a layer without one. The engine names
// its own two.
struct LayerNames final : EngineService {
  std::array<std::string, kLayers> names = [] {
    std::array<std::string, kLayers> named{};
    named[Layers::kDefault] = "Default";
    named[Layers::kUI] = "UI";
    return named;
  }();
};

std::array<std::string, kLayers>& Names() { return Engine::Current().Service<LayerNames>().names; }

}  // namespace

void LayerMask::NameLayer(int layer, std::string_view name) {
  if (layer < 0 || layer >= kLayers || name.empty()) {
    Log::Error("LayerMask::NameLayer: layer " + std::to_string(layer) + " \"" + std::string(name) +
               "\" is not a layer 0 … 31 with a name; nothing was named");
    return;
  }
  // Repeating a layer's own name passes: "UI" for layer 5 finds 5, while "UI" for layer 9 is
  // refused.
  if (const int named = NameToLayer(name); named >= 0 && named != layer) {
    Log::Error("LayerMask::NameLayer: \"" + std::string(name) + "\" already names layer " + std::to_string(named) +
               "; layer " + std::to_string(layer) + " keeps its name");
    return;
  }
  Names()[static_cast<std::size_t>(layer)] = std::string(name);
}

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed layers hold empty strings, so an empty search would otherwise return the first of
  // them, layer 1 in a new table.
  if (name.empty()) return -1;
  const std::array<std::string, kLayers>& names = Names();
  for (int layer = 0; layer < kLayers; ++layer) {
    if (names[static_cast<std::size_t>(layer)] == name) return layer;
  }
  return -1;
}

// The view points into the table's string, so renaming the layer or ending the engine invalidates
// it.
std::string_view LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayers) return {};
  return Names()[static_cast<std::size_t>(layer)];
}

LayerMask LayerMask::Named(std::string_view name) {
  const int layer = NameToLayer(name);
  if (layer < 0) {
    Log::Error("LayerMask::Named: no layer is called \"" + std::string(name) +
               "\"; the engine names \"Default\" and \"UI\", the game the others (LayerMask::NameLayer)");
  }
  // A failed search arrives here as −1, which Of turns into the empty mask.
  return Of(layer);
}

}  // namespace engine
