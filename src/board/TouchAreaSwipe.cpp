// Turning pointer events on a tile into at most one move per swipe: which tile the swipe acts on,
// its length and direction, and the move or the wobble it ends in.
#include <cmath>

#include "board/GameManager.h"
#include "board/TouchArea.h"
#include "board/TouchAreaParts.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "presentation/AnimationValue.h"
#include "presentation/ResourceManager.h"

namespace {

// Clears the tile's event flag when the handler ends.
class EventGuard {
 public:
  explicit EventGuard(bool& flag) : flag_(flag) { flag_ = true; }
  ~EventGuard() { flag_ = false; }
  EventGuard(const EventGuard&) = delete;
  EventGuard& operator=(const EventGuard&) = delete;

 private:
  bool& flag_;
};

void PlayShake() { touch_area_parts::PlaySound(ResourceManager::Instance().sound_shake); }

}  // namespace

void TouchArea::OnPointerDown(const engine::PointerEvent& event) {
  if (hasPassedEvent || !takesInput) return;
  const EventGuard guard(hasPassedEvent);
  // The nearest tile under the pointer: the stack object or floor cell the player sees there. (The
  // farthest hit, through the top of a tall stack, is often the floor of the tile behind it.)
  TouchArea* carrier = nullptr;
  for (const engine::PointerHit& hit : event.hits) {
    engine::GameObject* object = hit.interface ? nullptr : hit.object.Get();
    carrier = object != nullptr ? object->GetComponentInParent<TouchArea>() : nullptr;
    if (carrier != nullptr) break;
  }
  if (carrier == nullptr || !carrier->takesInput) return;
  dragTouchArea = carrier->IsEmpty() ? this : carrier;
}

void TouchArea::OnBeginDrag(const engine::PointerEvent& event) {
  if (hasPassedEvent) return;
  const EventGuard guard(hasPassedEvent);
  if (TouchArea* swiped = dragTouchArea.Get()) swiped->Begin_Drag(event.position);
}

void TouchArea::OnDrag(const engine::PointerEvent& event) {
  if (hasPassedEvent) return;
  const EventGuard guard(hasPassedEvent);
  if (TouchArea* swiped = dragTouchArea.Get()) swiped->Drag(event.position);
}

void TouchArea::Begin_Drag(engine::Vector2 pointer) {
  const GameManager* game = GameManager::Instance();
  if (isEmpty || !takesInput || (game != nullptr && game->getRestoring())) return;
  begin_position = engine::Vector3(pointer, 0.0f);
  can_drag = true;
}

void TouchArea::Drag(engine::Vector2 pointer) {
  if (!can_drag || !takesInput) return;
  // A swipe begun before a retry started is dropped with the retry's other input.
  if (const GameManager* game = GameManager::Instance(); game != nullptr && game->getRestoring()) {
    can_drag = false;
    return;
  }
  current_position = engine::Vector3(pointer, 0.0f);
  if (glm::distance(begin_position, current_position) < sensitivity * 100.0f) return;
  const float dx = current_position.x - begin_position.x;
  const float dy = current_position.y - begin_position.y;
  Direction direction = Direction::Right;
  if (std::abs(dy) <= std::abs(dx)) {
    direction = dx > 0.0f ? Direction::Right : Direction::Left;
  } else {
    direction = dy > 0.0f ? Direction::Up : Direction::Down;
  }
  JudgeStack(direction);
  can_drag = false;
}

void TouchArea::JudgeStack(Direction direction) {
  TouchArea* neighbour = nullptr;
  switch (direction) {
    case Direction::Right:
      neighbour = rightArea.Get();
      break;
    case Direction::Left:
      neighbour = leftArea.Get();
      break;
    case Direction::Up:
      neighbour = upArea.Get();
      break;
    case Direction::Down:
      neighbour = downArea.Get();
      break;
  }
  const GameManager* game = GameManager::Instance();
  const BoardState board = game != nullptr ? game->BoardNow() : BoardState{};
  const BoardMove move{Cell(), direction};
  if (neighbour == nullptr || !MovesStack(board, move)) {
    Swing(direction);
    PlayShake();
    return;
  }
  PreStack();
  neighbour->StackUp(this, direction, Judge(board, move));
}

void TouchArea::PreStack() {
  const GameManager* game = GameManager::Instance();
  if (game == nullptr || !game->motion.isGuidePutBack) isEmpty = true;
}

void TouchArea::SwingWrong() {
  engine::Transform* stackRoot = StackRoot();
  if (stackRoot == nullptr) return;
  EndSwing();
  const AnimationValue& tuning = *AnimationValue::Instance();
  // Toward (0, 0, −30) whatever the move's direction.
  const engine::Vector3 lean = touch_area_parts::TipToward(Direction::Right, touch_area_parts::kSwingDegrees);
  swingTween = engine::tween::LocalRotate(*stackRoot, lean, tuning.swing_time, engine::RotateMode::ShortestWay)
                   .SetEase(tuning.curve_swing)
                   .OnComplete([] {
                     if (GameManager* game = GameManager::Instance()) game->UnDo(true);
                   });
  PlayShake();
}
