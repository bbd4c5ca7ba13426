// Reading one value of the dump by a JSON pointer, as `expect` and `wait-until` do.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace flipcase {

// The pointer a script wrote, like /tiles/0/empty; a ScriptError naming `command` when `text` is
// none.
nlohmann::json::json_pointer ParseDumpPointer(const std::string& command, const std::string& text);
// The JSON value a script wrote; a ScriptError naming `command` when `text` is none.
nlohmann::json ParseDumpValue(const std::string& command, const std::string& text);

// What a pointer names in a dump, or why it names nothing.
struct DumpLookup {
  const nlohmann::json* value = nullptr;  // inside the dump looked in, when the pointer names one
  // When it names nothing: whether no dump can have it (a key inside a number, a word where an
  // array takes an index), as the dump's objects gain keys and its arrays entries while the game
  // runs; and where the path breaks off (`/screens has no "completRoot"`, `/events has 4 entries`),
  // empty when the dump itself has no such key.
  bool never = false;
  std::string reason;
};
DumpLookup LookUp(const nlohmann::json& dump, const nlohmann::json::json_pointer& pointer);

// "the dump has no /x/y (/x has no "y")" or "the dump can have no /level/x (/level is a number)",
// for a pointer, as the script wrote it, that `lookup` found naming nothing.
std::string NamesNothing(const std::string& pointer, const DumpLookup& lookup);

// A value as a script writes it: JSON on one line, any bytes that are not UTF-8 as U+FFFD.
std::string Shown(const nlohmann::json& value);

}  // namespace flipcase
