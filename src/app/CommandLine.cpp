/*
 * Builds the program's CLI11 parser and turns its outcome into an exit status or a go-ahead.
 * MakeCommandLine binds the options to the fields of a CommandLine the caller owns;
 * ParseCommandLine then has CLI11 fill them, so the two run in that order and the struct is read
 * after an empty result. Numbers and sizes pass through validators that rewrite the text before
 * CLI11 converts it, and a parse error is folded into a single line.
 */
#include "CommandLine.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <ostream>
#include <string_view>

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

// The largest window side the command line takes, pixels: what the largest GL renderbuffers and
// viewports of common drivers hold, and well inside an X window's 16-bit size. The window's opening
// checks the machine's own limits and the screen's size.
constexpr int kLargestWindowSide = 16384;

// The number `text` spells in plain decimal digits (no sign, blank or prefix such as 0x), if it
// fits 64 bits.
std::optional<std::uint64_t> PlainDecimal(std::string_view text) {
  // The digit test turns down an empty text, "+5", "-1", " 7" and "0x10" before the conversion,
  // which leaves overflow for from_chars to report.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // 18446744073709551616, one above the 64-bit maximum, comes back as an error and so as no value,
  // rather than wrapping to 0.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A whole number of `least` … `most` in plain decimal. The text is rewritten in its shortest
// decimal form, since CLI11 reads numbers as strtoull does with base 0 (a leading 0 is octal).
CLI::Validator DecimalInRange(std::uint64_t least, std::uint64_t most, std::string name) {
  // In CLI11 an empty return means that the text passed. Attach this with transform, not check:
  // check drops the rewritten text, and the octal reading would be back. "010" leaves here as "10"
  // and is read as ten, not eight.
  return CLI::Validator(
      [least, most](std::string& text) -> std::string {
        const std::optional<std::uint64_t> value = PlainDecimal(text);
        if (!value || *value < least || *value > most) {
          return "expected a whole number of " + std::to_string(least) + " … " + std::to_string(most) +
                 " in decimal digits, not \"" + text + "\"";
        }
        text = std::to_string(*value);
        return {};
      },
      std::move(name));
}

// "WxH" in pixels, each side of the smallest window's to kLargestWindowSide.
CLI::Validator WindowSize() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        const std::string expected = "expected WxH in pixels, at least " + std::to_string(kMinimumWindowWidth) + "x" +
                                     std::to_string(kMinimumWindowHeight) + " and at most " +
                                     std::to_string(kLargestWindowSide) + "x" + std::to_string(kLargestWindowSide) +
                                     ", like 540x960, not \"" + text + "\"";
        // The split is at the first x. In "540x960x2" the height text is "960x2", which
        // PlainDecimal refuses, and "x960" fails on its empty width, so neither needs a test of
        // its own.
        const std::size_t cross = text.find('x');
        if (cross == std::string::npos) return expected;
        const std::optional<std::uint64_t> width = PlainDecimal(std::string_view(text).substr(0, cross));
        const std::optional<std::uint64_t> height = PlainDecimal(std::string_view(text).substr(cross + 1));
        const auto within = [](const std::optional<std::uint64_t>& side, int least) {
          return side && *side >= static_cast<std::uint64_t>(least) && *side <= static_cast<std::uint64_t>(kLargestWindowSide);
        };
        if (!within(width, kMinimumWindowWidth) || !within(height, kMinimumWindowHeight)) return expected;
        text = std::to_string(*width) + "x" + std::to_string(*height);
        return {};
      },
      "WxH");
}

// CLI11's reason, on one line that reads on after "flipcase: ".
std::string OneLine(std::string reason) {
  for (std::size_t at = reason.find('\n'); at != std::string::npos; at = reason.find('\n', at)) reason.replace(at, 1, "; ");
  while (!reason.empty() && (reason.back() == '.' || reason.back() == ' ' || reason.back() == ';')) reason.pop_back();
  // Lowers the first letter of an ordinary word but not of an abbreviation: "Missing value"
  // becomes "missing value", while "PNG" keeps its P. The casts matter because these character
  // functions are undefined for negative char values.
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
  // The formatter goes in before its width is set, since a new one brings its own default width.
  cli->formatter(std::make_shared<OneLineFormatter>());
  cli->get_formatter()->column_width(27);
  cli->set_help_flag("-h,--help", "show this help and exit");
  cli->set_version_flag("--version", ProgramVersion(), "show the version and exit");
  std::string keys = "Keys in the window:";
  for (const WindowKey& key : WindowKeys()) {
    // Two blanks, the names and the padding fill the width of 27, so "Arrows" (6) gets 19 blanks
    // and the meanings start in one column. Names longer than 25 bytes would make the unsigned
    // count wrap round to a huge one.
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
           // WindowSize has already checked and rewritten the text when CLI11 calls this, so the x
           // is there and both numbers fit an int.
           const std::size_t cross = text.find('x');
           into.width = std::stoi(text.substr(0, cross));
           into.height = std::stoi(text.substr(cross + 1));
         },
         "the window's size in pixels (default 540x960)")
      ->option_text("WxH")
      ->transform(WindowSize())
      ->excludes(headless);
  cli->add_option("--screenshot", into.screenshot, "write the last frame to FILE as a PNG and exit")
      ->option_text("FILE")
      ->excludes(headless);
  // The upper limit is that of the int the number lands in. 0 is refused here because a field of 0
  // means that no frame count was given.
  cli->add_option("--frames", into.frames, "render N frames on a fixed clock of 1/60 s, then exit")
      ->option_text("N")
      ->transform(DecimalInRange(1, std::numeric_limits<int>::max(), "N"))
      ->excludes(headless);
  cli->add_flag("--reduced-motion", into.reducedMotion, "reduce motion for this run (still hands, cuts)")
      ->excludes(headless);
  cli->add_flag("--verbose", into.verbose, "print all the log, not only warnings and errors")
      ->excludes(headless);
  cli->add_option("--seed", into.seed, "seed the random generator")
      ->option_text("N")
      ->transform(DecimalInRange(0, std::numeric_limits<std::uint32_t>::max(), "N"));
  return cli;
}

std::optional<int> ParseCommandLine(CLI::App& cli, int argc, const char* const* argv, std::ostream& out,
                                    std::ostream& errors) {
  // CLI11 reports a request for the help or the version as an exception too. Success derives from
  // ParseError, so its handler has to come first; the other way round --help would return 2 as a
  // bad option.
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
