// Materials of renderers, and the registry of live ones.
#include "engine/media/Renderer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {

void CollectRenderers(Transform& node, std::vector<Renderer*>& out) {
  // The node goes in before its children, and nothing here asks whether it is active.
  if (auto* renderer = node.gameObject().GetComponent<Renderer>()) out.push_back(renderer);
  for (int i = 0; i < node.childCount(); ++i) CollectRenderers(*node.GetChild(i), out);
}

}  // namespace

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  material_ = std::move(material);
  // Any material set here counts as shared, so the next material() call copies it again.
  ownMaterial_ = false;
}

Material& Renderer::material() {
  if (!ownMaterial_) {
    // The copy replaces this renderer's pointer only; others that held the old material keep it
    // unchanged. The flag makes later calls return the same copy.
    material_ = material_ ? material_->Copy() : std::make_shared<Material>();
    ownMaterial_ = true;
  }
  return *material_;
}

std::vector<Renderer*> Renderer::InChildren(GameObject& root) {
  std::vector<Renderer*> renderers;
  CollectRenderers(root.transform(), renderers);
  return renderers;
}

void Renderer::OnEnable() { ComponentRegistry<Renderer>::Join(*this); }

void Renderer::OnDisable() { ComponentRegistry<Renderer>::Leave(*this); }

}  // namespace engine
