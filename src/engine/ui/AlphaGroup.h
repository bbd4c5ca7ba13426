// An alpha group: one alpha for an element and everything below it, multiplied into every graphic's
// colour there (groups above multiply too), and two switches for the same subtree: whether its
// graphics take pointer input at all (a group that blocks nothing lets the pointer through to what
// lies beneath) and whether its controls are interactable. A disabled group has no effect.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class GameObject;

class AlphaGroup final : public Component {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float alpha);  // kept within 0 … 1

  bool blocksPointerInput() const { return blocksPointerInput_; }
  void SetBlocksPointerInput(bool blocks) { blocksPointerInput_ = blocks; }

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }

  // What the groups on an object and its ancestors add up to.
  struct Effect {
    float alpha = 1.0f;
    bool blocksPointerInput = true;
    bool interactable = true;
  };
  // Adds the groups of `object` itself (not its ancestors) to `effect`.
  static void Apply(const GameObject& object, Effect& effect);
  // The groups of `object` and every ancestor.
  static Effect Above(const GameObject& object);

 private:
  float alpha_ = 1.0f;
  bool blocksPointerInput_ = true;
  bool interactable_ = true;
};

}  // namespace engine
