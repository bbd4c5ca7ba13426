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

// The smallest window, in pixels: half the default 540 × 960 and the same portrait shape. There
// the 720 × 1280 interface is drawn at 0.375 of its size: its smallest captions (30 units) are
// about 11 pixels high, still readable, and the HUD's controls about 40 pixels across, still easy
// to hit with a mouse; smaller, the words blur and the board's tiles become hard to swipe.
inline constexpr int kMinimumWindowWidth = 270;
inline constexpr int kMinimumWindowHeight = 480;

struct DesktopOptions {
  std::filesystem::path dataDir;  // where progress is kept; empty: the default place
  DesktopHostKind host = DesktopHostKind::Desktop;
  // Where the host keeps analytics events; empty: nowhere for the desktop host, analytics.jsonl
  // beside the progress for the sim host.
  std::filesystem::path analytics;
  int width = 540;                // window size, at least the minimum
  int height = 960;
  std::optional<std::uint32_t> seed;
  bool reducedMotion = false;  // for this run, whatever the player's motion switch holds
  bool verbose = false;        // every line of the log on standard error, not only what went wrong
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
