// soundexport: writes the game's synthesised sound effects into a folder as WAV files (16-bit mono
// PCM), one per clip, named after the last part of its resource path ("Audios/flip" → flip.wav),
// and prints each clip's length and peak so they can be listened to and checked.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/sounds/Sounds.h"

namespace {

void PutLittleEndian(std::ofstream& file, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) file.put(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

// A canonical RIFF/WAVE file: a "fmt " chunk for PCM and one "data" chunk.
bool WriteWav(const std::filesystem::path& path, const engine::AudioClip& clip) {
  std::ofstream file(path, std::ios::binary);
  if (!file) return false;
  const auto rate = static_cast<std::uint32_t>(clip.sampleRate());
  const auto dataBytes = static_cast<std::uint32_t>(clip.samples().size() * 2);
  file.write("RIFF", 4);
  PutLittleEndian(file, 36 + dataBytes, 4);
  file.write("WAVEfmt ", 8);
  PutLittleEndian(file, 16, 4);        // size of the format chunk
  PutLittleEndian(file, 1, 2);         // PCM
  PutLittleEndian(file, 1, 2);         // mono
  PutLittleEndian(file, rate, 4);
  PutLittleEndian(file, rate * 2, 4);  // bytes a second
  PutLittleEndian(file, 2, 2);         // bytes a frame
  PutLittleEndian(file, 16, 2);        // bits a sample
  file.write("data", 4);
  PutLittleEndian(file, dataBytes, 4);
  for (const std::int16_t sample : clip.samples()) PutLittleEndian(file, static_cast<std::uint16_t>(sample), 2);
  return static_cast<bool>(file);
}

double PeakDecibels(const engine::AudioClip& clip) {
  int peak = 0;
  for (const std::int16_t sample : clip.samples()) peak = std::max(peak, std::abs(static_cast<int>(sample)));
  return peak > 0 ? 20.0 * std::log10(peak / 32767.0) : -200.0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Writes the game's synthesised sound effects as WAV files."};
  std::string folder;
  app.add_option("DIR", folder, "folder to write the WAV files into (made if missing)")->required();
  CLI11_PARSE(app, argc, argv);

  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::fprintf(stderr, "soundexport: cannot make the folder %s: %s\n", folder.c_str(), error.message().c_str());
    return 1;
  }
  for (const auto& clip : BuildSounds()) {
    const std::string name = clip->name().substr(clip->name().rfind('/') + 1);
    const std::filesystem::path path = std::filesystem::path(folder) / (name + ".wav");
    if (!WriteWav(path, *clip)) {
      std::fprintf(stderr, "soundexport: cannot write %s\n", path.c_str());
      return 1;
    }
    std::printf("%-10s %5.2f s  peak %5.1f dBFS  %s\n", name.c_str(), clip->length(), PeakDecibels(*clip), path.c_str());
  }
  return 0;
}
