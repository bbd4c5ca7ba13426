/*
 * Builds object trees from templates and fills the path-to-asset table, where a later registration
 * replaces an earlier one.
 */
#include "engine/core/Resources.h"

#include "engine/core/Engine.h"
#include "engine/core/World.h"

namespace engine {

GameObject* Template::Instantiate(World& world, Transform* parent) const {
  // Held until return, so the tree is already under its parent when its components wake.
  const World::BuildBatch batch(world);
  GameObject* root = builder_(world);
  if (root != nullptr && parent != nullptr) root->transform().SetParent(parent, false);
  return root;
}

void Resources::Register(std::string path, std::shared_ptr<const Asset> asset) {
  assets_.insert_or_assign(std::move(path), std::move(asset));
}

void Resources::Absorb(Resources&& other) {
  // Map keys are const, so the path is copied and only the asset moves.
  for (auto& [path, asset] : other.assets_) assets_.insert_or_assign(path, std::move(asset));
  other.assets_.clear();
}

GameObject* Instantiate(const std::shared_ptr<const Template>& asset, Transform* parent) {
  return asset == nullptr ? nullptr : asset->Instantiate(Engine::Current().world(), parent);
}

}  // namespace engine
