// imagecheck: tells whether a PNG is a real picture of the expected size, for the screenshot tests
// and scripts/screenshots. Prints its size and how many colours it has; exits 1 when it cannot be
// read, has another size, or is one colour all over (a blank screen). With --like, it also compares
// the picture with another of the same size (the icon's SVG drawn by another program against our
// PNG): exits 1 when their channels differ by more than --within on average.
#include <stb_image.h>

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <memory>
#include <set>

namespace {

// An image read as RGBA bytes, top row first; null pixels when it cannot be read.
struct Image {
  int width = 0;
  int height = 0;
  std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, stbi_image_free};

  explicit Image(const std::string& file) {
    int channels = 0;
    pixels.reset(stbi_load(file.c_str(), &width, &height, &channels, 4));
  }
  std::size_t bytes() const { return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4; }
};

// The mean difference of the two images' channels, 0 … 255; straight colours count by their
// alpha, so that the colour of a clear pixel does not matter.
double MeanDifference(const Image& a, const Image& b) {
  double sum = 0.0;
  for (std::size_t at = 0; at < a.bytes(); at += 4) {
    const unsigned char* p = a.pixels.get() + at;
    const unsigned char* q = b.pixels.get() + at;
    for (int c = 0; c < 3; ++c) sum += std::abs(p[c] * p[3] - q[c] * q[3]) / 255.0;
    sum += std::abs(p[3] - q[3]);
  }
  return sum / static_cast<double>(a.bytes());
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Check that a PNG is WIDTH x HEIGHT pixels and not a single colour."};
  std::string file;
  int width = 0;
  int height = 0;
  cli.add_option("file", file, "the PNG")->required();
  cli.add_option("width", width, "the width it must have, pixels")->required();
  cli.add_option("height", height, "the height it must have, pixels")->required();
  std::string like;
  double within = 2.0;
  cli.add_option("--like", like, "another PNG of the same size that it must look like");
  cli.add_option("--within", within, "how far their channels may differ on average, 0 … 255 (default 2)");
  CLI11_PARSE(cli, argc, argv);

  const Image image(file);
  if (!image.pixels) {
    std::cerr << file << ": cannot be read as an image (" << stbi_failure_reason() << ")" << std::endl;
    return 1;
  }
  std::set<std::uint32_t> colours;
  for (std::size_t at = 0; at < image.bytes() && colours.size() < 1000; at += 4) {
    const unsigned char* p = image.pixels.get() + at;
    colours.insert(static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
                   static_cast<std::uint32_t>(p[2]) << 8 | p[3]);
  }
  std::cout << file << ": " << image.width << " x " << image.height << ", " << colours.size()
            << (colours.size() >= 1000 ? " or more" : "") << " colours" << std::endl;
  if (image.width != width || image.height != height) {
    std::cerr << file << ": expected " << width << " x " << height << " pixels" << std::endl;
    return 1;
  }
  if (colours.size() < 2) {
    std::cerr << file << ": one colour all over; nothing was drawn" << std::endl;
    return 1;
  }
  if (like.empty()) return 0;
  const Image other(like);
  if (!other.pixels || other.width != width || other.height != height) {
    std::cerr << like << ": cannot be read as an image of " << width << " x " << height << " pixels" << std::endl;
    return 1;
  }
  const double difference = MeanDifference(image, other);
  std::cout << file << " and " << like << " differ by " << difference << " a channel on average" << std::endl;
  if (difference > within) {
    std::cerr << file << ": differs from " << like << " by more than " << within << " a channel on average" << std::endl;
    return 1;
  }
  return 0;
}
