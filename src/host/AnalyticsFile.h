// The analytics events a host keeps for a developer to read: appended to a file as JSON lines
// ({"time": seconds since 1970, "category", "name", "value"}), flushed at each event. So that a
// program left running for weeks does not fill the disk, the file is capped: an event that would
// take it past kCapBytes first moves it aside as FILE.1 (replacing the earlier one) and starts a
// fresh FILE, so at most twice the cap is kept.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "host/Host.h"

class AnalyticsFile {
 public:
  static constexpr std::uintmax_t kCapBytes = 1024 * 1024;

  // Appends to `file` (made when absent) from the first event on; an empty path keeps nothing.
  explicit AnalyticsFile(std::filesystem::path file, std::uintmax_t capBytes = kCapBytes);

  // Appends the event whose arguments are "flurryLogEventMap"'s: category, name and value. When the
  // file cannot be written, says so in one log line and keeps nothing from then on.
  void Append(const std::vector<HostArgument>& arguments);

  // FILE.1, where the file goes when it reaches the cap.
  static std::filesystem::path PreviousOf(const std::filesystem::path& file);

 private:
  bool Open(std::ios::openmode mode);
  // Moves the full file aside and opens a fresh one.
  bool StartAfresh();
  void GiveUp(const char* doing);

  std::filesystem::path file_;
  std::uintmax_t capBytes_;
  std::ofstream stream_;
  std::uintmax_t size_ = 0;  // bytes in the file
};
