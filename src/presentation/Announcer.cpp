// Keeping and handing on what the game announces, and making shown words into spoken ones.
#include "presentation/Announcer.h"

#include <algorithm>
#include <utility>

namespace {

Announcer& Running() { return engine::Engine::Current().Service<Announcer>(); }

bool IsUpper(char letter) { return letter >= 'A' && letter <= 'Z'; }
bool IsLower(char letter) { return letter >= 'a' && letter <= 'z'; }

// One phrase with its line breaks and runs of blanks as single spaces, trimmed, and written in
// sentence case when it is all capitals.
std::string SpokenPhrase(std::string_view shown) {
  std::string phrase;
  for (const char letter : shown) {
    const bool blank = letter == ' ' || letter == '\n' || letter == '\t';
    if (!blank) {
      phrase += letter;
    } else if (!phrase.empty() && phrase.back() != ' ') {
      phrase += ' ';
    }
  }
  if (!phrase.empty() && phrase.back() == ' ') phrase.pop_back();
  const bool capitals = std::none_of(phrase.begin(), phrase.end(), IsLower);
  if (!capitals) return phrase;
  bool first = true;
  for (char& letter : phrase) {
    if (!IsUpper(letter)) continue;
    if (!first) letter = static_cast<char>(letter - 'A' + 'a');
    first = false;
  }
  return phrase;
}

bool EndsSentence(const std::string& text) {
  return !text.empty() && (text.back() == '.' || text.back() == '!' || text.back() == '?');
}

}  // namespace

void Announcer::Say(std::string text) {
  if (text.empty()) return;
  Announcer& announcer = Running();
  announcer.said_.push_back(text);
  if (announcer.listener_) announcer.listener_(announcer.said_.back());
}

const std::vector<std::string>& Announcer::Said() { return Running().said_; }

void Announcer::Listen(Listener listener) { Running().listener_ = std::move(listener); }

std::string Announcer::Spoken(const std::vector<std::string_view>& phrases) {
  std::string spoken;
  for (const std::string_view shown : phrases) {
    const std::string phrase = SpokenPhrase(shown);
    if (phrase.empty()) continue;
    if (!spoken.empty()) spoken += EndsSentence(spoken) ? " " : ". ";
    spoken += phrase;
  }
  return spoken;
}
