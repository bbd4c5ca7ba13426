// A bounded monkey: seeded random play through the real input system on the shipped levels, with
// presses on every control, the back key and the host's callbacks at any moment, and the board
// checked after every frame. FLIPCASE_SOAK=N plays N times as many runs.
#include <cstdlib>
#include <random>

#include "BoardChecks.h"
#include "BoardFixture.h"
#include "rules/BoardSolver.h"
#include "host/HostCallbacks.h"
#include "engine/input/Input.h"
#include "engine/media/AnimationClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "screens/UIManager.h"

namespace board_testing {
namespace {

using engine::Vector2;

// The board as the solver sees it: which cells hold tiles, suitcases, and stacks.
BoardState SolverBoard(const GameManager& board) {
  BoardState state;
  state.tutorial = board.level().level_num < 5;
  for (const engine::Ref<TouchArea>& tile : board.level().touchAreaList) {
    const int cell =
        BoardState::CellIndex(static_cast<int>(tile->Index().first), static_cast<int>(tile->Index().second));
    state.tiles |= 1u << cell;
    if (tile->IsSuitcase()) state.suitcases |= 1u << cell;
    if (!tile->IsEmpty()) state.nonEmpty |= 1u << cell;
  }
  return state;
}

// Every entry of the move record is a live tile of the current level: a move of another board (the
// outgoing one) must never land there.
testing::AssertionResult RecordIsOfTheLevel(const GameManager& board) {
  for (const engine::Ref<TouchArea>& entry : board.touchRecordList()) {
    if (!entry) return testing::AssertionFailure() << "a move record entry points at nothing";
    if (std::find(board.level().touchAreaList.begin(), board.level().touchAreaList.end(), entry) ==
        board.level().touchAreaList.end()) {
      return testing::AssertionFailure() << "the move record holds " << entry->gameObject().name()
                                         << ", a tile of another level";
    }
  }
  return testing::AssertionSuccess();
}

// The progress agrees with the board: it stores the board's level index, and keeps that level won
// exactly while the board shows it won (a late video callback must not mark the level won, nor
// clear it unpaid). A won level of another index is one the game ignores.
testing::AssertionResult ProgressAgrees(const GameManager& board) {
  const GameData& progress = GameData::Instance();
  if (progress.getLevelNum() != board.level().level_num) {
    return testing::AssertionFailure() << "the progress is at level index " << progress.getLevelNum() << ", the board at "
                                       << board.level().level_num;
  }
  const bool won = progress.getWonLevel() == board.level().level_num;
  if (won != board.getGameComplete()) {
    return testing::AssertionFailure() << "the progress keeps level index " << progress.getWonLevel() << " won, the board "
                                       << (board.getGameComplete() ? "is won" : "is not won");
  }
  return testing::AssertionSuccess();
}

// The active buttons of the interface, in no order.
std::vector<const engine::Button*> ActiveButtons(engine::World& world) {
  std::vector<const engine::Button*> buttons;
  std::vector<const engine::Transform*> open;
  for (const engine::GameObject* root : world.RootObjects()) open.push_back(&root->transform());
  while (!open.empty()) {
    const engine::Transform* node = open.back();
    open.pop_back();
    const engine::GameObject& object = node->gameObject();
    if (!object.activeInHierarchy()) continue;
    const auto* button = object.GetComponent<engine::Button>();
    if (button != nullptr) buttons.push_back(button);
    for (int child = 0; child < node->childCount(); ++child) open.push_back(node->GetChild(child));
  }
  return buttons;
}

// The host's callbacks, as a host may deliver any of them at any moment.
constexpr const char* kCallbacks[] = {"VideoAdsReadyCallBack", "VideoAdsClosedCallBack", "VideoAdsSkippedCallBack",
                                      "InterstitialClosedCallBack", "InterstitialLoadedCallBack"};

class MonkeyTest : public BoardTest {
 protected:
  struct Sample {
    int frame;  // the frame it is fed before
    enum Kind { Down, Move, Up } kind;
    Vector2 at;
  };

