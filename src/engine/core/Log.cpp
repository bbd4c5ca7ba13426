// The platform log's lines, kept for the whole life of the process.
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <mutex>
#include <utility>

namespace engine {

namespace {

struct LogState {
  std::mutex mutex;
  std::deque<Log::Entry> entries;
  Log::Echo echo;
};

// Made at the first line and never destroyed: objects that outlive main (a store held by a
// process-wide object, closing as the program ends) may still write lines, whatever the order in
// which the statics are destroyed. The memory goes with the process.
LogState& State() {
  static LogState* const state = new LogState();
  return *state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "";
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
  }
  return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  LogState& state = State();
  const std::lock_guard lock(state.mutex);
  if (state.echo) state.echo(level, text);
  state.entries.push_back({level, std::string(text)});
  if (state.entries.size() > kMaxLines) state.entries.pop_front();
}

std::vector<Log::Entry> Log::Entries() {
  LogState& state = State();
  const std::lock_guard lock(state.mutex);
  return {state.entries.begin(), state.entries.end()};
}

std::vector<std::string> Log::Lines() {
  std::vector<std::string> lines;
  // Entries() returns a copy made under the lock, so moving the texts out leaves the log itself
  // intact.
  for (Entry& entry : Entries()) lines.push_back(std::move(entry.text));
  return lines;
}

bool Log::Contains(std::string_view text) {
  LogState& state = State();
  const std::lock_guard lock(state.mutex);
  return std::any_of(state.entries.begin(), state.entries.end(),
                     [&](const Entry& entry) { return entry.text.find(text) != std::string::npos; });
}

void Log::Clear() {
  LogState& state = State();
  const std::lock_guard lock(state.mutex);
  state.entries.clear();
}

void Log::SetEcho(Echo echo) {
  LogState& state = State();
  const std::lock_guard lock(state.mutex);
  state.echo = std::move(echo);
}

Log::Echo Log::ToStandardError(LogLevel least) {
  return [least](LogLevel level, std::string_view text) {
    if (level < least) return;
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
  };
}

}  // namespace engine
