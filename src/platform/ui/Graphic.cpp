// The parts every graphic shares.
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/RectTransform.h"

namespace platform {

RectTransform* Graphic::rectTransform() const { return gameObject().GetComponent<RectTransform>(); }

// Worked out afresh at each call, so a change to the colour or to a group above shows at the next.
float Graphic::EffectiveAlpha() const { return color_.a * AlphaGroup::Above(gameObject()).alpha; }

}  // namespace platform