  // A swipe from `press` toward `drag`: at once (one frame), or a sample a frame.
  void QueueSwipe(Vector2 press, Vector2 drag, bool slow) {
    const Vector2 lead = glm::length(drag) > 0.0f ? glm::normalize(drag) * 15.0f : Vector2(0.0f, 15.0f);
    const int step = slow ? 1 : 0;
    samples.push_back({frame, Sample::Down, press});
    samples.push_back({frame + step, Sample::Move, press + lead});
    samples.push_back({frame + 2 * step, Sample::Move, press + lead + drag});
    samples.push_back({frame + 3 * step, Sample::Up, press + lead + drag});
  }

  void FeedDue() {
    engine::Input& input = engine::Input::Current();
    std::vector<Sample> later;
    for (const Sample& sample : samples) {
      if (sample.frame > frame) {
        later.push_back(sample);
        continue;
      }
      switch (sample.kind) {
        case Sample::Down:
          input.PointerDown(sample.at.x, sample.at.y);
          break;
        case Sample::Move:
          input.PointerMove(sample.at.x, sample.at.y);
          break;
        case Sample::Up:
          input.PointerUp(sample.at.x, sample.at.y);
          break;
      }
    }
    samples = later;
  }

  // Makes the exit popup's exit control take presses without acting on them.
  static void SwitchOffTheExit() {
    const engine::Transform* exit = engine::AnimationClip::Find(UIManager::Instance()->exitPopRoot->transform(), "board/exitButton");
    ASSERT_NE(exit, nullptr);
    exit->gameObject().GetComponent<engine::Button>()->SetInteractable(false);
  }

