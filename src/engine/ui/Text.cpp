// Line layout of texts and the measure of their widths.
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

namespace {

// Splits a text at its newlines, sizes each piece and stacks the boxes inside a rectangle. LayOut
// takes widths from Measure, which calls the function kept in the running engine's service, so a
// non-empty text needs an engine. Until SetMeasure replaces it, that function is this one, which
// counts bytes that start a UTF-8 character: "né" is 3 bytes but 2 characters, so 32 wide at size
// 32.
float HeadlessMeasure(std::string_view line, float fontSize) {
  const auto isContinuationByte = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0u) == 0x80u; };
  const auto characters = std::count_if(line.begin(), line.end(), [&](char byte) { return !isContinuationByte(byte); });
  return static_cast<float>(characters) * Text::kHeadlessAdvancePerFontSize * fontSize;
}

// The running engine's measure.
struct TextMeasures final : EngineService {
  TextMeasure measure = HeadlessMeasure;
};

TextMeasure& CurrentMeasure() { return Engine::Current().Service<TextMeasures>().measure; }

}  // namespace

// An empty std::function would throw when Measure calls it, so it is never stored.
void Text::SetMeasure(TextMeasure measure) { CurrentMeasure() = measure ? std::move(measure) : HeadlessMeasure; }

float Text::Measure(std::string_view line, float fontSize) { return CurrentMeasure()(line, fontSize); }

std::vector<TextLine> Text::LayOut(Rect rect) const {
  std::vector<TextLine> lines;
  if (text_.empty()) return lines;
  for (std::size_t start = 0;;) {
    const std::size_t end = text_.find('\n', start);
    // A trailing newline still yields a last, empty line: "a\n" gives "a" and "".
    lines.push_back({text_.substr(start, end == std::string::npos ? std::string::npos : end - start), {}});
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // Relies on the enumerators' order, three to a row: MiddleRight is 5, so column 2 and row 1.
  const int column = static_cast<int>(alignment_) % 3;  // 0 left, 1 centre, 2 right
  const int row = static_cast<int>(alignment_) / 3;     // 0 upper, 1 middle, 2 lower
  const float height = lineHeight();
  const float blockHeight = height * static_cast<float>(lines.size());
  // The block's upper edge, with y growing upwards. Two lines of height 12 centred on y = 0 give
  // top 12, and boxes starting at 0 and -12.
  const float top = row == 0 ? rect.yMax() : row == 1 ? rect.center().y + blockHeight * 0.5f : rect.yMin() + blockHeight;
  for (std::size_t index = 0; index < lines.size(); ++index) {
    TextLine& line = lines[index];
    const float width = Measure(line.text, fontSize_);
    const float left = column == 0 ? rect.xMin() : column == 1 ? rect.center().x - width * 0.5f : rect.xMax() - width;
    line.box = {left, top - height * static_cast<float>(index + 1), width, height};
  }
  return lines;
}

}  // namespace engine
