// Splitting script lines, checking them against the commands' usages and reading their number
// arguments.
#include "Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace flipcase {

// Reads byte by byte from the stream buffer, so that the length limit stops an endless line before
// it is stored whole. False means nothing is left; a last line without a newline still counts.
bool ReadScriptLine(std::istream& in, std::string& line) {
  line.clear();
  std::streambuf* text = in.rdbuf();
  if (text == nullptr || !in.good()) return false;
  for (int next = text->sbumpc(); next != std::char_traits<char>::eof(); next = text->sbumpc()) {
    // Tested before the length, so a line of exactly kLongestLineBytes passes when its newline
    // follows.
    if (next == '\n') return true;
    if (line.size() == kLongestLineBytes) {
      throw ScriptError("the line is longer than " + std::to_string(kLongestLineBytes) + " bytes");
    }
    line.push_back(static_cast<char>(next));
  }
  // Reading the buffer directly leaves the stream's state alone, so the end is recorded here; the
  // next call then stops at the good() check.
  in.setstate(std::ios::eofbit);
  return !line.empty();
}

std::vector<std::string> SplitScriptLine(std::string_view line) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')) ++at;
    // A comment starts a word: a '#' inside one (a file name) is part of it.
    if (at < line.size() && line[at] == '#') break;
    const std::size_t begin = at;
    while (at < line.size() && line[at] != ' ' && line[at] != '\t' && line[at] != '\r') ++at;
    // After trailing blanks `at` is still `begin`, and no empty word is added.
    if (at > begin) words.emplace_back(line.substr(begin, at - begin));
  }
  return words;
}

namespace {

// The forms of a usage's arguments, each as its words.
std::vector<std::vector<std::string_view>> Forms(std::string_view arguments) {
  // Starting with one empty form makes a usage without arguments a form that takes no words.
  std::vector<std::vector<std::string_view>> forms(1);
  for (std::size_t at = 0; at <= arguments.size();) {
    // For the last word find gives npos, which min turns into the end of the text; `at` then
    // passes the size and the loop ends.
    const std::size_t end = std::min(arguments.find(' ', at), arguments.size());
    const std::string_view word = arguments.substr(at, end - at);
    if (word == "|") {
      forms.emplace_back();
    } else if (!word.empty()) {
      forms.back().push_back(word);
    }
    at = end + 1;
  }
  return forms;
}

}  // namespace

// The count must suit at least one form. "ROW COL [DIR]" has a least of 2 and a size of 3, so 2 or
// 3 words fit, and 1 or 4 do not.
bool FitsUsage(const CommandUsage& usage, std::size_t count) {
  for (const std::vector<std::string_view>& form : Forms(usage.arguments)) {
    std::size_t least = 0;
    bool endless = false;
    for (const std::string_view word : form) {
      if (word.front() != '[') ++least;
      // An ellipsis lifts only the upper bound; the least count still holds.
      if (word.find("…") != std::string_view::npos) endless = true;
    }
    if (count >= least && (endless || count <= form.size())) return true;
  }
  return false;
}

std::string UsageError(const CommandUsage& usage) {
  const std::vector<std::vector<std::string_view>> forms = Forms(usage.arguments);
  std::string text = std::string(usage.name) + ": expected ";
  for (std::size_t index = 0; index < forms.size(); ++index) {
    // Three forms read as "a", "b" or "c"; two are joined by " or " alone.
    if (index > 0) text += index + 1 == forms.size() ? " or " : ", ";
    std::string spelled(usage.name);
    for (const std::string_view word : forms[index]) spelled += " " + std::string(word);
    text += "\"" + spelled + "\"";
  }
  return text;
}

// `to` is exclusive and must not exceed the number of words. Single spaces join them, whatever
// spacing the line had.
std::string JoinWords(const std::vector<std::string>& words, std::size_t from, std::size_t to) {
  std::string text;
  for (std::size_t index = from; index < to; ++index) text += (index > from ? " " : "") + words[index];
  return text;
}

