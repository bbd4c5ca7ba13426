// difficultychart: draws the difficulty of every level of a table as a PNG (docs/difficulty.png):
// above, each level's hardness as a bar (the curve's levels in blue, the tutorial's in grey), the
// hardness aimed at as a dark tick, and, with --before, another table's levels as pale bars
// behind; below, the share of each level's first moves that lose. Level numbers every ten levels,
// hardness every unit, and a line where the levels that repeat for ever begin.
#include <CLI/CLI.hpp>
#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "TextFile.h"
#include "rules/LevelCheck.h"
#include "rules/LevelTables.h"

namespace {

using Rgb = std::array<std::uint8_t, 3>;

// Pixels a level. The level's own bar leaves one free at each side; the pale bars and the aim
// ticks take all eight.
constexpr int kBarWidth = 8;
constexpr int kLeft = 44;
constexpr int kTop = 16;
constexpr int kUnit = 34;          // pixels a unit of hardness
// Harder levels are drawn as if they were this hard. The panel is 14 * 34 = 476 pixels high.
constexpr int kUnits = 14;         // hardness shown, 0 … kUnits
constexpr int kGap = 40;           // between the two panels, the level numbers in it
constexpr int kShareHeight = 110;  // the losing share's panel, 0 … 1
constexpr int kBottom = 16;

constexpr Rgb kBackground{255, 255, 255};
constexpr Rgb kGrid{226, 229, 236};
constexpr Rgb kAxis{120, 126, 140};
// For levels that have an aimed hardness; the others get kOther.
constexpr Rgb kCurve{70, 130, 230};
constexpr Rgb kOther{160, 166, 178};
constexpr Rgb kBefore{250, 205, 160};
constexpr Rgb kAim{30, 34, 52};
constexpr Rgb kLosing{235, 120, 60};
constexpr Rgb kInk{60, 64, 80};

// Rows count from the top here, as in a PNG, so nothing is flipped on writing. Later fills replace
// earlier ones without blending, so the order of drawing decides what stays visible.
class Picture {
 public:
  Picture(int width, int height)
      : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height) * 3, 255) {}

  // x1 and y1 are just past the rectangle. It is clipped to the picture, and one with no width or
  // height draws nothing, as the bar of a level with hardness 0 does.
  void Fill(int x0, int y0, int x1, int y1, Rgb color) {
    for (int y = std::max(0, y0); y < std::min(height_, y1); ++y) {
      for (int x = std::max(0, x0); x < std::min(width_, x1); ++x) {
        const std::size_t at =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 3;
        std::copy(color.begin(), color.end(), pixels_.begin() + static_cast<std::ptrdiff_t>(at));
      }
    }
  }

  // A number in a 3 × 5 figure font, two pixels a dot, its right edge at `right`.
  void Number(int value, int right, int top, Rgb color) {
    // Each string holds one figure's dots row by row, three to a row.
    static constexpr std::array<const char*, 10> kFigures = {
        "111101101101111", "010110010010111", "111001111100111", "111001111001111", "101101111001001",
        "111100111001111", "111100111101111", "111001001001001", "111101111101111", "111101111001111"};
    // The value must be 0 or more: a minus sign has no entry in the table.
    const std::string digits = std::to_string(value);
    // A figure is 6 pixels wide with a gap of 2, and the + 2 drops the gap after the last one. For
    // 14 with right = 36, the figures start at 22 and 30 and end just before 36.
    int x = right - static_cast<int>(digits.size()) * 8 + 2;
    for (const char digit : digits) {
      const char* dots = kFigures[static_cast<std::size_t>(digit - '0')];
      for (int dot = 0; dot < 15; ++dot) {
        // Dot 7, for example, is column 1 of row 2, so its square starts 2 pixels right and 4
        // down.
        if (dots[dot] == '1')
          Fill(x + dot % 3 * 2, top + dot / 3 * 2, x + dot % 3 * 2 + 2, top + dot / 3 * 2 + 2, color);
      }
      x += 8;
    }
  }

  bool Write(const std::string& path) const {
    return stbi_write_png(path.c_str(), width_, height_, 3, pixels_.data(), width_ * 3) != 0;
  }

 private:
  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
};

