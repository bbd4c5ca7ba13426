// One board tile as the player sees it: its place in the grid, its four neighbour links, its own
// object, and the animations of its stack. What the tile carries (its stack, height and undo
// history) is one cell of the board value its controller owns (rules/Board.h); the tile reads it
// and animates from one value to the next, and never changes it. Each behaviour of the tile lives
// in its own file: start-up and what it reads here, the wobble in TouchAreaSwing.cpp, the return
// of its object to the pools in TouchAreaRecycle.cpp, the flip of a move, the landing and the jump
// into the car in TouchAreaStack.cpp, the flip of a put-back in TouchAreaPutBack.cpp, the packed
// suitcase and its closing taps in TouchAreaClose.cpp.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "presentation/DrawMesh.h"
#include "rules/Board.h"
#include "rules/Direction.h"

class GameManager;

class TouchArea final : public engine::Component {
 public:
  static constexpr float AREA_WIDTH = 1.0f;                                     // world units along x
  static constexpr float AREA_HEIGHT = 1.0f;                                    // world units along z
  static constexpr float AREA_THICKNESS = kItemThickness;                       // one furniture item
  static constexpr float SUITCASE_THICKNESS = kSuitcaseRimThickness;            // rim of a suitcase half
  static constexpr float SUITCASE_INSIDE_THICKNESS = kSuitcaseFloorThickness;   // floor inside a half
  static constexpr float CAR_INSIDE_HEIGHT = 0.5f;  // the car's load floor, local height
  static constexpr int LAYER = 9;  // "TouchArea": the tiles' colliders

  // The animations a move leaves running: the flip, and the landing bump after its delay.
  struct StackAnimation {
    engine::Sequence flip;
    engine::Sequence bump;
  };

  TouchArea();

  // Row x and column y of a tile of `board`'s current level; called by level setup right after
  // the tile is made.
  void Init(int x, int y, bool isSuitcase, GameManager& board);

  // (row, column).
  std::pair<float, float> Index() const { return index; }
  // The tile's cell as the board value numbers it (BoardState::CellIndex).
  int Cell() const { return BoardState::CellIndex(static_cast<int>(index.first), static_cast<int>(index.second)); }
  int Type() const { return type; }
  void SetType(int value) { type = value; }
  bool IsSuitcase() const { return is_suitcase; }
  // What the board value says of this tile's cell.
  float Thickness() const { return Carried().thickness; }
  int CubeCount() const { return Carried().CubeCount(); }
  bool IsEmpty() const { return Carried().empty; }
  bool IsClosed() const { return Carried().closed; }  // the other suitcase half lies on this one
  const std::vector<Arrival>& arrivalList() const { return Carried().arrivals; }
  // The objects of this tile's stack, bottom to top: the own objects of the cells the value names.
  std::vector<engine::Ref<engine::Transform>> getCubeTransformList() const;
  // The neighbour toward `direction` (the link of that name), or an empty reference.
  const engine::Ref<TouchArea>& Link(Direction direction) const;
  engine::Ref<TouchArea>& Link(Direction direction);
  // The tile's level is being left: it slides away with its last value, and takes no more moves.
  bool IsLeaving() const { return leaving; }
  void Leave() { leaving = true; }

  // Returns the tile's own object to its pool, out of sight and without its children.
  void Recycle();
  // Leans the stack toward `direction` and, with the tuning's bump curve, back upright. A wobble
  // still running on the stack is completed first.
  void Swing(Direction direction);
  // One closing tap: the car's next clip, a shake of the suitcase, and after 0.18 s the effect,
  // vibration, camera punch, clunk and sound. Ignored unless the suitcase is ready and taps remain.
  void TouchToClose();
  // Opens the level-complete screen (a delayed call "ShowComplete", 1.5 s after the car leaves).
  void ShowComplete();

  engine::Ref<engine::GameObject> cube;  // the item, or the box ("box") of a suitcase tile
  engine::Ref<TouchArea> rightArea;      // (row, column + 1), +x
  engine::Ref<TouchArea> leftArea;       // (row, column − 1), −x
  engine::Ref<TouchArea> upArea;         // (row − 1, column), +z
  engine::Ref<TouchArea> downArea;       // (row + 1, column), −z

  engine::Ref<engine::Transform> parentTransform;  // the stack root, the first child of the tile

  // Closing taps and the grouping of the packed suitcase.
  int target_touch_num = 0;
  int current_touch_num = 0;
  int press_num = 0;
  engine::Ref<engine::Transform> top;
  engine::Ref<engine::Transform> down;
  engine::Ref<engine::Transform> others;
  // The strap round the packed suitcase, its corners on the lid (`top`); made with the grouping.
  engine::Ref<DrawMesh> strap;

 protected:
  void OnStart() override;

  // The stack root: set in the template or at start-up, else (before start-up) the first child.
  engine::Transform* StackRoot() const;

 private:
  // A move's animations are the board controller's to start: it has changed the value first.
  friend class GameManager;

  // The wobble of a refused tutorial move; `then` runs when it ends (the automatic undo).
  void SwingWrong(std::function<void()> then);

  // The flip of a move shown on the receiving tile: `moving`'s stack, swiped toward `direction`,
  // turns over onto this one's, from the board `before` to `after`; `landed` runs at the flip's
  // end, once the stack lies in place. Wobbles running on either stack end first.
  StackAnimation StackUp(TouchArea& moving, Direction direction, const Board& before, const Board& after,
                         std::function<void()> landed);
  // The stack effect on top of this tile's stack (`last`: at half its height); the returned
  // sequence starts it after its delay. Nothing when the effect pool has none to give.
  engine::Sequence PlayStackEffect(bool last);
  // The flip of a put-back: the stack `moving` sent this way (toward `direction`) flips back home,
  // from the board `before` to `after`, in `seconds` eased by `ease`; `ended` runs once it stands
  // at home.
  engine::Sequence PutBack(TouchArea& moving, Direction direction, const Board& before, const Board& after,
                           float seconds, const engine::Curve& ease, std::function<void()> ended);
  // The completing move shown: the camera rig, the jump into the car, the car's arrival and brake.
  void PlayCompletion();
  // Groups the packed stack into the base box, one node holding the contents, and the lid box.
  void GameComplete();
  // The packed suitcase has landed in the car: three taps will close it.
  void AllowToPress();

  // This tile's cell of the board value it belongs to.
  const BoardCell& Carried() const;
  // Ends a wobble still running on the stack root at its end pose, upright.
  void EndSwing();
  // The landing bump of the stack root; one still running ends first.
  void Bump();
  void JumpIntoCar();
  void Land(int object, int count);
  // Hangs the scene's strap on the lid of the packed suitcase.
  void PutOnStrap();
  // The end of a closing tap's shake: after the last, the car drives off.
  void EndShake();

  engine::Tween swingTween;      // the wobble running on the stack root, if any
  engine::Sequence landingBump;  // the landing bump running on the stack root, if any

  engine::Ref<GameManager> board_;  // the controller whose value this tile shows
  std::pair<float, float> index{0.0f, 0.0f};
  int type = 0;
  bool is_suitcase = false;
  bool leaving = false;
};
