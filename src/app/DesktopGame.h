// The desktop program: the game in a window on the desktop backend, with its progress in an SQLite
// file, the desktop host (or the sim host, or none), and the ways of running it without a player
// that scripts and screenshots use.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace flipcase {

// The host application the program plays under.
enum class DesktopHostKind {
  None,     // no host: every host request is skipped
  Desktop,  // a player's host with no ads (DesktopHost)
  Sim,      // the development host with its ad overlays (WindowedSimHost)
};

struct DesktopOptions {
  std::filesystem::path dataDir;  // where progress is kept; empty: the default place
  DesktopHostKind host = DesktopHostKind::Desktop;
  // Where the host keeps analytics events; empty: nowhere for the desktop host, analytics.jsonl
  // beside the progress for the sim host.
  std::filesystem::path analytics;
  int width = 540;                // window size
  int height = 960;
  std::optional<std::uint32_t> seed;
  // Render this many frames on the fixed clock and exit (0: play); the last one is written to
  // `screenshot` when that is given.
  int frames = 0;
  std::filesystem::path screenshot;
  std::filesystem::path script;  // a play script (driver commands) to follow on the fixed clock instead
};

// Runs the program; returns its exit status (1 when no window can be opened or a screenshot
// cannot be written, 2 for a bad line of a play script, one whose screenshot cannot be written
// included).
int RunDesktop(const DesktopOptions& options);

}  // namespace flipcase
