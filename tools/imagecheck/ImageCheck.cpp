// imagecheck: tells whether a PNG is a real picture of the expected size, for the screenshot tests
// and scripts/screenshots. Prints its size and how many colours it has; exits 1 when it cannot be
// read, has another size, or is one colour all over (a blank screen).
#include <stb_image.h>

#include <CLI/CLI.hpp>
#include <cstdint>
#include <iostream>
#include <set>

int main(int argc, char** argv) {
  CLI::App cli{"Check that a PNG is WIDTH x HEIGHT pixels and not a single colour."};
  std::string file;
  int width = 0;
  int height = 0;
  cli.add_option("file", file, "the PNG")->required();
  cli.add_option("width", width, "the width it must have, pixels")->required();
  cli.add_option("height", height, "the height it must have, pixels")->required();
  CLI11_PARSE(cli, argc, argv);

  int actualWidth = 0;
  int actualHeight = 0;
  int channels = 0;
  unsigned char* pixels = stbi_load(file.c_str(), &actualWidth, &actualHeight, &channels, 4);
  if (pixels == nullptr) {
    std::cerr << file << ": cannot be read as an image (" << stbi_failure_reason() << ")" << std::endl;
    return 1;
  }
  std::set<std::uint32_t> colours;
  const auto count = static_cast<std::size_t>(actualWidth) * static_cast<std::size_t>(actualHeight);
  for (std::size_t pixel = 0; pixel < count && colours.size() < 1000; ++pixel) {
    const unsigned char* p = pixels + pixel * 4;
    colours.insert(static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
                   static_cast<std::uint32_t>(p[2]) << 8 | p[3]);
  }
  stbi_image_free(pixels);
  std::cout << file << ": " << actualWidth << " x " << actualHeight << ", " << colours.size()
            << (colours.size() >= 1000 ? " or more" : "") << " colours" << std::endl;
  if (actualWidth != width || actualHeight != height) {
    std::cerr << file << ": expected " << width << " x " << height << " pixels" << std::endl;
    return 1;
  }
  if (colours.size() < 2) {
    std::cerr << file << ": one colour all over; nothing was drawn" << std::endl;
    return 1;
  }
  return 0;
}
