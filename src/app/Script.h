// The scripted driver's input: one command a line, words split by blanks, a word beginning with
// `#` starting a comment; the commands' usages and their arguments.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"

namespace flipcase {

// A command that cannot be carried out; the driver prints it as "error: line N: <what>".
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The longest time one command may wait: an hour of game time (216 000 frames, seconds to run).
inline constexpr double kLongestWaitSeconds = 3'600.0;

// The longest script line the driver reads, bytes without its newline: a longer one (a file that is
// no script, such as /dev/zero, which is one endless line) is refused rather than read whole.
inline constexpr std::size_t kLongestLineBytes = 64 * 1024;

// When a command may run: a setting before `start`, once the game runs, or at any time.
enum class CommandTime { BeforeStart, AfterStart, Always };

// One command as the driver's table and its help give it.
struct CommandUsage {
  std::string_view name;
  // The words after the name: forms separated by " | ", each a list of words, where a word in
  // [brackets] may be left out and a word ending in "…" takes one or more words.
  std::string_view arguments;
  std::string_view meaning;  // one line
  CommandTime time;
};

// Whether `count` words after the command fit one of the forms of its arguments.
bool FitsUsage(const CommandUsage& usage, std::size_t count);
// What a command given the wrong arguments says: `expected "store memory" or "store file PATH"`,
// after its name.
std::string UsageError(const CommandUsage& usage);

// Reads the next line of `in` into `line`, without its newline; false at the end of the input with
// nothing read. A line longer than kLongestLineBytes is a ScriptError.
bool ReadScriptLine(std::istream& in, std::string& line);

// The words of one script line, without its comment; empty for a blank or comment-only line.
std::vector<std::string> SplitScriptLine(std::string_view line);

// words[from] … words[to - 1] as one text, a blank between words.
std::string JoinWords(const std::vector<std::string>& words, std::size_t from, std::size_t to);

// The integer `text` spells in decimal, if it spells one that fits an int.
std::optional<int> TryParseInt(std::string_view text);

// Number arguments, refused with a ScriptError that names the command, the argument and the text.
int ParseInt(std::string_view command, std::string_view what, const std::string& text);
// A seed for the random generator: any 32-bit unsigned integer.
std::uint32_t ParseSeed(std::string_view command, const std::string& text);
// Seconds of 0 … kLongestWaitSeconds.
double ParseSeconds(std::string_view command, const std::string& text);
// A time limit: seconds above 0, up to kLongestWaitSeconds.
double ParseTimeout(std::string_view command, const std::string& text);
double ParseNumber(std::string_view command, std::string_view what, const std::string& text);

// Feeds one raw pointer sample, `verb` being "down", "move" or "up" (any other is a ScriptError).
void FeedPointer(engine::Input& input, const std::string& verb, float x, float y);

}  // namespace flipcase