  std::vector<Sample> samples;
  int frame = 0;
};

// GIVEN seeded random swipes (quick, slow, short, long, diagonal, beside the stack), taps, undos,
// retries, winning moves, presses on every control, the back key and the host's callbacks at any
// moment on levels 0 … 30 with several seeds, and the next level once a suitcase is packed THEN
// the tile invariants hold, the scene agrees with the board, the move record holds only tiles of
// the level and the progress keeps the board's level, won only while the board is, after every
// frame, through level changes too, and a level left unfinished is given back whole by undoing
// everything.
TEST_F(MonkeyTest, GivenRandomPlayOnTheShippedLevels_ThenTheBoardStaysConsistentEveryFrame) {
  const char* soak = std::getenv("FLIPCASE_SOAK");
  const int runsPerSeed = 14 * std::max(1, soak != nullptr ? std::atoi(soak) : 1);
  SetProgress(0, {3, 0, 6, 1, 2, 4, 5, 7, 8, 9});
  store->SetInt("has_rate", 1);
  int swipes = 0;
  int completions = 0;
  int presses = 0;
  int callbacks = 0;
  BoardSolver solver;
  for (const unsigned seed : {77u, 1234u, 90210u}) {
    std::mt19937 random(seed);
    const auto chance = [&random](int percent) { return std::uniform_int_distribution<int>(0, 99)(random) < percent; };
    const auto between = [&random](float low, float high) {
      return std::uniform_real_distribution<float>(low, high)(random);
    };
    for (int run = 0; run < runsPerSeed; ++run) {
      const int level = std::uniform_int_distribution<int>(0, 30)(random);
      SCOPED_TRACE(testing::Message() << "seed " << seed << ", run " << run << ", level " << level);
      store->SetInt("level_num", level);
      host->videoReady = chance(50);
      host->interstitialReady = chance(50);
      GameManager& board = Rebuild();
      // The exit popup's exit would end the game: the monkey presses everywhere, there too, but
      // its exit is switched off (a press lands on it and does nothing).
      SwitchOffTheExit();
      samples.clear();
      const std::vector<TileSnapshot> start = Snapshot(board);
      bool levelChanged = false;
      for (frame = 0; frame < 300; ++frame) {
        const int actions = std::uniform_int_distribution<int>(0, 3)(random);
        for (int action = 0; action < actions; ++action) {
          const auto& tiles = board.level().touchAreaList;
          const TouchArea& tile = *tiles[std::uniform_int_distribution<std::size_t>(0, tiles.size() - 1)(random)];
          const int roll = std::uniform_int_distribution<int>(0, 99)(random);
          const std::vector<const engine::Button*> buttons = ActiveButtons(app.engine().world());
          if (roll < 42) {
            const Vector2 jitter = chance(70) ? Vector2(0.0f) : Vector2(between(-60.0f, 60.0f), between(-60.0f, 60.0f));
            const float angle = between(0.0f, 6.2831853f);
            QueueSwipe(ScreenPointOf(tile) + jitter, between(0.0f, 90.0f) * Vector2(std::cos(angle), std::sin(angle)),
                       chance(30));
            ++swipes;
          } else if (roll < 64) {
            const std::optional<std::vector<BoardMove>> win = solver.FindWin(SolverBoard(board));
            if (!win || win->empty()) continue;
            const BoardMove next = win->front();
            const Vector2 drags[] = {{60.0f, 0.0f}, {-60.0f, 0.0f}, {0.0f, 60.0f}, {0.0f, -60.0f}};
            QueueSwipe(ScreenPointOf(*TileAt(board, next.cell / 4, next.cell % 4)),
                       drags[static_cast<int>(next.direction)], false);
            ++swipes;
          } else if (roll < 72) {
            const Vector2 at{between(0.0f, 1080.0f), between(0.0f, 1920.0f)};
            samples.push_back({frame, Sample::Down, at});
            samples.push_back({frame, Sample::Up, at});
          } else if (roll < 78) {
            board.UnDo(false);
          } else if (roll < 80) {
            board.Retry();
          } else if (roll < 88) {
            if (buttons.empty()) continue;
            const engine::Button& button = *buttons[std::uniform_int_distribution<std::size_t>(0, buttons.size() - 1)(random)];
            const Vector2 centre = button.gameObject().GetComponent<engine::RectTransform>()->WorldRect().center();
            samples.push_back({frame, Sample::Down, centre});
            samples.push_back({frame, Sample::Up, centre});
            ++presses;
          } else if (roll < 91) {
            engine::Input::Current().KeyDown(engine::Key::Escape);
          } else if (roll < 94) {
            DeliverHostCallback(kCallbacks[std::uniform_int_distribution<std::size_t>(0, std::size(kCallbacks) - 1)(random)],
                                "monkey");
            ++callbacks;
          }
        }
        const TouchArea* packed = board.level().finishArea.Get();
        if (board.getGameComplete() && packed != nullptr && packed->target_touch_num == 3 && chance(20)) {
          board.NextLevel();
          ++completions;
        }
        FeedDue();
        app.RunFrames(1);
        levelChanged = levelChanged || board.level().level_num != level;
        ASSERT_TRUE(TileInvariantsHold(board)) << "frame " << frame;
        ASSERT_TRUE(SceneAgrees(board)) << "frame " << frame;
        ASSERT_TRUE(RecordIsOfTheLevel(board)) << "frame " << frame;
        ASSERT_TRUE(ProgressAgrees(board)) << "frame " << frame;
        ASSERT_FALSE(app.engine().quitRequested()) << "frame " << frame;
      }
      for (; !samples.empty(); ++frame) {
        FeedDue();
        app.RunFrames(1);
      }
      levelChanged = levelChanged || board.level().level_num != level;
      if (levelChanged || board.getGameComplete()) continue;
      for (int settle = 0; settle < 600 && !(Idle(board) && board.touchRecordList().empty()); ++settle) {
        if (Idle(board)) board.UnDo(false);
        app.RunFrames(1);
        ASSERT_TRUE(TileInvariantsHold(board));
      }
      app.RunSeconds(1.0);
      ASSERT_TRUE(SameTiles(start, Snapshot(board)));
      ASSERT_TRUE(AtRest(board));
    }
  }
  EXPECT_GT(swipes, 2000);
  EXPECT_GT(completions, 0);
  EXPECT_GT(presses, 100);
  EXPECT_GT(callbacks, 50);
}

}  // namespace
}  // namespace board_testing
