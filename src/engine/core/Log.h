// The platform log: one process-wide list of lines, kept in memory (the most recent kMaxLines) so
// tests can read them, and echoed where a program asks: the desktop program prints its warnings and
// errors on standard error (every line with --verbose), the page the browser's console. The log outlives
// every other object of the process, so lines may be written from any destructor, a static's at
// the program's end included.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  struct Entry {
    LogLevel level;
    std::string text;
  };
  static constexpr std::size_t kMaxLines = 10000;

  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Write(LogLevel level, std::string_view text);

  static std::vector<Entry> Entries();
  static std::vector<std::string> Lines();  // the texts of Entries()
  static bool Contains(std::string_view text);  // some line holds `text`
  static void Clear();
  // What a program does with each new line besides keeping it (nothing by default). Called with the
  // log held: it must not write to the log.
  using Echo = std::function<void(LogLevel level, std::string_view text)>;
  static void SetEcho(Echo echo);
  // An echo that prints the lines of `least` and above on standard error, a warning's and an
  // error's after their level ("warning: …").
  static Echo ToStandardError(LogLevel least);
};

}  // namespace engine