std::optional<int> TryParseInt(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so the end check refuses "12x", and a
  // value outside int sets the error. "-5" is taken, "+5" and " 5" are not.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::uint32_t ParseSeed(std::string_view command, const std::string& text) {
  std::uint32_t value = 0;
  // Reading into an unsigned type makes from_chars refuse a minus sign, so "-1" is an error and
  // does not wrap round to 4294967295.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    throw ScriptError(std::string(command) + ": N must be an integer of 0 … 4294967295, not \"" + text + "\"");
  }
  return value;
}

int ParseInt(std::string_view command, std::string_view what, const std::string& text) {
  if (const std::optional<int> value = TryParseInt(text)) return *value;
  throw ScriptError(std::string(command) + ": " + std::string(what) + " must be an integer, not \"" + text + "\"");
}

namespace {

// A decimal number, as std::from_chars reads one (no hexadecimal, no "inf", no spaces), which the
// web build's standard library cannot do for floating point. The program keeps the "C" locale.
std::optional<double> TryParseNumber(std::string_view text) {
  // strtod by itself skips leading spaces and takes hexadecimal, "inf" and "nan", so the
  // characters those need are ruled out first. Empty text must stop here too: strtod would consume
  // nothing, the end check would match, and it would read as 0.
  if (text.empty() || text.find_first_not_of("0123456789.eE+-") != std::string_view::npos) return std::nullopt;
  // strtod needs a terminating null, which a string_view does not promise.
  const std::string digits(text);
  char* end = nullptr;
  const double value = std::strtod(digits.c_str(), &end);
  // Leftovers such as the "e" of "1e" fail the end check; "1e999" overflows to infinity and fails
  // isfinite.
  if (end != digits.c_str() + digits.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Seconds `what` of 0 (if `zeroTaken`, else above 0) … kLongestWaitSeconds.
double ParseWaitSeconds(std::string_view command, std::string_view what, const std::string& text, bool zeroTaken) {
  const std::optional<double> value = TryParseNumber(text);
  // "-0" is not below 0.0 but equals it, so it passes as seconds and fails as a timeout.
  if (!value || *value < 0.0 || (!zeroTaken && *value == 0.0)) {
    throw ScriptError(std::string(command) + ": " + std::string(what) + " must be a number " +
                      (zeroTaken ? "of 0 or more" : "above 0") + ", not \"" + text + "\"");
  }
  if (*value > kLongestWaitSeconds) {
    throw ScriptError(std::string(command) + ": " + std::string(what) + " must be at most " +
                      std::to_string(static_cast<int>(kLongestWaitSeconds)) + " (an hour of game time), not \"" + text +
                      "\"");
  }
  return *value;
}

}  // namespace

double ParseSeconds(std::string_view command, const std::string& text) {
  return ParseWaitSeconds(command, "seconds", text, true);
}

double ParseTimeout(std::string_view command, const std::string& text) {
  return ParseWaitSeconds(command, "TIMEOUT", text, false);
}

// Takes negative numbers as well; a range is for the caller to check.
double ParseNumber(std::string_view command, std::string_view what, const std::string& text) {
  if (const std::optional<double> value = TryParseNumber(text)) return *value;
  throw ScriptError(std::string(command) + ": " + std::string(what) + " must be a number, not \"" + text + "\"");
}

// The verb must match exactly, and an unknown one throws before the input is touched. The
// coordinates are passed on unchecked.
void FeedPointer(engine::Input& input, const std::string& verb, float x, float y) {
  if (verb == "down") {
    input.PointerDown(x, y);
  } else if (verb == "move") {
    input.PointerMove(x, y);
  } else if (verb == "up") {
    input.PointerUp(x, y);
  } else {
    throw ScriptError("pointer: expected down, move or up, not \"" + verb + "\"");
  }
}

}  // namespace flipcase
