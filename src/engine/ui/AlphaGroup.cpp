// Alpha groups combined down the hierarchy.
#include "engine/ui/AlphaGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

// Folds alpha groups into one Effect. Alphas multiply and the switches combine by AND, so the
// order of visiting does not matter and a single refusing group decides for everything below it.
void AlphaGroup::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

void AlphaGroup::Apply(const GameObject& object, Effect& effect) {
  const auto* group = object.GetComponent<AlphaGroup>();
  if (group == nullptr || !group->enabled()) return;
  effect.alpha *= group->alpha_;
  effect.blocksPointerInput = effect.blocksPointerInput && group->blocksPointerInput_;
  effect.interactable = effect.interactable && group->interactable_;
}

AlphaGroup::Effect AlphaGroup::Above(const GameObject& object) {
  Effect effect;
  // Climbs from the object itself to the root; groups of 0.5 and 0.4 on the way give 0.2.
  for (const Transform* node = &object.transform(); node != nullptr; node = node->parent()) {
    Apply(node->gameObject(), effect);
  }
  return effect;
}

}  // namespace engine
