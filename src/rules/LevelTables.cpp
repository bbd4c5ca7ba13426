// Reading the level table and the type-order table from their text formats.
#include "rules/LevelTables.h"

#include <charconv>
#include <limits>

namespace {

// Cuts the text into lines and then into comma-separated fields, turns the number fields into ints
// through one strict reader, and throws on the first field or line that does not fit. The pieces
// are views into the caller's text, used only while a reader runs; what the tables keep is ints
// and copied names. LevelForIndex works on the finished level table and maps an endless level
// index onto its rows of levels.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// `text` cut at every `separator`: n separators give n + 1 pieces.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  // Never comes back empty: an empty text gives one empty piece, and a separator at the end gives
  // an empty last piece. ReadLevelTable relies on both when it counts lines.
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
    pieces.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// A decimal int with an optional sign and white space around it; refuses anything else, naming the
// field as `what` on line `line`.
int ReadInt(std::string_view field, const std::string& what, int line) {
  std::string_view digits = Trim(field);
  const bool negative = !digits.empty() && digits.front() == '-';
  // The sign is taken off by hand because from_chars accepts a minus but not a plus.
  if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
  long long magnitude = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
  // The second test for a minus refuses "--5" and "+-5", whose inner minus from_chars would
  // accept. Comparing `end` refuses trailing text, as in "12a".
  if (digits.empty() || digits.front() == '-' || end != digits.data() + digits.size()) {
    throw TableError(line, what + " is not an integer: " + Quoted(field));
  }
  const long long value = negative ? -magnitude : magnitude;
  // On overflow from_chars consumes all the digits and leaves `magnitude` at 0, so without the
  // error test a huge number would pass as 0. The wider type lets -2147483648 through, whose
  // magnitude alone does not fit in an int.
  if (error == std::errc::result_out_of_range || value < std::numeric_limits<int>::min() ||
      value > std::numeric_limits<int>::max()) {
    throw TableError(line, what + " " + Quoted(Trim(field)) + " does not fit in an int");
  }
  return static_cast<int>(value);
}

}  // namespace

TableError::TableError(int line, const std::string& reason)
    : std::runtime_error("line " + std::to_string(line) + ": " + reason), line_(line), reason_(reason) {}

LevelRow ReadLevelRow(std::string_view text, int line) {
  const std::vector<std::string_view> fields = Split(text, ',');
  if (static_cast<int>(fields.size()) < kLevelColumns + 1) {
    // An empty line still splits into one field, so it gets its own wording instead of a field
    // count.
    throw TableError(line, (Trim(text).empty() ? std::string("the line is empty") : std::to_string(fields.size()) + " fields") +
                               "; a row is a label and 4 cell codes, separated by commas");
  }
  LevelRow row{};
  for (int c = 0; c < kLevelColumns; ++c) {
    const std::string what = "the cell code of column " + std::to_string(c);
    // Field 0 is the label and is skipped unread. A carriage return after the last code does no
    // harm, since ReadInt trims it.
    const int code = ReadInt(fields[static_cast<std::size_t>(c + 1)], what, line);
    if (code > kItemCell) {
      throw TableError(line, what + " is " + std::to_string(code) + "; a cell is negative (no tile), 0 (suitcase) or 1 (item)");
    }
    row[static_cast<std::size_t>(c)] = code;
  }
  return row;
}

