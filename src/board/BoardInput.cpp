// The press, the swipe's measure and its direction.
#include "board/BoardInput.h"

#include <cmath>

#include "board/GameManager.h"
#include "board/TouchArea.h"
#include "engine/core/GameObject.h"
#include "presentation/Swipe.h"

Direction BoardInput::DirectionOf(engine::Vector2 from, engine::Vector2 to) {
  const float dx = to.x - from.x;
  const float dy = to.y - from.y;
  if (std::abs(dy) <= std::abs(dx)) return dx > 0.0f ? Direction::Right : Direction::Left;
  return dy > 0.0f ? Direction::Up : Direction::Down;
}

engine::Vector2 BoardInput::ScreenToward(Direction direction) {
  switch (direction) {
    case Direction::Right: return {1.0f, 0.0f};
    case Direction::Left: return {-1.0f, 0.0f};
    case Direction::Up: return {0.0f, 1.0f};
    case Direction::Down: return {0.0f, -1.0f};
  }
  return {0.0f, 0.0f};
}

void BoardInput::OnPointerDown(const engine::PointerEvent& event) {
  can_drag = false;
  pressed_.Reset();
  // The nearest tile under the pointer: the stack object or floor cell the player sees there. (The
  // farthest hit, through the top of a tall stack, is often the floor of the tile behind it.) A
  // press on an empty cell swipes nothing.
  for (const engine::PointerHit& hit : event.hits) {
    engine::GameObject* object = hit.interface ? nullptr : hit.object.Get();
    TouchArea* carrier = object != nullptr ? object->GetComponentInParent<TouchArea>() : nullptr;
    if (carrier == nullptr) continue;
    if (!carrier->IsLeaving() && !carrier->IsEmpty()) pressed_ = carrier;
    return;
  }
}

void BoardInput::OnBeginDrag(const engine::PointerEvent& event) {
  if (!pressed_) return;
  begin_position = event.position;
  can_drag = true;
}

void BoardInput::OnDrag(const engine::PointerEvent& event) {
  if (!can_drag) return;
  if (glm::distance(begin_position, event.position) < SwipeThreshold(kSensitivity)) return;
  can_drag = false;
  GameManager* board = board_.Get();
  TouchArea* tile = pressed_.Get();
  // A tile of a level being left names a cell of the next level's board: its swipe moves nothing.
  if (board == nullptr || tile == nullptr || tile->IsLeaving()) return;
  board->TryMove(tile->Cell(), DirectionOf(begin_position, event.position));
}
