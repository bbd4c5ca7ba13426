// The announcer: shown words made into spoken ones, and what is said kept and handed on for the
// running engine alone.
#include "presentation/Announcer.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/app/HeadlessApp.h"

namespace {

// GIVEN the interface's words as it shows them THEN they read as sentences: line breaks are
// spaces, capitals are sentence case, phrases without an end get a full stop between them.
TEST(AnnouncerTest, GivenShownWords_ThenTheyAreSpokenAsSentences) {
  struct Case {
    std::vector<std::string_view> shown;
    std::string spoken;
  };
  const Case cases[] = {
      {{"STAGE\n3"}, "Stage 3"},
      {{"EXIT", "Quit the game?"}, "Exit. Quit the game?"},
      {{"ENJOYING IT?", "Do you enjoy packing\nwith Flipcase?"}, "Enjoying it? Do you enjoy packing with Flipcase?"},
      {{"STAGE\n10", "STAGE CLEAR!", "GENIUS!", "+30 coins"}, "Stage 10. Stage clear! Genius! +30 coins"},
      {{"NEW ITEM!", "Double Bed"}, "New item! Double Bed"},
      {{"", "No way to win from here", "  "}, "No way to win from here"},
      {{"No video right now.\n  Please try again later."}, "No video right now. Please try again later."},
      {{}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spoken);
    EXPECT_EQ(Announcer::Spoken(c.shown), c.spoken);
  }
}

// GIVEN a listener WHEN texts are said, an empty one among them THEN each other text is kept in
// order and handed to the listener as it is said; a cleared listener hears no more.
TEST(AnnouncerTest, GivenAListener_WhenTextsAreSaid_ThenTheyAreKeptAndHandedOn) {
  const engine::HeadlessApp app;
  std::vector<std::string> heard;
  Announcer::Listen([&heard](const std::string& text) { heard.push_back(text); });
  Announcer::Say("Stage 1");
  Announcer::Say("");
  Announcer::Say("Exit. Quit the game?");
  EXPECT_EQ(heard, (std::vector<std::string>{"Stage 1", "Exit. Quit the game?"}));
  Announcer::Listen({});
  Announcer::Say("Stage 2");
  EXPECT_EQ(heard.size(), 2u);
  EXPECT_EQ(Announcer::Said(), (std::vector<std::string>{"Stage 1", "Exit. Quit the game?", "Stage 2"}));
}

// GIVEN texts said in one engine WHEN a new engine starts THEN it has said nothing.
TEST(AnnouncerTest, GivenTextsSaid_WhenANewEngineStarts_ThenItHasSaidNothing) {
  {
    const engine::HeadlessApp first;
    Announcer::Say("Stage 1");
    ASSERT_EQ(Announcer::Said().size(), 1u);
  }
  const engine::HeadlessApp second;
  EXPECT_TRUE(Announcer::Said().empty());
}

}  // namespace
