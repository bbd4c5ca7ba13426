// What the game's own logic costs a frame, with nothing drawn: the headless game on the shipped
// level with the most tiles, a stack swiped every 0.6 s by real pointer input (press, a drag past
// the threshold, release) along a winning line, pressed at the top of its stack as the driver
// presses, and, when one move is left, a retry putting every move back one flip after another; then
// the same again. Frames of 1/60 s. The counters say how many swipes moved a stack (a press the
// stack in front hides moves that one, or none). Also the hint's choice of a move a finger can
// press, which tries presses on a grid over each winning move's tile.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "BusiestLevel.h"
#include "GameStart.h"
#include "board/BoardInput.h"
#include "board/GameManager.h"
#include "content/Tables.h"
#include "engine/app/HeadlessApp.h"
#include "engine/input/Input.h"
#include "engine/media/Camera.h"
#include "engine/store/MemoryStore.h"
#include "host/Host.h"
#include "presentation/ResourceManager.h"
#include "rules/BoardSolver.h"
#include "rules/ProgressSchedule.h"

namespace {

using engine::Vector2;

// Frames a swipe takes (press, lead past the drag threshold, the drag, release) and between swipes.
constexpr int kSwipeFrames = 4;
constexpr int kFramesPerMove = 36;

Vector2 TopOfStack(const TouchArea& tile) {
  const engine::Vector3 top = tile.transform().position() + engine::Vector3(0.0f, tile.Thickness(), 0.0f);
  return Vector2(engine::Camera::Main()->WorldToScreenPoint(top));
}

// The headless game on the busiest level with every type unlocked, settled; nullptr when it
// does not start.
GameManager* StartBusiestGame(engine::HeadlessApp& app) {
  auto store = std::make_shared<engine::MemoryStore>();
  store->SetInt("level_num", bench::BusiestLevel());
  for (std::size_t type = 0; type < ResourceManager::Cubes_Path.size(); ++type) {
    store->SetInt("type_unlocked_" + std::to_string(type), 1);
  }
  flipcase::StartGame(app.engine(), store, std::make_shared<SimHost>());
  if (!flipcase::RunUntilGameStarts([&app] { app.RunFrames(1); })) return nullptr;
  app.RunFrames(60);
  return GameManager::Instance();
}

void BM_LogicFrameWhileSwiping(benchmark::State& state) {
  engine::HeadlessApp app;
  GameManager* started = StartBusiestGame(app);
  if (started == nullptr) {
    state.SkipWithError("the game scene did not start");
    return;
  }
  GameManager& board = *started;
  const int level = board.level().level_num;
  const std::vector<BoardMove> line =
      BoardSolver().FindWin(BoardState::FromLevel(LevelForIndex(ReadLevelTable(LevelTableText()), level), false)).value();
  engine::Input& input = engine::Input::Current();
  std::size_t next = 0;
  long frame = 0;
  long swipes = 0;
  long moves = 0;
  std::size_t recorded = 0;
  Vector2 press{0.0f};
  Vector2 toward{0.0f};
  for (auto _ : state) {
    const long step = frame % kFramesPerMove;
    if (step == 0 && board.getRestoring()) {
      --frame;  // wait for the retry to end before the next swipe
    } else if (step == 0 && next + 1 >= line.size()) {
      board.Retry();
      next = 0;
    } else if (step == 0) {
      const BoardMove move = line[next++];
      press = TopOfStack(*board.TileAt(move.cell));
      toward = BoardInput::ScreenToward(move.direction);
      input.PointerDown(press.x, press.y);
      ++swipes;
    } else if (step == 1) {
      input.PointerMove(press.x + toward.x * 11.0f, press.y + toward.y * 11.0f);
    } else if (step == 2) {
      input.PointerMove(press.x + toward.x * 70.0f, press.y + toward.y * 70.0f);
    } else if (step == kSwipeFrames - 1) {
      input.PointerUp(press.x + toward.x * 70.0f, press.y + toward.y * 70.0f);
    }
    ++frame;
    app.RunFrames(1);
    if (board.history().size() > recorded) ++moves;
    recorded = board.history().size();
  }
  state.counters["tiles"] = static_cast<double>(board.level().touchAreaList.size());
  state.counters["swipes"] = static_cast<double>(swipes);
  state.counters["moves"] = static_cast<double>(moves);  // as many as swipes: every swipe moved its stack
}
BENCHMARK(BM_LogicFrameWhileSwiping)->Unit(benchmark::kMicrosecond);

// What a press of the hint control asks at the start of the busiest level, at 1080 × 1920: the
// moves that still win, the first whose press a fingertip covers (board/Reach.h).
void BM_HintedMove(benchmark::State& state) {
  engine::HeadlessApp app;
  GameManager* board = StartBusiestGame(app);
  if (board == nullptr) {
    state.SkipWithError("the game scene did not start");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(board->HintedMove());
}
BENCHMARK(BM_HintedMove)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
