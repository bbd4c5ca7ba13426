// What every drawn interface element has: a colour and whether it takes pointer input. A graphic is
// drawn by the canvas above it, in the rectangle of its object's rect transform (without one it is
// neither drawn nor hit); an object carries at most one graphic.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

class RectTransform;

class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }

  // Whether the hit test lists this graphic under the pointer.
  bool takesPointerInput() const { return takesPointerInput_; }
  void SetTakesPointerInput(bool takes) { takesPointerInput_ = takes; }

  RectTransform* rectTransform() const;

  // The colour's alpha times the alpha of every alpha group on the element and above it.
  float EffectiveAlpha() const;

 private:
  Color color_ = kWhite;
  bool takesPointerInput_ = true;
};

}  // namespace engine
