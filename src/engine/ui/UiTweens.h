// Tweens of what the game animates on the interface: an image's (or text's) colour, an alpha
// group's alpha and a rectangle's anchored position, whole or one axis (design units).
#pragma once

#include "engine/tween/Tweens.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::tween {

inline Tween GraphicColor(Graphic& graphic, Color end, float duration) {
  return Property(graphic, &Graphic::color, &Graphic::SetColor, end, duration);
}

inline Tween Fade(AlphaGroup& group, float endAlpha, float duration) {
  return Property(group, &AlphaGroup::alpha, &AlphaGroup::SetAlpha, endAlpha, duration);
}

inline Tween AnchorPos(RectTransform& rect, Vector2 end, float duration) {
  return Property(rect, &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition, end, duration);
}

// One axis of the anchored position; the other keeps whatever value it has at each step.
inline Tween AnchorPos(RectTransform& rect, Axis axis, float end, float duration) {
  const int index = axis == Axis::Y ? 1 : 0;
  return To<float>(
      rect, [&rect, index] { return rect.anchoredPosition()[index]; },
      [&rect, index](float value) {
        Vector2 position = rect.anchoredPosition();
        position[index] = value;
        rect.SetAnchoredPosition(position);
      },
      end, duration);
}

}  // namespace engine::tween
