// Play scripts: what a player does, written down, for the desktop program to follow on the fixed
// clock of 1/60 s frames, drawing every frame; the repository's screenshots are made with them.
// One command a line, `#` starts a comment, in the scripted driver's words where they overlap:
//   frames N · wait SECONDS · pointer down/move/up X Y · tap · back
//   swipe ROW COL DIR [PIXELS]   press on the tile at (ROW, COL) of the current level, at the top
//                                of its stack, drag PIXELS (60) right/left/up/down in 4 frames,
//                                release
//   screenshot FILE              draw one more frame and write it as a PNG
//   quit
#pragma once

#include <iosfwd>

namespace platform {
class DesktopApp;
}

namespace flipcase {

// Follows `script` in `app` until its end or `quit`. Returns 0, or 2 after printing
// "error: line N: <what>" to `errors` for the first bad line, or 1 when a screenshot cannot be
// written.
int FollowPlayScript(platform::DesktopApp& app, std::istream& script, std::ostream& errors);

}  // namespace flipcase
