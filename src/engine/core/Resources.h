// Assets registered under resource paths ("Prefabs/TouchArea", "Sounds/flip", …) and loaded by
// path. The registry shares ownership of each asset with whoever loaded it; a template is a
// function that builds a fresh object tree each time it is instantiated.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Transform;
class World;

// Base of every kind of asset.
class Asset {
 public:
  virtual ~Asset() = default;
};

class Template final : public Asset {
 public:
  // Builds the tree in `world` as a root object and returns its root.
  using Builder = std::function<GameObject*(World& world)>;
  explicit Template(Builder builder) : builder_(std::move(builder)) {}

  // A fresh tree: a root object, or a child of `parent` keeping the template's local placement.
  // Its components wake once the whole tree is built.
  GameObject* Instantiate(World& world, Transform* parent = nullptr) const;

 private:
  Builder builder_;
};

class Resources {
 public:
  // Registers (or replaces) the asset at `path`.
  void Register(std::string path, std::shared_ptr<const Asset> asset);
  // Registers every asset of `other` (made elsewhere, on another thread), replacing any at its path.
  void Absorb(Resources&& other);

  // The asset at `path` if there is one of kind T, else nullptr.
  template <class T>
  std::shared_ptr<const T> Load(std::string_view path) const {
    const auto found = assets_.find(path);
    return found == assets_.end() ? nullptr : std::dynamic_pointer_cast<const T>(found->second);
  }

 private:
  std::map<std::string, std::shared_ptr<const Asset>, std::less<>> assets_;
};

// A fresh tree from `asset` in the running engine's world; nullptr when there is no template.
GameObject* Instantiate(const std::shared_ptr<const Template>& asset, Transform* parent = nullptr);

}  // namespace engine
