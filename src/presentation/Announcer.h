// The game's spoken channel: the one place that says "announce this" for a player who cannot see
// the screen (the stage begun, a level won, the notice of a lost board, a popup opened). Each text
// said is kept, in order, for the running engine (this class is its engine service), and handed to
// the listener the program sets: the web page puts it in its live region for screen readers, the
// scripted driver shows the kept texts in its dump, the desktop program sets none.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"

class Announcer final : public engine::EngineService {
 public:
  using Listener = std::function<void(const std::string& text)>;

  // Announces `text`: kept, then handed to the listener. An empty text is not said.
  static void Say(std::string text);
  // Everything said since the running engine began, oldest first.
  static const std::vector<std::string>& Said();
  // Hands every later text to `listener`; an empty one hands them to nobody.
  static void Listen(Listener listener);

  // Words as the interface shows them, made into what a screen reader should read: line breaks
  // are spaces, words all in capitals (the interface's titles) are lower case after their first
  // letter, and the phrases are joined into sentences ("EXIT", "Quit the game?" is "Exit. Quit the
  // game?"). Empty phrases are left out.
  static std::string Spoken(const std::vector<std::string_view>& phrases);

 private:
  std::vector<std::string> said_;
  Listener listener_;
};
