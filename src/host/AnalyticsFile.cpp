/*
 * Appends each event as one line of JSON to a file kept near a size cap, with one earlier file
 * beside it. The first event opens the file; size_ then tracks its length, and a line that would
 * pass the cap first moves the file aside. A failure to open, write or move ends in GiveUp, which
 * clears the path, so later events return at once.
 */
#include "host/AnalyticsFile.h"

#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

AnalyticsFile::AnalyticsFile(std::filesystem::path file, std::uintmax_t capBytes)
    : file_(std::move(file)), capBytes_(capBytes) {}

std::filesystem::path AnalyticsFile::PreviousOf(const std::filesystem::path& file) {
  std::filesystem::path previous = file;
  previous += ".1";
  return previous;
}

void AnalyticsFile::Append(const std::vector<HostArgument>& arguments) {
  if (file_.empty()) return;
  if (!stream_.is_open() && !Open(std::ios::app)) return;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  nlohmann::json event = {{"time", std::chrono::duration<double>(now).count()}};
  const char* fields[] = {"category", "name", "value"};
  // Missing arguments leave their fields out; those after the third are ignored.
  for (std::size_t index = 0; index < arguments.size() && index < 3; ++index) event[fields[index]] = HostArgumentText(arguments[index]);
  const std::string line = event.dump() + '\n';
  // An empty file takes even a line longer than the cap, which no fresh file could hold either.
  if (size_ > 0 && size_ + line.size() > capBytes_ && !StartAfresh()) return;
  stream_ << line << std::flush;
  if (!stream_) {
    GiveUp("write");
    return;
  }
  size_ += line.size();
}

bool AnalyticsFile::Open(std::ios::openmode mode) {
  stream_.open(file_, mode);
  if (!stream_) {
    GiveUp("open");
    return false;
  }
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file_, error);
  size_ = error ? 0 : size;
  return true;
}

bool AnalyticsFile::StartAfresh() {
  // Closed first, since some platforms refuse to rename an open file.
  stream_.close();
  std::error_code error;
  std::filesystem::rename(file_, PreviousOf(file_), error);
  if (error) {
    GiveUp("move aside");
    return false;
  }
  return Open(std::ios::trunc);
}

void AnalyticsFile::GiveUp(const char* doing) {
  engine::Log::Warning("analytics: cannot " + std::string(doing) + " " + file_.string() + "; events are not kept");
  stream_.close();
  file_.clear();
}
