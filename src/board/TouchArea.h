// One board tile: its place in the grid, its four neighbour links, the stack it carries (objects
// bottom to top, its height and size) and its undo history (which tiles' stacks it received and
// how much each added). Each behaviour of the tile lives in its own file: start-up and links
// here, neighbour discovery in TouchAreaAccess.cpp, the wobble in
// TouchAreaSwing.cpp, the return of its object to the pools in TouchAreaRecycle.cpp, the pointer
// handlers and the resolution of a swipe in TouchAreaSwipe.cpp, the stacking move and the jump
// into the car in TouchAreaStack.cpp, putting a stack back in TouchAreaPutBack.cpp, the packed
// suitcase and its closing taps in TouchAreaClose.cpp.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/PointerHandlers.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "rules/BoardSolver.h"
#include "rules/Direction.h"
#include "presentation/DrawMesh.h"

class TouchArea final : public engine::Component,
                        public engine::PointerDownHandler,
                        public engine::BeginDragHandler,
                        public engine::DragHandler {
 public:
  static constexpr float AREA_WIDTH = 1.0f;                 // world units along x
  static constexpr float AREA_HEIGHT = 1.0f;                // world units along z
  static constexpr float AREA_THICKNESS = 0.3f;             // height of one furniture item
  static constexpr float SUITCASE_THICKNESS = 0.48f;        // rim of a suitcase half
  static constexpr float SUITCASE_INSIDE_THICKNESS = 0.18f; // floor inside a suitcase half
  static constexpr float CAR_INSIDE_HEIGHT = 0.5f;          // the car's load floor, local height
  static constexpr int LAYER = 9;  // "TouchArea": the tiles' colliders, the only ones the tiles' rays see

  TouchArea();

  // Row x and column y; called by level setup right after the tile is made.
  void Init(int x, int y, bool isSuitcase);

  // (row, column).
  std::pair<float, float> Index() const { return index; }
  // The tile's cell as the rules of the move number it (BoardState::CellIndex).
  int Cell() const { return BoardState::CellIndex(static_cast<int>(index.first), static_cast<int>(index.second)); }
  int Type() const { return type; }
  void SetType(int value) { type = value; }
  bool IsSuitcase() const { return is_suitcase; }
  float Thickness() const { return thickness; }
  int CubeCount() const { return cubeCount; }
  bool IsEmpty() const { return isEmpty; }

  // The live list of the objects in this tile's stack, bottom to top.
  std::vector<engine::Ref<engine::Transform>>& getCubeTransformList() { return cubeTransformList; }

  // Fills the still-empty links from ray queries on layer 9 toward the four neighbours; true when
  // any ray found a tile.
  bool TestAccessibility();
  // Returns the tile's own object to its pool, out of sight and without its children.
  void Recycle();
  // Leans the stack toward `direction` and, with the tuning's bump curve, back upright. A wobble
  // still running on the stack is completed first.
  void Swing(Direction direction);

  // Pointer events on the tile: the press chooses the tile the swipe acts on (`dragTouchArea`), the
  // drag runs that tile's swipe.
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  // The swipe on this tile: its start at the pointer's screen position (pixels, bottom-left), then
  // each drag until the pointer is 40 pixels away, when it becomes a direction and JudgeStack runs.
  void Begin_Drag(engine::Vector2 pointer);
  void Drag(engine::Vector2 pointer);
  // The swipe toward `direction` as the rules of the move judge it on the board: a wobble when it
  // moves no stack, else the move (StackUp), which the rules say is ordinary, completing or refused.
  void JudgeStack(Direction direction);
  // Marks this tile as moving (empty), unless a refused tutorial move is being taken back.
  void PreStack();
  // The wobble of a refused tutorial move, ending in its automatic undo.
  void SwingWrong();

  // The move: `touchArea`'s stack flips onto this tile's, swiped toward `direction`, with the
  // outcome JudgeStack found: a Won move completes the level, a Refused one (the tutorial's
  // refusal) wobbles at the end of its flip and is taken back by itself.
  void StackUp(TouchArea* touchArea, Direction direction, MoveOutcome outcome);
  // The stack effect on top of this tile's stack (`last`: at half its height).
  void PlayStackEffect(bool last);
  // Takes back this tile's latest arrival: the stack flips back home and both tiles' state is
  // restored. isRetry: part of a retry's chain; isGuide: the tutorial's automatic undo;
  // isRetryFirst: the first of a retry's chain.
  void PutBack(bool isRetry, bool isGuide, bool isRetryFirst);
  // Groups the packed stack into the base box, one node holding the contents, and the lid box.
  void GameComplete();
  // The packed suitcase has landed in the car: three taps will close it.
  void AllowToPress();
  // One closing tap: the car's next clip, a shake of the suitcase, and after 0.18 s the effect,
  // vibration, camera punch, clunk and sound. Ignored unless the suitcase is ready and taps remain.
  void TouchToClose();
  // Opens the level-complete screen (a delayed call "ShowComplete", 1.5 s after the car leaves).
  void ShowComplete();

  engine::Ref<engine::GameObject> cube;  // the item, or the box ("box") of a suitcase tile
  bool is_closed = false;                    // the other suitcase half lies on this one
  engine::Ref<TouchArea> rightArea;        // (row, column + 1), +x
  engine::Ref<TouchArea> leftArea;         // (row, column − 1), −x
  engine::Ref<TouchArea> upArea;           // (row − 1, column), +z
  engine::Ref<TouchArea> downArea;         // (row + 1, column), −z

  // One stack's arrival on this tile, what undo needs to send it home.
  struct Arrival {
    engine::Ref<TouchArea> sourceArea;  // the tile whose stack came
    float additionalThickness = 0.0f;   // by how much this tile's thickness grew
    int additionalCubeCount = 0;        // how many objects came
  };
  // The undo history, oldest arrival first.
  std::vector<Arrival> arrivalList;

  engine::Ref<engine::Transform> parentTransform;  // the stack root, the first child of the tile

  // Swipe state.
  bool can_drag = false;
  engine::Vector3 begin_position{0.0f};
  engine::Vector3 current_position{0.0f};
  float sensitivity = 0.4f;

  // Closing taps and the grouping of the packed suitcase.
  int target_touch_num = 0;
  int current_touch_num = 0;
  int press_num = 0;
  engine::Ref<engine::Transform> top;
  engine::Ref<engine::Transform> down;
  engine::Ref<engine::Transform> others;
  // The strap round the packed suitcase, its corners on the lid (`top`); made with the grouping.
  engine::Ref<DrawMesh> strap;

  // Pointer-event state.
  bool hasPassedEvent = false;
  engine::Ref<TouchArea> dragTouchArea;
  // False once the tile's level is being left: the outgoing board slides away untouchable, so no
  // move of it lands in the next level's record.
  bool takesInput = true;

 protected:
  void OnStart() override;

  // The stack root: set in the template or at start-up, else (before start-up) the first child.
  engine::Transform* StackRoot() const;

 private:
  // Ends a wobble still running on the stack root at its end pose, upright.
  void EndSwing();
  // The last step of the move's flip and of a put-back's flip.
  void EndFlip(TouchArea& moving, engine::Ref<engine::GameObject> flipObject, engine::Vector3 flipVector);
  void EndPutBack(TouchArea& moving, engine::Ref<engine::GameObject> flipObject, bool isRetry, bool isGuide);
  // The landing bump of the stack root; one still running ends first.
  void Bump();
  // The completing move: the camera rig, the jump into the car, the car's arrival and brake.
  void PlayCompletion();
  void JumpIntoCar();
  void Land(int object, int count);
  // Hangs the scene's strap on the lid of the packed suitcase.
  void PutOnStrap();
  // The end of a closing tap's shake: after the last, the car drives off.
  void EndShake();

  engine::Tween swingTween;      // the wobble running on the stack root, if any
  engine::Sequence landingBump;  // the landing bump running on the stack root, if any

  std::pair<float, float> index{0.0f, 0.0f};
  int type = 0;
  bool is_suitcase = false;
  std::vector<engine::Ref<engine::Transform>> cubeTransformList;
  float thickness = 0.0f;
  int cubeCount = 0;
  bool isEmpty = false;
};
