// The small popups in the running game scene, answered through their controls: the rating
// questions, the notices, and the exit confirmed in two runs of the game on one saved store.
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "GameStart.h"
#include "Controls.h"
#include "board/BoardFixture.h"
#include "host/EventRecorder.h"
#include "engine/input/Input.h"
#include "engine/store/SqliteStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "presentation/AnimationValue.h"
#include "screens/UIManager.h"

namespace board_testing {
namespace {

// Long enough for every drop-in and drop-out to end.
void Settle(engine::HeadlessApp& app) { app.RunSeconds(AnimationValue::Instance()->ui_pop_time + 0.05); }

// The small popups that are shown, by field name.
std::vector<std::string> ShownPopups() {
  const UIManager& screens = *UIManager::Instance();
  const std::map<std::string, const engine::Component*> all = {
      {"exitPopRoot", screens.exitPopRoot.Get()},         {"ratePopRoot", screens.ratePopRoot.Get()},
      {"preRatePopRoot", screens.preRatePopRoot.Get()},   {"feedbackPopRoot", screens.feedbackPopRoot.Get()},
      {"notReadyPopRoot", screens.notReadyPopRoot.Get()},
  };
  std::vector<std::string> shown;
  for (const auto& [name, popup] : all) {
    if (popup->gameObject().activeSelf()) shown.push_back(name);
  }
  return shown;
}

class PopupsTest : public BoardTest {};

// GIVEN a popup opened by the screen manager WHEN the player answers through its controls THEN
// the answers lead on to the next popup (the first dropping out while the next drops in), only the
// rating popup's rate control stores the rated flag and asks the host for its rating dialog, every
// control plays the button sound, and the last answer leaves no popup shown.
TEST_F(PopupsTest, GivenAPopup_WhenAnswered_ThenItLeadsOnAndOnlyRatingStoresTheFlag) {
  struct Step {
    const char* control;
    std::vector<std::string> shownAtOnce;  // in the frame of the click
    std::vector<std::string> shownAfter;   // once the popups have settled
  };
  struct Case {
    const char* flow;
    std::function<void(UIManager&)> open;
    std::vector<Step> steps;
    bool rated;
  };
  const Case cases[] = {
      {"pre-rating answered yes, then rated",
       [](UIManager& s) { s.PreRate(); },
       {{"rateButton", {"preRatePopRoot", "ratePopRoot"}, {"ratePopRoot"}}, {"rateButton", {"ratePopRoot"}, {}}},
       true},
      {"pre-rating answered no, then the feedback acknowledged",
       [](UIManager& s) { s.PreRate(); },
       {{"feedbackButton", {"feedbackPopRoot", "preRatePopRoot"}, {"feedbackPopRoot"}}, {"okButton", {"feedbackPopRoot"}, {}}},
       false},
      {"pre-rating answered yes, then the rating closed",
       [](UIManager& s) { s.PreRate(); },
       {{"rateButton", {"preRatePopRoot", "ratePopRoot"}, {"ratePopRoot"}}, {"closeButton", {"ratePopRoot"}, {}}},
       false},
      {"not-ready acknowledged", [](UIManager& s) { s.NotReady(); }, {{"okButton", {"notReadyPopRoot"}, {}}}, false},
      {"not-ready closed", [](UIManager& s) { s.NotReady(); }, {{"closeButton", {"notReadyPopRoot"}, {}}}, false},
      {"exit declined", [](UIManager& s) { s.Exit(); }, {{"stayButton", {"exitPopRoot"}, {}}}, false},
  };
  for (const Case& tested : cases) {
    SCOPED_TRACE(tested.flow);
    store = std::make_shared<engine::MemoryStore>();
    GameData::Instance().SetStore(store);
    Rebuild();
    const int ratingsBefore = CallsOf("internalRating");
    const int clicksBefore = Heard("Audios/button");
    tested.open(*UIManager::Instance());
    Settle(app);
    for (const Step& step : tested.steps) {
      SCOPED_TRACE(step.control);
      Click(app, step.control);
      EXPECT_EQ(ShownPopups(), step.shownAtOnce);
      Settle(app);
      EXPECT_EQ(ShownPopups(), step.shownAfter);
    }
    EXPECT_EQ(store->HasKey("has_rate"), tested.rated);
    EXPECT_EQ(GameData::Instance().getHasRate(), tested.rated);
    EXPECT_EQ(CallsOf("internalRating") - ratingsBefore, tested.rated ? 1 : 0);
    EXPECT_EQ(Heard("Audios/button") - clicksBefore, static_cast<int>(tested.steps.size()));
    EXPECT_FALSE(app.engine().quitRequested());
  }
}

// One run of the game on `store` at level index `level`: the back key offers the exit popup and
// its confirm control is pressed. Returns the first-exit events logged.
std::vector<EventRecorder::Event> ConfirmExitInOneRun(const std::shared_ptr<engine::KeyValueStore>& store, int level) {
  store->SetInt("level_num", level);
  store->SetInt("has_rate", 1);
  for (const int type : {3, 0, 6, 1}) store->SetInt("type_unlocked_" + std::to_string(type), 1);
  engine::HeadlessApp app;
  const EventRecorder recorder(FlurryManager::LEVEL);
  flipcase::StartGame(app.engine(), store, std::make_shared<SimHost>());
  if (!flipcase::RunUntilGameStarts([&app] { app.RunFrames(1); })) {
    ADD_FAILURE() << "the game scene did not start";
    return {};
  }
  engine::Input::Current().KeyDown(engine::Key::Escape);
  app.RunFrames(1);
  Settle(app);
  Click(app, "exitButton");
  EXPECT_TRUE(app.engine().quitRequested());
  EXPECT_EQ(ShownPopups(), std::vector<std::string>{"exitPopRoot"});  // it quits without dropping out
  std::vector<EventRecorder::Event> firstExits;
  for (const EventRecorder::Event& event : recorder.events) {
    if (event[1].starts_with("first_level_")) firstExits.push_back(event);
  }
  return firstExits;
}

// GIVEN a fresh saved store at a level index WHEN the exit is confirmed in one run of the game and
// again in a second run on the same store THEN both runs quit, and only the first logs the first
// exit (with its level block and level) and stores "First_Exit"; from level index 100 on neither
// logs nor stores it.
TEST(ExitPopupTest, GivenAFreshStore_WhenTheExitIsConfirmedInTwoRuns_ThenOnlyTheFirstBelowLevel100LogsIt) {
  struct Case {
    int level;
    std::vector<EventRecorder::Event> firstRun;
    int storedFirstExit;  // −1: never stored
  };
  const Case cases[] = {
      {12, {{"Level", "first_level_1_50", "level_13"}}, 1},
      {99, {{"Level", "first_level_51_100", "level_100"}}, 1},
      {100, {}, -1},
      {150, {}, -1},
  };
  for (const Case& tested : cases) {
    SCOPED_TRACE(tested.level);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("flipcase-exit-" + std::to_string(getpid()) + "-" + std::to_string(tested.level));
    std::filesystem::remove_all(folder);
    const std::filesystem::path file = folder / "progress.db";
    EXPECT_EQ(ConfirmExitInOneRun(engine::SqliteStore::Open(file), tested.level), tested.firstRun);
    EXPECT_EQ(ConfirmExitInOneRun(engine::SqliteStore::Open(file), tested.level), std::vector<EventRecorder::Event>{});
    EXPECT_EQ(engine::SqliteStore::Open(file)->GetInt("First_Exit", -1), tested.storedFirstExit);
    std::filesystem::remove_all(folder);
  }
}

}  // namespace
}  // namespace board_testing
