// manpage: writes the flipcase program's manual page (section 6, games) in roff from the program's
// own command line (src/app/CommandLine.h), so that the page lists exactly the options and keys
// that --help does, with what the help has no room for: what the game is, its files and its exit
// statuses. The desktop program's build runs it for the install.
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <string>

#include "CommandLine.h"

namespace {

// `text` as roff takes it in running text: backslashes and hyphens escaped, and a line that would
// start with a control character guarded.
std::string Roff(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      out += "\\-";
    } else {
      out += c;
    }
  }
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
  return out;
}

// The names of `option` in bold and its value in italics: "\fB\-h\fR, \fB\-\-help\fR".
std::string OptionHead(const CLI::Option& option) {
  std::string head;
  for (const std::string& name : option.get_snames()) head += (head.empty() ? "" : ", ") + std::string("\\fB\\-") + Roff(name) + "\\fR";
  for (const std::string& name : option.get_lnames()) head += (head.empty() ? "" : ", ") + std::string("\\fB\\-\\-") + Roff(name) + "\\fR";
  if (!option.get_option_text().empty()) head += " \\fI" + Roff(option.get_option_text()) + "\\fR";
  return head;
}

void WritePage(std::ostream& out) {
  flipcase::CommandLine unused;
  const std::unique_ptr<CLI::App> cli = flipcase::MakeCommandLine(unused);
  const std::string version = flipcase::ProgramVersion();
  out << ".TH FLIPCASE 6 \"\" \"" << Roff(version) << "\" \"Games\"\n"
      << ".SH NAME\nflipcase \\- pack the furniture into the suitcase\n"
      << ".SH SYNOPSIS\n.B flipcase\n[\\fIOPTION\\fR]...\n"
      << ".SH DESCRIPTION\n"
      << "Flipcase is a casual 3\\-D puzzle game about packing furniture into a suitcase. Swipe a tile and its\n"
      << "whole stack flips over onto the neighbouring tile; win the level by turning one suitcase half\n"
      << "onto the other once every piece of furniture is inside. The packed suitcase jumps into a car,\n"
      << "three taps press it shut and coins are paid.\n"
      << ".PP\nIt plays in a window; swipe the tiles with the mouse. With \\fB\\-\\-headless\\fR it runs the\n"
      << "game without window, graphics or sound under a scripted driver that reads one command a line,\n"
      << "for tests and tools.\n"
      << ".SH OPTIONS\n";
  for (const CLI::Option* option : cli->get_options()) {
    out << ".TP\n" << OptionHead(*option) << "\n" << Roff(option->get_description()) << "\n";
  }
  out << ".SH KEYS\n";
  for (const flipcase::WindowKey& key : flipcase::WindowKeys()) {
    out << ".TP\n.B " << Roff(key.keys) << "\n" << Roff(key.meaning) << "\n";
  }
  out << ".SH FILES\n"
      << ".TP\n.I $XDG_DATA_HOME/flipcase/progress.db\n"
      << "The saved progress, written at every change (\\fI\\%~/.local/share/flipcase/\\fR when\n"
      << ".B XDG_DATA_HOME\nis not set; \\fB\\-\\-data\\-dir\\fR names another folder). A file that cannot be read\n"
      << "is moved aside as \\fIprogress.db.corrupt\\-TIME\\fR and the game starts afresh.\n"
      << ".TP\n.I analytics.jsonl\n"
      << "With \\fB\\-\\-host sim\\fR, the analytics events as JSON lines beside the progress; with\n"
      << "\\fB\\-\\-analytics\\fR \\fIFILE\\fR, in that file instead, for either host. Capped at 1 MiB: a full file\n"
      << "is moved aside as \\fIFILE.1\\fR.\n"
      << ".SH EXIT STATUS\n"
      << ".TP\n.B 0\nThe window was closed, or the screenshot, the frames or the script are done.\n"
      << ".TP\n.B 1\nNo window can be opened (no display, or the window would be larger than the screen or than\n"
      << "the graphics draw), a script cannot be read, or a screenshot cannot be written.\n"
      << ".TP\n.B 2\nA bad option or value (one line on standard error says which), or a bad line of a script.\n";
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Writes the flipcase program's manual page (roff, section 6) from its command line."};
  std::string file;
  cli.add_option("FILE", file, "where to write it (default: standard output)");
  CLI11_PARSE(cli, argc, argv);
  if (file.empty()) {
    WritePage(std::cout);
    return 0;
  }
  std::ofstream out(file);
  WritePage(out);
  out.close();
  if (!out) {
    std::cerr << "manpage: cannot write " << file << std::endl;
    return 1;
  }
  return 0;
}
