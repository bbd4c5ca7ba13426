// contrastcheck: tells whether every text of a screenshot reads at WCAG's 4.5 : 1 or more, for
// scripts/screenshots. It takes the PNG and the driver's dump of the frame it shows (its `texts`:
// where each text's lines lie and the colours they were drawn in), measures each text against the
// pixels round it (tools/contrastcheck/TextContrast.h) and prints the ratios. Texts under a
// backdrop or control drawn over them (a popup's over the HUD) are left out and named. Exits 1 when
// a text falls short, or its glyphs are not found where the dump places them.
#include <stb_image.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "TextContrast.h"

namespace {

using nlohmann::json;

contrast::Rgba ColorOf(const json& rgba) {
  return {rgba.at(0).get<double>(), rgba.at(1).get<double>(), rgba.at(2).get<double>(), rgba.at(3).get<double>()};
}

contrast::DrawnText TextOf(const json& entry) {
  const json& rect = entry.at("rect");
  contrast::DrawnText text;
  text.x = rect.at(0).get<double>();
  text.y = rect.at(1).get<double>();
  text.width = rect.at(2).get<double>();
  text.height = rect.at(3).get<double>();
  text.color = ColorOf(entry.at("color"));
  text.outline = ColorOf(entry.at("outline").at("color"));
  text.outlineWidth = entry.at("outline").at("width").get<double>();
  return text;
}

// The dump: the last line of `file` that is a JSON object (the driver's stdout may hold other
// lines before it).
json ReadDump(const std::string& file) {
  std::ifstream in(file);
  json dump;
  for (std::string line; std::getline(in, line);) {
    json parsed = json::parse(line, nullptr, false);
    if (parsed.is_object()) dump = std::move(parsed);
  }
  return dump;
}

// The words as one line, for the report.
std::string OneLine(std::string words) {
  for (std::size_t at = words.find('\n'); at != std::string::npos; at = words.find('\n', at)) words.replace(at, 1, " / ");
  return "\"" + words + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Check that every text of a screenshot has a contrast of 4.5 : 1 or more against what lies around it."};
  std::string pictureFile;
  std::string dumpFile;
  cli.add_option("picture", pictureFile, "the screenshot, a PNG")->required();
  cli.add_option("dump", dumpFile, "the driver's dump of the frame it shows (the file's last JSON line)")->required();
  CLI11_PARSE(cli, argc, argv);

  int width = 0;
  int height = 0;
  int channels = 0;
  const std::unique_ptr<unsigned char, void (*)(void*)> pixels(stbi_load(pictureFile.c_str(), &width, &height, &channels, 4),
                                                              stbi_image_free);
  if (!pixels) {
    std::cerr << pictureFile << ": cannot be read as an image (" << stbi_failure_reason() << ")" << std::endl;
    return 1;
  }
  const json dump = ReadDump(dumpFile);
  if (!dump.contains("texts") || !dump.at("texts").is_array()) {
    std::cerr << dumpFile << ": holds no dump with \"texts\"; write it with the driver's dump after the screenshot" << std::endl;
    return 1;
  }
  const contrast::Picture picture{width, height, pixels.get()};
  int failed = 0;
  int measured = 0;
  for (const json& entry : dump.at("texts")) {
    const std::string name = entry.at("path").get<std::string>() + " " + OneLine(entry.at("text").get<std::string>());
    const std::string under = entry.at("under").get<std::string>();
    if (!under.empty()) {
      std::cout << pictureFile << ": " << name << ": left out, under " << under << std::endl;
      continue;
    }
    const contrast::Measured result = contrast::Measure(picture, TextOf(entry));
    if (result.samples == 0) {
      std::cout << pictureFile << ": " << name << ": left out, off the picture" << std::endl;
      continue;
    }
    ++measured;
    std::ostringstream ratio;
    ratio << std::fixed << std::setprecision(2) << result.ratio << " : 1"
          << (result.byOutline ? " against its outline" : " against its background");
    if (!result.inkFound) {
      std::cerr << pictureFile << ": " << name << ": no glyphs of its colour where the dump places it (" << ratio.str()
                << ")" << std::endl;
      ++failed;
    } else if (result.ratio < contrast::kLeast) {
      std::cerr << pictureFile << ": " << name << ": " << ratio.str() << ", below " << contrast::kLeast << " : 1" << std::endl;
      ++failed;
    } else {
      std::cout << pictureFile << ": " << name << ": " << ratio.str() << std::endl;
    }
  }
  std::cout << pictureFile << ": " << measured << " texts measured, " << failed << " below " << contrast::kLeast << " : 1"
            << std::endl;
  return failed == 0 ? 0 : 1;
}
