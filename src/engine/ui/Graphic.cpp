// The parts every graphic shares.
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Looks up the rect transform and alpha groups on each call and caches neither, so later changes
// to them count.
RectTransform* Graphic::rectTransform() const { return gameObject().GetComponent<RectTransform>(); }

float Graphic::EffectiveAlpha() const { return color_.a * AlphaGroup::Above(gameObject()).alpha; }

}  // namespace engine
