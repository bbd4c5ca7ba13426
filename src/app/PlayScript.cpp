/*
 * Plays a script of commands against the desktop app, one line at a time. FollowPlayScript splits
 * each line into words and hands them to Player, which feeds the current Input and steps the app
 * by fixed frames of 1/60 s. Input is queued first and frames run after it, so a command that runs
 * no frame needs a later one for the game to react. Bad commands travel up as ScriptError and end
 * the run.
 */
#include "PlayScript.h"

#include <cmath>
#include <istream>
#include <ostream>

#include "Script.h"
#include "board/GameManager.h"
#include "platform/app/DesktopApp.h"
#include "platform/input/Input.h"
#include "platform/media/Camera.h"

namespace flipcase {

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kSwipeSteps = 4;

// The limits count the command word too, so "frames N" is 2 words. `words` must not be empty,
// since words[0] names the command in the message.
void ExpectWords(const std::vector<std::string>& words, std::size_t low, std::size_t high, const char* usage) {
  if (words.size() < low || words.size() > high) throw ScriptError(words[0] + ": expected \"" + usage + "\"");
}

float ParsePixel(const std::string& command, const std::string& text) {
  try {
    std::size_t used = 0;
    const float value = std::stof(text, &used);
    // The whole text must be used up: "12px" stops after 2 of 4 characters and is refused. What
    // stof throws for text or range is swallowed below, so each bad value ends in the same
    // ScriptError.
    if (used == text.size()) return value;
  } catch (const std::exception&) {
  }
  throw ScriptError(command + ": \"" + text + "\" is not a number of pixels");
}

// The screen point of the top of the stack on the tile at (row, column) of the current level.
platform::Vector2 TilePoint(int row, int column) {
  const GameManager* board = GameManager::Instance();
  const platform::Camera* camera = platform::Camera::Main();
  if (board == nullptr || camera == nullptr) throw ScriptError("swipe: the game shows no board");
  for (const platform::Ref<TouchArea>& tile : board->touchAreaList) {
    if (!tile || tile->Index() != std::pair<float, float>(static_cast<float>(row), static_cast<float>(column))) continue;
    const platform::Vector3 top = tile->transform().position() + platform::Vector3(0.0f, tile->Thickness(), 0.0f);
    return platform::Vector2(camera->WorldToScreenPoint(top));
  }
  throw ScriptError("swipe: the level has no tile at row " + std::to_string(row) + ", column " + std::to_string(column));
}

// Unit vectors in screen pixels with y growing upward, so "up" is +1.
platform::Vector2 DirectionOf(const std::string& name) {
  if (name == "right") return {1.0f, 0.0f};
  if (name == "left") return {-1.0f, 0.0f};
  if (name == "up") return {0.0f, 1.0f};
  if (name == "down") return {0.0f, -1.0f};
  throw ScriptError("swipe: expected right, left, up or down, not \"" + name + "\"");
}

class Player {
 public:
  explicit Player(platform::DesktopApp& app) : app_(app) {}

  // Carries out one command; false for `quit`. Throws ScriptError for a bad one.
  bool Execute(const std::vector<std::string>& words) {
    const std::string& command = words[0];
    platform::Input& input = platform::Input::Current();
    if (command == "frames") {
      ExpectWords(words, 2, 2, "frames N");
      Frames(ParseInt(command, "N", words[1]));
    } else if (command == "wait") {
      ExpectWords(words, 2, 2, "wait SECONDS");
      // Rounds up to whole frames: 0.01 s is 0.6 of a frame and runs 1. Taking off 1e-6 first
      // keeps a quotient such as 30.000000001, a rounding error on 0.5 s, from becoming 31 frames.
      Frames(static_cast<int>(std::ceil(ParseSeconds(command, words[1]) / kFrameSeconds - 1e-6)));
    } else if (command == "pointer") {
      ExpectWords(words, 4, 4, "pointer down/move/up X Y");
      const float x = ParsePixel(command, words[2]);
      const float y = ParsePixel(command, words[3]);
      FeedPointer(input, words[1], x, y);
    } else if (command == "tap") {
      ExpectWords(words, 1, 1, "tap");
      const platform::DeviceInfo& device = app_.engine().device();
      // Down and up at the screen's centre both arrive before the single frame that follows.
      input.PointerDown(static_cast<float>(device.screenWidth) / 2.0f, static_cast<float>(device.screenHeight) / 2.0f);
      input.PointerUp(static_cast<float>(device.screenWidth) / 2.0f, static_cast<float>(device.screenHeight) / 2.0f);
      Frames(1);
    } else if (command == "back") {
      ExpectWords(words, 1, 1, "back");
      input.KeyDown(platform::Key::Escape);
    } else if (command == "swipe") {
      Swipe(words);
    } else if (command == "screenshot") {
      ExpectWords(words, 2, 2, "screenshot FILE");
      // Taking a screenshot runs a frame, so the game moves on by 1/60 s.
      if (!app_.RunFixedFrame(kFrameSeconds, words[1])) throw ScreenshotFailed();
    } else if (command == "quit") {
      ExpectWords(words, 1, 1, "quit");
      return false;
    } else {
      throw ScriptError("unknown command \"" + command + "\"");
    }
    // False once the app has finished, which ends the script just as `quit` does.
    return !app_.finished();
  }

  // Kept apart from ScriptError so that FollowPlayScript can return 1 for it without printing a
  // script line.
  struct ScreenshotFailed {};

 private:
  void Frames(int count) {
    if (count < 0) throw ScriptError("frames: N must be 0 or more");
    // Stops early if the app finishes partway through the count.
    for (int frame = 0; frame < count && !app_.finished(); ++frame) app_.RunFixedFrame(kFrameSeconds);
  }

  void Swipe(const std::vector<std::string>& words) {
    ExpectWords(words, 4, 5, "swipe ROW COL DIR [PIXELS]");
    const platform::Vector2 start = TilePoint(ParseInt("swipe", "ROW", words[1]), ParseInt("swipe", "COL", words[2]));
    const platform::Vector2 direction = DirectionOf(words[3]);
    // The default of 60 pixels puts the four moves at 15, 30, 45 and 60 from the start. With a
    // frame for the press and one for the release, a swipe takes 6 frames.
    const float pixels = words.size() == 5 ? ParsePixel("swipe", words[4]) : 60.0f;
    platform::Input& input = platform::Input::Current();
    input.PointerDown(start.x, start.y);
    Frames(1);
    for (int step = 1; step <= kSwipeSteps; ++step) {
      const platform::Vector2 at = start + direction * (pixels * static_cast<float>(step) / kSwipeSteps);
      input.PointerMove(at.x, at.y);
      Frames(1);
    }
    const platform::Vector2 end = start + direction * pixels;
    input.PointerUp(end.x, end.y);
    Frames(1);
  }

  platform::DesktopApp& app_;
};

}  // namespace

// Returns 0 when the script ends, quits or the app finishes, 1 when a screenshot fails and 2 for a
// bad command. Blank lines run nothing but still count, so the number in the message matches the
// script's own line.
int FollowPlayScript(platform::DesktopApp& app, std::istream& script, std::ostream& errors) {
  Player player(app);
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    const std::vector<std::string> words = SplitScriptLine(line);
    if (words.empty()) continue;
    try {
      if (!player.Execute(words)) break;
    } catch (const ScriptError& error) {
      errors << "error: line " << number << ": " << error.what() << std::endl;
      return 2;
    } catch (const Player::ScreenshotFailed&) {
      return 1;
    }
  }
  return 0;
}

}  // namespace flipcase
