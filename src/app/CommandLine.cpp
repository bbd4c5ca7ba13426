#include "CommandLine.h"

#include <cctype>
#include <cstring>
#include <ostream>

#include "DesktopGame.h"

namespace flipcase {

namespace {

// Help with one line an option: its names, the value it takes (its option text, "FILE") and its
// meaning, without CLI11's types, defaults and exclusions.
class OneLineFormatter final : public CLI::Formatter {
 public:
  std::string make_option_opts(const CLI::Option* option) const override {
    return option->get_option_text().empty() ? std::string() : " " + option->get_option_text();
  }
};

// "WxH" in pixels, at least the smallest window.
CLI::Validator WindowSize() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        const std::string expected = "expected WxH in pixels, at least " + std::to_string(kMinimumWindowWidth) + "x" +
                                     std::to_string(kMinimumWindowHeight) + ", like 540x960, not \"" + text + "\"";
        const std::size_t cross = text.find('x');
        if (cross == std::string::npos) return expected;
        try {
          std::size_t usedWidth = 0;
          std::size_t usedHeight = 0;
          const int width = std::stoi(text.substr(0, cross), &usedWidth);
          const int height = std::stoi(text.substr(cross + 1), &usedHeight);
          if (usedWidth != cross || usedHeight != text.size() - cross - 1 || width < kMinimumWindowWidth ||
              height < kMinimumWindowHeight) {
            return expected;
          }
        } catch (const std::exception&) {
          return expected;
        }
        return {};
      },
      "WxH");
}

CLI::Validator Positive() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        try {
          std::size_t used = 0;
          if (std::stoi(text, &used) > 0 && used == text.size()) return {};
        } catch (const std::exception&) {
        }
        return "expected a whole number above 0, not \"" + text + "\"";
      },
      "N");
}

// CLI11's reason, on one line that reads on after "flipcase: ".
std::string OneLine(std::string reason) {
  for (std::size_t at = reason.find('\n'); at != std::string::npos; at = reason.find('\n', at)) reason.replace(at, 1, "; ");
  while (!reason.empty() && (reason.back() == '.' || reason.back() == ' ' || reason.back() == ';')) reason.pop_back();
  if (reason.size() > 1 && std::isupper(static_cast<unsigned char>(reason[0])) != 0 &&
      std::islower(static_cast<unsigned char>(reason[1])) != 0) {
    reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
  }
  return reason;
}

}  // namespace

std::string ProgramVersion() { return "flipcase " FLIPCASE_VERSION; }

std::vector<WindowKey> WindowKeys() {
  return {{"Arrows", "move the cursor over the tiles (the first shows it)"},
          {"Space, Enter", "pick the stack there, then an arrow flips it"},
          {"Tab, Shift+Tab", "move through the controls; Enter presses one"},
          {"Ctrl+Z", "undo the last move (as the undo control does)"},
          {"R", "retry the level (as the retry control does)"},
          {"F11", "switch to full screen and back"},
          {"Escape", "drop the pick; else close the top popup, else offer to quit"}};
}

std::unique_ptr<CLI::App> MakeCommandLine(CommandLine& into) {
  auto cli = std::make_unique<CLI::App>("Flipcase: pack the furniture into the suitcase.", "flipcase");
  cli->formatter(std::make_shared<OneLineFormatter>());
  cli->get_formatter()->column_width(27);
  cli->set_help_flag("-h,--help", "show this help and exit");
  cli->set_version_flag("--version", ProgramVersion(), "show the version and exit");
  std::string keys = "Keys in the window:";
  for (const WindowKey& key : WindowKeys()) {
    keys += "\n  " + std::string(key.keys) + std::string(cli->get_formatter()->get_column_width() - 2 - std::strlen(key.keys), ' ') +
            key.meaning;
  }
  cli->footer(keys + "\nThe scripted driver's commands: echo help | flipcase --headless");
  CLI::Option* headless =
      cli->add_flag("--headless", into.headless, "run the scripted driver: no window, graphics or sound");
  cli->add_option("--script", into.script, "follow the play script FILE (driver commands)")
      ->option_text("FILE")
      ->check(CLI::ExistingFile);
  cli->add_option("--host", into.host, "the host application (default desktop: no ads)")
      ->option_text("none|desktop|sim")
      ->check(CLI::IsMember({"none", "desktop", "sim"}))
      ->excludes(headless);
  cli->add_option("--analytics", into.analytics, "append the host's analytics events to FILE")
      ->option_text("FILE")
      ->excludes(headless);
  cli->add_option("--data-dir", into.dataDir, "keep the progress in DIR, not $XDG_DATA_HOME/flipcase")
      ->option_text("DIR")
      ->excludes(headless);
  cli->add_option_function<std::string>(
         "--size",
         [&into](const std::string& text) {
           const std::size_t cross = text.find('x');
           into.width = std::stoi(text.substr(0, cross));
           into.height = std::stoi(text.substr(cross + 1));
         },
         "the window's size in pixels (default 540x960)")
      ->option_text("WxH")
      ->check(WindowSize())
      ->excludes(headless);
  cli->add_option("--screenshot", into.screenshot, "write the last frame to FILE as a PNG and exit")
      ->option_text("FILE")
      ->excludes(headless);
  cli->add_option("--frames", into.frames, "render N frames on a fixed clock of 1/60 s, then exit")
      ->option_text("N")
      ->check(Positive())
      ->excludes(headless);
  cli->add_option("--seed", into.seed, "seed the random generator")->option_text("N");
  return cli;
}

std::optional<int> ParseCommandLine(CLI::App& cli, int argc, const char* const* argv, std::ostream& out,
                                    std::ostream& errors) {
  try {
    cli.parse(argc, argv);
  } catch (const CLI::Success& asked) {
    return cli.exit(asked, out, errors);
  } catch (const CLI::ParseError& error) {
    errors << "flipcase: " << OneLine(error.what()) << "; see --help" << std::endl;
    return 2;
  }
  return std::nullopt;
}

}  // namespace flipcase
