// appicon: writes the application's icon into a folder laid out as an icon theme is
// (hicolor): NxN/apps/NAME.png at each of the usual sizes and scalable/apps/NAME.svg, painted by
// the game's own content code (content/sprites/Logo.h). The build runs it for the desktop
// program's install; it is also a way to look at the icon.
#include <CLI/CLI.hpp>
#include <stb_image_write.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/sprites/Logo.h"

namespace {

constexpr int kSizes[] = {16, 32, 48, 64, 128, 256, 512};

// Writes `picture` (bottom row first) as a PNG (top row first).
bool WritePng(const std::filesystem::path& file, const engine::Picture& picture) {
  return stbi_write_png(file.c_str(), picture.width, picture.height, 4, TopRowFirst(picture).data(), picture.width * 4) != 0;
}

bool Fail(const std::string& what) {
  std::fprintf(stderr, "appicon: %s\n", what.c_str());
  return false;
}

bool WriteIcons(const std::filesystem::path& folder, const std::string& name) {
  std::error_code error;
  for (const int size : kSizes) {
    const std::filesystem::path apps = folder / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    std::filesystem::create_directories(apps, error);
    if (error) return Fail("cannot make the folder " + apps.string() + ": " + error.message());
    if (!WritePng(apps / (name + ".png"), PaintAppIcon(size))) return Fail("cannot write " + (apps / (name + ".png")).string());
  }
  const std::filesystem::path scalable = folder / "scalable" / "apps";
  std::filesystem::create_directories(scalable, error);
  if (error) return Fail("cannot make the folder " + scalable.string() + ": " + error.message());
  std::ofstream svg(scalable / (name + ".svg"));
  svg << AppIconSvg();
  svg.close();
  if (!svg) return Fail("cannot write " + (scalable / (name + ".svg")).string());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Writes the application's icon as PNG files of the usual sizes and an SVG file, laid out as an icon theme."};
  std::string folder;
  std::string name;
  cli.add_option("DIR", folder, "the theme's folder (NxN/apps/, scalable/apps/ are made in it)")->required();
  cli.add_option("NAME", name, "the icon's name, the application's id (io.flipcase.Flipcase)")->required();
  CLI11_PARSE(cli, argc, argv);
  return WriteIcons(folder, name) ? 0 : 1;
}