std::vector<LevelGrid> ReadLevelTable(std::string_view text) {
  const std::vector<std::string_view> pieces = Split(text, '\n');
  const int readLines = static_cast<int>(pieces.size()) - 1;  // the piece after the last line feed is not read

  // Rounded up so that an unfinished last level has a slot to be read into: 301 lines give 51
  // grids. The remainder check below then refuses the table, but a malformed row is reported
  // first.
  std::vector<LevelGrid> levels(static_cast<std::size_t>((readLines + kLevelRows - 1) / kLevelRows));
  for (int k = 0; k < readLines; ++k) {
    levels[static_cast<std::size_t>(k / kLevelRows)][static_cast<std::size_t>(k % kLevelRows)] =
        ReadLevelRow(pieces[static_cast<std::size_t>(k)], k + 1);
  }

  const int rowsOfLast = readLines % kLevelRows;
  if (rowsOfLast != 0) {
    const int level = readLines / kLevelRows;
    // Five rows plus leftover text point to a missing final line feed, so the error names that
    // line instead of the last one read.
    if (rowsOfLast == kLevelRows - 1 && !pieces.back().empty()) {
      throw TableError(readLines + 1, "the last line has no line feed, so it is not read and level " +
                                          std::to_string(level) + " has only 5 of its 6 rows");
    }
    throw TableError(readLines, "the table ends inside level " + std::to_string(level) + ", which has only " +
                                    std::to_string(rowsOfLast) + " of its 6 rows");
  }
  if (static_cast<int>(levels.size()) <= kRepeatFrom) {
    throw TableError(readLines == 0 ? 1 : readLines,
                     "the table holds " + std::to_string(levels.size()) + " levels; it needs more than " +
                         std::to_string(kRepeatFrom) + ", as play past the last level repeats levels " +
                         std::to_string(kRepeatFrom) + " onward");
  }
  return levels;
}

const LevelGrid& LevelForIndex(const std::vector<LevelGrid>& levels, int levelIndex) {
  const int count = static_cast<int>(levels.size());
  if (levelIndex < 0 || count <= kRepeatFrom) {
    throw std::out_of_range("no level for level index " + std::to_string(levelIndex) + " in a table of " +
                            std::to_string(count) + " levels");
  }
  // With 60 levels, index 60 plays level 50, 69 plays 59 and 70 plays 50 again. A table of exactly
  // 50 levels would make the divisor zero, which the check above rules out.
  const int level = levelIndex < count ? levelIndex : kRepeatFrom + (levelIndex - count) % (count - kRepeatFrom);
  return levels[static_cast<std::size_t>(level)];
}

TypeOrderTable ReadTypeOrderTable(std::string_view text, int typeCount) {
  const std::vector<std::string_view> pieces = Split(text, '\n');
  const std::string typeRange = "an item type 0 … " + std::to_string(typeCount - 1);
  const auto readType = [&](std::string_view field, const std::string& what, int line) {
    const int type = ReadInt(field, what, line);
    if (type < 0 || type >= typeCount) {
      throw TableError(line, what + " " + std::to_string(type) + " is not " + typeRange);
    }
    return type;
  };

  TypeOrderTable table;
  for (int i = 0; i < typeCount; ++i) {
    const int line = i + 1;
    // Unlike in the level table, the piece after the last line feed counts here, so the last line
    // may lack one.
    if (i >= static_cast<int>(pieces.size())) {
      throw TableError(line, "the table ends after " + std::to_string(i) + " lines; it needs one line for each of the " +
                                 std::to_string(typeCount) + " item types");
    }
    std::string_view piece = pieces[static_cast<std::size_t>(i)];
    // This has to come before the split, or the carriage return would end up in a name that is the
    // last field; names are not trimmed.
    if (!piece.empty() && piece.back() == '\r') piece.remove_suffix(1);
    const std::vector<std::string_view> fields = Split(piece, ',');
    if (fields.size() < 4) {
      throw TableError(line, (piece.empty() ? std::string("the line is empty") : std::to_string(fields.size()) + " fields") +
                                 "; a line is the unlock type, the handbook type, a first-choice type or nothing, "
                                 "and the name, separated by commas");
    }
    table.unlockOrder.push_back(readType(fields[0], "the unlock type", line));
    table.displayOrder.push_back(readType(fields[1], "the handbook type", line));
    // An empty field adds nothing, so this list can be shorter than the others and its positions
    // do not match line numbers.
    if (!fields[2].empty()) {
      if (Trim(fields[2]).empty()) {
        throw TableError(line, "the first-choice type is blank; leave the field empty for none");
      }
      table.firstChoiceList.push_back(readType(fields[2], "the first-choice type", line));
    }
    // The name belongs to the type whose number is the line's position, not to the types named in
    // the line's first two fields.
    table.displayName.emplace_back(fields[3]);
  }
  return table;
}