// Reads and checks one table. On failure it prints the reason and leaves `reports` as it was, so
// the caller only has to stop.
bool Reports(const std::string& path, std::vector<LevelReport>* reports) {
  std::string text;
  if (!ReadTextFile(path, &text)) {
    std::fprintf(stderr, "difficultychart: cannot read %s\n", path.c_str());
    return false;
  }
  try {
    *reports = CheckLevels(ReadLevelTable(text), kItemTypeCount);
  } catch (const TableError& error) {
    std::fprintf(stderr, "difficultychart: %s: %s\n", path.c_str(), error.what());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"difficultychart: draw the levels' difficulty as a PNG"};
  std::string levelFile;
  std::string beforeFile;
  std::string outFile;
  cli.add_option("levels", levelFile, "the level table")->required();
  cli.add_option("--before", beforeFile, "another level table, drawn behind as it was");
  cli.add_option("--out", outFile, "the PNG file to write")->required();
  CLI11_PARSE(cli, argc, argv);

  std::vector<LevelReport> reports;
  std::vector<LevelReport> before;
  // The second table is read only when --before names one; otherwise `before` stays empty and no
  // pale bars are drawn.
  if (!Reports(levelFile, &reports) || (!beforeFile.empty() && !Reports(beforeFile, &before))) return 1;

  const int levels = static_cast<int>(reports.size());
  const int chartHeight = kUnits * kUnit;
  // 16 + 476 + 40 = 532, which makes the whole picture 532 + 110 + 16 = 658 high. Its width
  // follows the main table: 100 levels take 44 + 800 + 16 = 860.
  const int shareTop = kTop + chartHeight + kGap;
  Picture picture(kLeft + levels * kBarWidth + 16, shareTop + kShareHeight + kBottom);
  picture.Fill(0, 0, kLeft + levels * kBarWidth + 16, shareTop + kShareHeight + kBottom, kBackground);
  const int right = kLeft + levels * kBarWidth;
  const int base = kTop + chartHeight;
  // The grid goes in before the bars so that they cover it. Figures are 10 pixels high, so the - 5
  // centres each number on its line.
  for (int unit = 0; unit <= kUnits; ++unit) {
    picture.Fill(kLeft, base - unit * kUnit, right, base - unit * kUnit + 1, unit == 0 ? kAxis : kGrid);
    picture.Number(unit, kLeft - 8, base - unit * kUnit - 5, kInk);
  }
  // Lines at shares of 1, one half and 0.
  picture.Fill(kLeft, shareTop, right, shareTop + 1, kGrid);
  picture.Fill(kLeft, shareTop + kShareHeight / 2, right, shareTop + kShareHeight / 2 + 1, kGrid);
  picture.Fill(kLeft, shareTop + kShareHeight, right, shareTop + kShareHeight + 1, kAxis);
  picture.Number(1, kLeft - 8, shareTop - 5, kInk);
  picture.Number(0, kLeft - 8, shareTop + kShareHeight - 5, kInk);

  const int repeatX = kLeft + kRepeatFrom * kBarWidth;
  // Runs through both panels in the last pixel column before the first repeating level. The level
  // bars leave that column free, but a pale bar or an aim tick can cover it.
  picture.Fill(repeatX - 1, kTop, repeatX, shareTop + kShareHeight, kGrid);
  // The row where a bar of this hardness begins. With base at 492, a hardness of 2.5 is 85 pixels
  // high and begins at 407; 14 or more begins at kTop.
  const auto barTop = [base](double hardness) {
    return base - static_cast<int>(std::lround(std::min(hardness, static_cast<double>(kUnits)) * kUnit));
  };
  for (int index = 0; index < levels; ++index) {
    const int x = kLeft + index * kBarWidth;
    // The other table may be shorter. If it is longer, its further levels are not drawn, as the
    // main table sets the width.
    if (index < static_cast<int>(before.size())) {
      // Drawn first and wider, so it shows at both sides of the level's own bar, and above it
      // where the level was harder before.
      picture.Fill(x, barTop(before[static_cast<std::size_t>(index)].hardness), x + kBarWidth, base, kBefore);
    }
    const LevelReport& report = reports[static_cast<std::size_t>(index)];
    const std::optional<double> aim = AimedHardness(index);
    picture.Fill(x + 1, barTop(report.hardness), x + kBarWidth - 1, base, aim ? kCurve : kOther);
    // Two pixels high about the aimed hardness, and drawn after the bar so that it also shows on a
    // bar that reaches past it.
    if (aim) picture.Fill(x, barTop(*aim) - 1, x + kBarWidth, barTop(*aim) + 1, kAim);
    // A level without first moves counts as a share of 0, which avoids dividing by zero. With 3
    // losing moves of 12 the share is 0.25, a bar of 28 pixels.
    const double losing = report.difficulty.firstMoves == 0
                              ? 0.0
                              : static_cast<double>(report.difficulty.deadFirstMoves) / report.difficulty.firstMoves;
    const int shareBase = shareTop + kShareHeight;
    picture.Fill(x + 1, shareBase - static_cast<int>(std::lround(losing * kShareHeight)), x + kBarWidth - 1, shareBase,
                 kLosing);
    if (index % 10 == 0) {
      // The number's width without its last gap, 14 for two figures. Half of it past the bar's
      // middle gives the right edge that Number() wants, so the number is centred under its bar.
      const int width = static_cast<int>(std::to_string(index).size()) * 8 - 2;
      picture.Number(index, x + kBarWidth / 2 + width / 2, base + kGap / 2 - 5, kInk);
    }
  }
  if (!picture.Write(outFile)) {
    std::fprintf(stderr, "difficultychart: cannot write %s\n", outFile.c_str());
    return 1;
  }
  return 0;
}
