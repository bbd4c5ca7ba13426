// Base of the components that draw something with a material: mesh renderers and particle
// effects. Live renderers are in ComponentRegistry<Renderer>; a camera draws those whose object's
// layer it renders. An object carries at most one renderer.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/media/Material.h"

namespace engine {

class GameObject;

class Renderer : public Component {
 public:
  // The material as shared with others: changing it changes every renderer that shares it.
  const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // The renderer's own material: on first use a copy of the shared one (a white one when there is
  // none), which from then on is this renderer's alone and is also its shared material.
  Material& material();

  // Drawing order: lower first. Among things drawn with blending (particles) equal ones come in the
  // order they went live; among meshes, those of one order are grouped by material. A mesh that
  // covers much and hides little (the floor) draws after the rest, which then hide part of it.
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // Whether it casts shadows (it always receives them); the floor need not, as nothing lies under it.
  bool castsShadows() const { return castsShadows_; }
  void SetCastsShadows(bool casts) { castsShadows_ = casts; }

  // The renderers of `root` and of every object below it, active or not, depth first.
  static std::vector<Renderer*> InChildren(GameObject& root);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<Material> material_;
  bool ownMaterial_ = false;
  int sortingOrder_ = 0;
  bool castsShadows_ = true;
};

}  // namespace engine
