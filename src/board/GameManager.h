// The board controller: builds each level (resources, pools, progress, tables, device grade, room
// colour, tiles, type draw, framing and the slide-in of a new level), owns the board value of the
// level (rules/Board.h) and is the one way in for a move (TryMove), and keeps the flow of play
// around the moves (the history of values behind undo and retry, the HUD's undo and reset
// buttons, the complete state, the next level, interstitials). The tiles only animate from one
// value to the next. One per game scene.
//
// Level building is in GameManagerSetup.cpp, moves and their flow in GameManagerFlow.cpp and
// GameManagerMove.cpp, the tutorial hand in GameManagerGuide.cpp, the hint control and the notice
// of a lost board in GameManagerHint.cpp.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "board/TouchArea.h"
#include "rules/Board.h"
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

// Why the board holds a move back now, whatever the rules would say of it.
enum class MoveHeld {
  None,
  SlidingIn,   // a new level is sliding in
  Complete,    // the level is won
  Restoring,   // a retry is putting the moves back
  TakingBack,  // the tutorial is taking back a move it refused
};

// What came of a move asked for.
struct MoveReply {
  MoveHeld held = MoveHeld::None;
  MoveOutcome outcome = MoveOutcome::Refused;  // the rules' answer, when not held
  MoveRefusal refusal = MoveRefusal::None;     // why the rules refused it
};

class GameManager final : public engine::MonoSingleton<GameManager> {
 public:
  using Cell = std::pair<float, float>;  // (row, column)
  // The room's colours: the floor and the background each have this many, and every this many
  // levels the room takes the next.
  static constexpr int kRoomColors = 9;
  static constexpr int kLevelsPerRoomColor = 10;

  // A move and the board it was made on: what undo and retry go back to.
  struct MoveStep {
    Board before;
    BoardMove move;
  };

  GameManager();

  // Builds the level of `level_num`: on the first build in place, otherwise beside the old board,
  // which the camera then leaves for the new one.
  void initLevel(bool isFirstIn);
  void fillTypeList();
  int getTypeNum();

  // The one way in for a move, from every input: the swipe of the tile at `cell` toward
  // `direction`. Refused while the board holds moves back (a level sliding in, the level won, a
  // retry or a tutorial take-back running; see MoveReply::held); otherwise the rules decide: a swipe
  // toward the border or an empty tile wobbles the stack, one of an empty tile does nothing, and a
  // move is made and shown (a tutorial refusal is shown and taken back).
  MoveReply TryMove(int cell, Direction direction);

  // The board value of the level being played, and the moves made on it that are not taken back.
  const Board& board() const { return level_.board; }
  const std::vector<MoveStep>& history() const { return level_.history; }
  // The move record: the receiving tile of every move in the history, oldest first.
  std::vector<engine::Ref<TouchArea>> touchRecordList() const;
  // The tile at `cell` of the level being played, or nullptr.
  TouchArea* TileAt(int cell) const;
  // The cell of the board value that `tile` shows: of the level being played, or of the one left
  // while it slides away.
  const BoardCell& CellOf(const TouchArea& tile) const;
  // The tile at `cell` of the same level as `tile`.
  TouchArea* TileOf(const TouchArea& tile, int cell) const;

  // The flow of play.
  void UpdateButton();
  void Complete(TouchArea* touchArea);
  bool getGameComplete() const { return level_.isGameComplete; }
  bool getRestoring() const { return level_.isRestoring; }
  void setRestoring() { level_.isRestoring = false; }
  int getTouchAreaNum() const { return static_cast<int>(level_.touchAreaList.size()); }
  // Takes back the latest move (isGuide: the tutorial's automatic undo of a refused move).
  void UnDo(bool isGuide);
  // Takes back every move of the level, newest first, one flip after another.
  void Retry();
  // A press on the board's tap control: in the frame the press began, a closing tap of the packed
  // suitcase while the level is complete.
  void Press();
  // A closing tap of the packed suitcase while the level is complete (a press, or a key).
  void PressToClose();
  void Reset();
  void NextLevel();
  void ResetInterstitial();
  // The host reports an interstitial ready: play time counts toward the next one from now.
  void InterstitialLoaded() { pacing_.interstitialIsReady = true; }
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
  // A winning line from the board as it stands (the last move completes the level), or nothing.
  std::optional<std::vector<BoardMove>> WinningLine();
  // The move the hint shows: of the moves that still lead to a win, the first whose press a
  // fingertip covers, else the one with the widest press; nothing when the board is lost.
  std::optional<BoardMove> HintedMove();

