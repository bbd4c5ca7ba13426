// A text: a string in lines (split at '\n', no wrapping), a font size and an alignment within the
// element's rectangle, tinted by its colour. Every line is one line height, 1.2 × the font size,
// tall; how wide a line is comes from the running engine's text measure, which a drawing
// application sets to its renderer's font advances. Until then (headless) every character, counted in UTF-8 code points, advances
// 0.5 × the font size. An outline may be drawn round the glyphs. Font sizes are design units.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace engine {

enum class TextAlignment {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

// A line drawn round every glyph of a text, so that its words read over any background (a busy
// 3-D scene behind the interface). Its colour's alpha is multiplied by the text's own.
struct TextOutline {
  Color color{0.0f, 0.0f, 0.0f, 1.0f};
  float width = 0.0f;  // design units; 0 draws none
};

// One laid-out line: its text and its box in the element's own space (one line height tall).
struct TextLine {
  std::string text;
  Rect box;
};

// The width of one line (no '\n' in it) at a font size, design units.
using TextMeasure = std::function<float(std::string_view line, float fontSize)>;

class Text final : public Graphic {
 public:
  static constexpr float kLineHeightPerFontSize = 1.2f;
  static constexpr float kHeadlessAdvancePerFontSize = 0.5f;

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  float fontSize() const { return fontSize_; }
  void SetFontSize(float size) { fontSize_ = size; }
  TextAlignment alignment() const { return alignment_; }
  void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }

  const TextOutline& outline() const { return outline_; }
  void SetOutline(TextOutline outline) { outline_ = outline; }

  float lineHeight() const { return kLineHeightPerFontSize * fontSize_; }

  // The lines placed in `rect` (the element's own space), top line first. An empty text has none.
  std::vector<TextLine> LayOut(Rect rect) const;

  // The measure of every text of the running engine, which a drawing application sets to its
  // renderer's font; an empty one restores the headless one.
  static void SetMeasure(TextMeasure measure);
  static float Measure(std::string_view line, float fontSize);

 private:
  std::string text_;
  float fontSize_ = 32.0f;
  TextAlignment alignment_ = TextAlignment::MiddleCenter;
  TextOutline outline_;
};

}  // namespace engine
