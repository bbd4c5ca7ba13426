// The board controller: builds each level (resources, pools, progress, tables, device grade, room
// colour, tiles, type draw, framing and the slide-in of a new level) and keeps the flow of play
// around the moves the tiles make themselves (the move record, undo and retry, the HUD's undo and
// reset buttons, the complete state, the next level, interstitials). One per game scene.
//
// Level building is in GameManagerSetup.cpp, the flow in GameManagerFlow.cpp, the tutorial hand in
// GameManagerGuide.cpp, the hint control and the notice of a lost board in GameManagerHint.cpp.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "board/TouchArea.h"
#include "rules/BoardSolver.h"
#include "rules/LevelTables.h"
#include "engine/core/Color.h"
#include "engine/core/MonoSingleton.h"
#include "engine/core/Resources.h"
#include "engine/core/TextAsset.h"
#include "engine/media/Animator.h"
#include "engine/media/DirectionalLight.h"
#include "engine/media/Material.h"
#include "engine/media/ParticleEffect.h"
#include "engine/tween/Tween.h"

class GameRoot;

class GameManager final : public engine::MonoSingleton<GameManager> {
 public:
  // A put-back of one tile, queued by a retry: (isRetry, isGuide, isRetryFirst).
  using PutBackDelagate = std::function<void(bool, bool, bool)>;
  using Cell = std::pair<float, float>;  // (row, column)

  GameManager();

  // Builds the level of `level_num`: on the first build in place, otherwise beside the old board,
  // which the camera then leaves for the new one.
  void initLevel(bool isFirstIn);
  void fillTypeList();
  int getTypeNum();

  // The flow of play.
  void TouchRecord(TouchArea* touchArea);
  void UpdateButton();
  void Complete(TouchArea* touchArea);
  bool getGameComplete() const { return level.isGameComplete; }
  bool getRestoring() const { return level.isRestoring; }
  void setRestoring() { level.isRestoring = false; }
  int getTouchAreaNum() const { return static_cast<int>(level.touchAreaList.size()); }
  // Takes back the latest move (isGuide: the tutorial's automatic undo of a refused move).
  void UnDo(bool isGuide);
  // Takes back every move of the level, newest first, one flip after another.
  void Retry();
  // A press on the board's tap control: in the frame the press began, a closing tap of the packed
  // suitcase while the level is complete.
  void Press();
  void Reset();
  void NextLevel();
  void ResetInterstitial();
  // The board as the rules of the move see it: which cells hold tiles, suitcase tiles and stacks,
  // and whether the tutorial's refusals apply.
  BoardState BoardNow() const;
  // No swipe moves a stack (the reset control calls for attention); never once complete.
  bool TestDeadLock() const;
  // A suitcase half has given its stack away or the stacks have come apart for good (the undo
  // control calls for attention); never once complete.
  bool TestAlone() const;
  // A move, a put-back, a retry or a new level's slide-in is running: the board is not at rest.
  bool IsMoving() const;

  // A press on the hint control: refused (the control shakes) while the board moves or once the
  // level is complete; otherwise the hand over the first move of a winning line from the board as
  // it stands, or, when none is left, the notice that the board is lost.
  void Hint();
  // After a move: when the board it left can no longer be won, the notice, once per lost board of
  // an attempt at the level.
  void JudgeLost();

  // The level being played: its number and grid, its tiles and their types, the board's extent and
  // the view's size, the move record, whether the level is complete and whether it is still sliding
  // in. Written by level setup and the flow.
  struct LevelState {
    int level_num = 0;
    LevelGrid indexsArray{};
    std::vector<engine::Ref<TouchArea>> touchAreaList;
    std::vector<engine::Ref<TouchArea>> suitcaseAreaList;
    std::vector<int> typeFirstChoiceList;
    std::vector<int> typeRestList;
    std::vector<int> typeChosenList;
    float position_x_max = 100.0f;
    float position_x_min = 100.0f;
    float position_z_max = 100.0f;
    float position_z_min = 100.0f;
    float view_width = 0.0f;
    float view_height = 0.0f;
    std::vector<engine::Ref<TouchArea>> touchRecordList;
    std::vector<engine::Ref<TouchArea>> oldTouchAreaList;
    bool isGameComplete = false;
    bool isRestoring = false;
    bool isSlidingIn = false;  // the camera glides from the level left to this one
    engine::Ref<TouchArea> finishArea;
  };

