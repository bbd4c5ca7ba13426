// The level events of the catalogue as the running game logs them at the edges of their blocks
// and of the 300 levels that are logged.
#include "EventRecorder.h"
#include "board/BoardFixture.h"

namespace board_testing {
namespace {

using Event = EventRecorder::Event;

// GIVEN the player at level index n WHEN moving on THEN the level-category events name the block
// of the level left and of the level entered: 49 → 50 crosses from 1_50 to 51_100; 299 still logs
// its win (the level entered, 300, logs no play); 300 logs nothing.
TEST_F(BoardTest, GivenTheEdgesOfTheBlocks_WhenMovingOn_ThenTheLevelEventsNameTheirBlocks) {
  struct Case {
    int level;
    std::vector<Event> events;
  };
  const Case cases[] = {
      {49,
       {{"Level", "level_win_1_50", "level_50"},
        {"Level", "level_firstplay_51_100", "level_51"},
        {"Level", "level_play_51_100", "level_51"}}},
      {299, {{"Level", "level_win_251_300", "level_300"}}},
      {300, {}},
  };
  EventRecorder recorder(FlurryManager::LEVEL);
  store->SetInt("has_rate", 1);
  for (const Case& tested : cases) {
    SCOPED_TRACE(tested.level);
    SetProgress(tested.level);
    GameManager& board = Rebuild();
    recorder.events.clear();
    board.NextLevel();
    EXPECT_EQ(recorder.events, tested.events);
  }
}

}  // namespace
}  // namespace board_testing
