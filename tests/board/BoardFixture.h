// A game scene running headless on a memory store and the sim host, with the shipped content or
// a level table of the test's own, so board tests see the real level setup and flow.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/BoardInput.h"
#include "board/GameManager.h"
#include "content/Content.h"
#include "content/GameScene.h"
#include "data/GameData.h"
#include "host/Host.h"
#include "host/Platform.h"
#include "engine/app/HeadlessApp.h"
#include "engine/app/RecordingAudioOutput.h"
#include "engine/core/Random.h"
#include "engine/core/TextAsset.h"
#include "engine/input/Input.h"
#include "engine/store/MemoryStore.h"
#include "presentation/ObjectManager.h"

namespace board_testing {

// A level table whose every level is `grid`: six rows of four cell codes, one row a line,
// written like "-1,0,1,-1". Enough levels that the table is accepted.
inline std::string TableOf(const std::string& grid) {
  std::string table;
  for (int level = 0; level < 60; ++level) {
    std::size_t at = 0;
    for (int row = 0; row < 6; ++row) {
      const std::size_t end = grid.find('\n', at);
      table += "L" + std::to_string(level) + "r" + std::to_string(row) + "," + grid.substr(at, end - at) + "\n";
      at = end + 1;
    }
  }
  return table;
}

// A board of up to six rows of four cell codes (one "-1,0,1,-1" string a row); missing rows
// hold no tiles.
inline std::string Grid(std::initializer_list<const char*> rows) {
  std::string grid;
  int written = 0;
  for (const char* row : rows) {
    grid += std::string(row) + "\n";
    ++written;
  }
  for (; written < 6; ++written) grid += "-1,-1,-1,-1\n";
  return grid;
}

class BoardTest : public testing::Test {
 protected:
  void SetUp() override {
    app.engine().Service<engine::Audio>().SetOutput(std::make_unique<engine::RecordingAudioOutput>(sounds));
    Platform::SetHost(host);
    GameData::Instance().SetStore(store);
    RegisterContent(app.engine().resources());
    app.engine().scenes().Register(GameSceneDefinition());
    engine::Random::Seed(7);
  }

  // Plays every level on `grid` instead of the shipped table (before Start).
  void UseLevels(const std::string& grid) {
    app.engine().resources().Register(std::string(kLevelTablePath), std::make_shared<engine::TextAsset>(TableOf(grid)));
  }

  // Stored progress of a player at level index `level` who has unlocked and seen `seenTypes`.
  void SetProgress(int level, std::initializer_list<int> seenTypes = {3, 0, 6, 1}) {
    store->SetInt("level_num", level);
    for (const int type : seenTypes) {
      store->SetInt("type_unlocked_" + std::to_string(type), 1);
      store->SetInt("type_new_" + std::to_string(type), 1);
    }
  }

  // Loads the game scene and runs its first frame, which builds the level.
  GameManager& Start() {
    app.Start(kGameSceneBuildIndex);
    app.RunFrames(1);
    GameManager* board = GameManager::Instance();
    EXPECT_NE(board, nullptr);
    return *board;
  }

  // Builds the level again from the stored progress: a reload of the game scene once it runs.
  GameManager& Rebuild() {
    GameManager* board = GameManager::Instance();
    if (board == nullptr) return Start();
    board->Reset();
    app.RunFrames(2);
    EXPECT_NE(GameManager::Instance(), board);
    return *GameManager::Instance();
  }

  // A tap at the centre of the screen, as a player gives it, and the frame it arrives in.
  void Tap() {
    const engine::DeviceInfo& device = app.engine().device();
    engine::Input& input = engine::Input::Current();
    input.PointerDown(static_cast<float>(device.screenWidth) / 2.0f, static_cast<float>(device.screenHeight) / 2.0f);
    input.PointerUp(static_cast<float>(device.screenWidth) / 2.0f, static_cast<float>(device.screenHeight) / 2.0f);
    app.RunFrames(1);
  }

  // The tile at (row, column) of the current level, or nullptr.
  static TouchArea* TileAt(GameManager& board, int row, int column) {
    for (const engine::Ref<TouchArea>& tile : board.level().touchAreaList) {
      if (tile && tile->Index() == GameManager::Cell(static_cast<float>(row), static_cast<float>(column))) return tile.Get();
    }
    return nullptr;
  }

  // The board's pointer input, on the board's root.
  static BoardInput& InputOf(GameManager& board) { return *board.gameObject().GetComponent<BoardInput>(); }

  // How many host calls of `method` so far.
  int CallsOf(const std::string& method) const {
    int count = 0;
    for (const HostCall& call : host->calls()) count += call.method == method ? 1 : 0;
    return count;
  }

  // Whether the analytics event (category, name, value) was logged.
  bool Logged(const std::string& category, const std::string& name, const std::string& value) const {
    const HostCall wanted{"flurryLogEventMap", {category, name, value}};
    for (const HostCall& call : host->calls()) {
      if (call == wanted) return true;
    }
    return false;
  }

  // How often the sound at `path` started so far.
  int Heard(std::string_view path) const {
    const std::vector<std::string> started = engine::RecordingAudioOutput::Started(*sounds);
    return static_cast<int>(std::count(started.begin(), started.end(), std::string(path)));
  }

  std::shared_ptr<SimHost> host = std::make_shared<SimHost>();
  std::shared_ptr<engine::RecordingAudioOutput::Heard> sounds = std::make_shared<engine::RecordingAudioOutput::Heard>();
  std::shared_ptr<engine::MemoryStore> store = std::make_shared<engine::MemoryStore>();
  engine::HeadlessApp app;
};

}  // namespace board_testing
