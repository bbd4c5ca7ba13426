// Looking up values of the dump by JSON pointer, and saying why a pointer names nothing.
#include "DumpQuery.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "Script.h"

namespace flipcase {

using nlohmann::json;

json::json_pointer ParseDumpPointer(const std::string& command, const std::string& text) {
  // json_pointer throws for bad syntax, such as text without a leading slash; rethrowing it as a
  // ScriptError lets the message name the command.
  try {
    return json::json_pointer(text);
  } catch (const json::exception&) {
    throw ScriptError(command + ": " + text + " is not a JSON pointer (like /tiles/0/empty)");
  }
}

json ParseDumpValue(const std::string& command, const std::string& text) {
  // With exceptions off, a failed parse gives a discarded value instead of throwing. A string
  // needs its JSON quotes: a bare word such as left is refused.
  json value = json::parse(text, nullptr, false);
  if (value.is_discarded()) throw ScriptError(command + ": " + text + " is not a JSON value");
  return value;
}

// Walks down from the root a token at a time. The value returned points into `dump`, so it is good
// only while that dump lives unchanged.
DumpLookup LookUp(const json& dump, const json::json_pointer& pointer) {
  std::vector<std::string> tokens;
  // The tokens come off a json_pointer from the back, so they are collected in reverse and then
  // turned round.
  for (json::json_pointer rest = pointer; !rest.empty(); rest.pop_back()) tokens.push_back(rest.back());
  std::reverse(tokens.begin(), tokens.end());
  const json* at = &dump;
  json::json_pointer path;  // where `at` is
  for (const std::string& token : tokens) {
    if (at->is_object()) {
      const auto found = at->find(token);
      if (found == at->end()) return {nullptr, false, path.empty() ? "" : path.to_string() + " has no \"" + token + "\""};
      at = &*found;
    } else if (at->is_array()) {
      // An index as a JSON pointer writes one: decimal digits, no leading zero.
      std::size_t index = 0;
      const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), index);
      // "01", "-1", "2x" and a number too large for size_t all end here.
      if (token.empty() || error != std::errc() || end != token.data() + token.size() || (token[0] == '0' && token.size() > 1)) {
        return {nullptr, true, path.to_string() + " is an array, indexed 0, 1, 2 …"};
      }
      if (index >= at->size()) {
        return {nullptr, false, path.to_string() + " has " + std::to_string(at->size()) + (at->size() == 1 ? " entry" : " entries")};
      }
      at = &(*at)[index];
    } else {
      return {nullptr, true, path.to_string() + " is " + (at->is_null() ? "null" : std::string("a ") + at->type_name())};
    }
    // Extended only after the step worked, so a reason names the last place reached: /level/x on a
    // number reports /level.
    path /= token;
  }
  return {at, false, ""};
}

std::string NamesNothing(const std::string& pointer, const DumpLookup& lookup) {
  return std::string(lookup.never ? "the dump can have no " : "the dump has no ") + pointer +
         (lookup.reason.empty() ? "" : " (" + lookup.reason + ")");
}

std::string Shown(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

}  // namespace flipcase