  // The level being played: its number and grid, its tiles and their types, the board's extent and
  // the view's size, its board value and the history behind it, whether the level is complete and
  // whether it is still sliding in; and the level left, while it slides away. Written by level
  // setup and the flow.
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
    Board board;
    std::vector<MoveStep> history;
    std::vector<engine::Ref<TouchArea>> oldTouchAreaList;
    Board oldBoard;  // the level left: its last value, shown by oldTouchAreaList
    bool isGameComplete = false;
    bool isRestoring = false;
    bool isSlidingIn = false;  // the camera glides from the level left to this one
    int serial = 0;            // counts the levels built: what a late callback of a level left is told by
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
    std::array<int, kRoomColors> ColorOrder{2, 0, 5, 1, 7, 6, 3, 8, 4};
    // The strap the packed suitcase gets: a DrawMesh at the world origin with its renderer, whose
    // children (its four corners, and whatever else goes with it) are placed in a suitcase half's
    // own frame, to be hung on the lid.
    std::shared_ptr<const engine::Template> strap;
  };

  // The running flip, bump and effect of the latest move (or flip of a put-back), whether the
  // tutorial is taking a refused move back, and the moves a retry has still to put back (the next
  // last). Written by moves, undo and retry.
  struct MoveAnimation {
    engine::Sequence stackUpFlipSeq;
    engine::Sequence stackUpScaleSeq;
    engine::Sequence stackUpEffectSeq;
    bool isGuidePutBack = false;
    std::vector<MoveStep> putBackList;
  };

  // The hand: the hint shown now (its root under the HUD, its loop and the five dots' appearance,
  // empty before the first hint or when drawn still), the tile and swipe it shows, whether the hint
  // control asked for it and whether it was drawn still. The tutorial's cells come from the
  // progress schedule (GuidedMove).
  struct TutorialGuide {
    engine::Ref<engine::GameObject> guideGroup;
    engine::Sequence guideSeq;
    std::vector<engine::Sequence> guidePointColorSeqs;
    std::vector<engine::Sequence> guidePointScaleSeqs;
    engine::Ref<TouchArea> guideArea;
    Direction guideDirection = Direction::Right;
    bool fromHintControl = false;
    bool guideStill = false;  // drawn still, for reduced motion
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

  // Shows the tutorial's hand again 0.1 s later (after a retry).
  void ResetGuide();
  // Removes the hint and shows the one for the first guided tile still carrying its stack.
  void JudgeGuide();
  // Removes the hint, if one is shown.
  void HideGuide();

  // What the game scene wires in; the rest is the board's own, read through these.
  SceneWiring wiring;
  const LevelState& level() const { return level_; }
  const MoveAnimation& motion() const { return motion_; }
  const TutorialGuide& tutorial() const { return tutorial_; }
  const InterstitialPacing& pacing() const { return pacing_; }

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
  // After a move that lost the level: the notice, once per lost board of an attempt at the level.
  void NoticeLost();
  // Makes the move the rules allowed (`result`, from `move`) and shows it.
  void MakeMove(BoardMove move, MoveResult result);
  // Ends the animations of the previous move or put-back, so the scene agrees with the value.
  void FinishMoveAnimations();
  // Takes `step` back: the board goes back to the value it was made on, and the stack flips home.
  // isRetry: a put-back of a retry's chain; isGuide: the tutorial's automatic undo.
  void PutBack(const MoveStep& step, bool isRetry, bool isGuide);
  void EndPutBack(bool isRetry, bool isGuide);
  // A step for an animation's end that runs `step` only if the level it began in is still played:
  // a flip of the level left ends on its own tiles and changes nothing of the next level.
  std::function<void()> OnThisLevel(std::function<void(GameManager&)> step);
  // Builds and starts the hint over `touchArea`, swiping toward `direction` (still, with reduced
  // motion).
  void Guide(TouchArea& touchArea, Direction direction);
  // Draws the hint shown again when reduced motion has been turned on or off since it was drawn.
  void RedrawGuideForMotion();
  // Draws the hand shown now again, over the same tile and swipe and for whoever asked for it.
  void RedrawGuide();
  // When the screen's size has changed since the board was framed (a window resized, full screen,
  // a phone turned): the camera, the waiting car and the hand framed again for it.
  void ReframeForScreen();
  void LayOutTiles(float offset);
  // Fills every tile's neighbour links from the grid.
  void LinkTiles();
  // Frames the board with the camera and starts the transition to it.
  void FrameAndTransition();
  void TransitionStepA();
  void TransitionStepB();
  // Requests an interstitial when enough interruptions or play time have passed.
  void InterstitialCheck(bool levelAllows);
  // At start: a level won in an earlier run that was closed before moving on is finished as the
  // complete screen's continue would finish it (its win event, the multiplier table's step, its
  // base reward, the level index advanced).
  void FinishWonLevel();

  LevelState level_;
  MoveAnimation motion_;
  TutorialGuide tutorial_;
  HintState hints_;
  InterstitialPacing pacing_;

  // Shared by a build and its two transition steps.
  bool isFirstIn = true;
  engine::Vector3 cameraTargetPosition{0.0f};
  engine::Vector3 cameraTargetRotation{0.0f};
  engine::Vector3 carWaitingPosition{0.0f};  // out of the framed view, where the board is built
  std::pair<int, int> framedScreen_{0, 0};   // the screen's size, pixels, the board was framed for
};