  // What the game scene wires in when it builds the board: the car, the effects, the level tables,
  // the light, the floor, the room's colours and the packed suitcase's strap.
  struct SceneWiring {
    engine::Ref<engine::Animator> car;
    engine::Ref<engine::Transform> car_container;
    engine::Ref<engine::ParticleEffect> stopEffect;
    engine::Ref<engine::ParticleEffect> closeeffect;
    engine::Ref<engine::ParticleEffect> closeeffect_2;
    engine::Ref<engine::ParticleEffect> closeeffect_3;
    engine::Ref<engine::ParticleEffect> startEffect;
    engine::Ref<engine::ParticleEffect> moveEffect;
    engine::Ref<engine::ParticleEffect> putEffect;
    std::shared_ptr<const engine::TextAsset> text_level;
    std::shared_ptr<const engine::TextAsset> text_order;
    engine::Ref<engine::DirectionalLight> dLight;
    std::shared_ptr<engine::Material> groundMaterial;
    std::vector<engine::Color> groundColors;
    std::vector<engine::Color> cameraColors;
    std::array<int, 9> ColorOrder{2, 0, 5, 1, 7, 6, 3, 8, 4};
    // The strap the packed suitcase gets: a DrawMesh at the world origin with its renderer, whose
    // children (its four corners, and whatever else goes with it) are placed in a suitcase half's
    // own frame, to be hung on the lid.
    std::shared_ptr<const engine::Template> strap;
  };

  // The running flip, bump and effect of the latest move, and the put-backs a retry has queued.
  // Written by the tiles' moves and put-backs and by undo and retry.
  struct MoveAnimation {
    engine::Sequence stackUpFlipSeq;
    engine::Sequence stackUpScaleSeq;
    engine::Sequence stackUpEffectSeq;
    bool isGuidePutBack = false;
    std::vector<PutBackDelagate> putBackDelagateList;
  };

  // The tutorial hand: the cells to move, in order, and their tiles; the hint shown now (its root
  // under the HUD, its loop and the five dots' appearance, empty before the first hint), the tile
  // and swipe it shows, and whether the hint control asked for it.
  struct TutorialGuide {
    std::vector<Cell> guideIndexList;
    std::vector<engine::Ref<TouchArea>> guideTouchAreaList;
    engine::Ref<engine::GameObject> guideGroup;
    engine::Sequence guideSeq;
    std::vector<engine::Sequence> guidePointColorSeqs;
    std::vector<engine::Sequence> guidePointScaleSeqs;
    engine::Ref<TouchArea> guideArea;
    Direction guideDirection = Direction::Right;
    bool fromHintControl = false;
  };

  // What the hint and the lost-board notice ask: the solver, and the lost boards (their non-empty
  // tiles) the notice has come for in this attempt at the level.
  struct HintState {
    BoardSolver solver;
    std::set<std::uint32_t> noticedLost;
  };

  // How long and how often play has gone on since the last interstitial.
  struct InterstitialPacing {
    bool interstitialIsReady = false;
    float game_time = 0.0f;  // seconds played since the last interstitial while one was ready
    int game_interrupt = 0;  // retries and level changes since then
  };

  // Refills the guide lists for the level and shows the hint again 0.1 s later.
  void ResetGuide();
  // Removes the hint and shows the one for the first guided tile still carrying its stack.
  void JudgeGuide();
  // Removes the hint, if one is shown.
  void HideGuide();

  LevelState level;
  SceneWiring wiring;
  MoveAnimation motion;
  TutorialGuide tutorial;
  HintState hints;
  InterstitialPacing pacing;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  // Takes the device's grade (DeviceGrade) for the scene and sets the light's shadows to match.
  void GradeDevice();
  // The index into the room colours for level index `levelIndex`.
  int RoomColorIndex(int levelIndex) const;
  // Entering level index `n`: its first entry's unlock and rating prompt, its play events, and the
  // mark that it has been entered.
  void EnterLevel(int n);
  // Whether entering level index `n` now offers the rating prompt: its first entry, a rating
  // level, and a player who has not rated.
  bool OffersRating(int n) const;
  // The HUD, when the scene has one.
  static GameRoot* Hud();
  // Takes the hint of the hint control and the lost-board notice away: an undo or a retry.
  void DropHintAndNotice();
  // The lost-board notice, with its event, unless it is shown already.
  void ShowLostNotice();
  void FillGuideIndexList();
  void FillGuideTouchAreaList();
  // Builds and starts the hint over `touchArea`, swiping toward `direction`.
  void Guide(TouchArea& touchArea, Direction direction);
  void LayOutTiles(float offset);
  void LinkTile(TouchArea& tile, int row, int column);
  // Frames the board with the camera and starts the transition to it.
  void FrameAndTransition();
  void TransitionStepA();
  void TransitionStepB();
  // Requests an interstitial when enough interruptions or play time have passed.
  void InterstitialCheck(bool levelAllows);
  // At start: a level won in an earlier run that was closed before moving on is finished as the
  // next level would finish it (its win event, its base reward, the level index advanced).
  void FinishWonLevel();

  // Shared by a build and its two transition steps.
  bool isFirstIn = true;
  engine::Vector3 cameraTargetPosition{0.0f};
  engine::Vector3 cameraTargetRotation{0.0f};
  engine::Vector3 carWaitingPosition{0.0f};  // out of the framed view, where the board is built
};
