// A tile's creation and start-up, and what it reads of the board value.
#include "board/TouchArea.h"

#include <utility>

#include "board/GameManager.h"

// Ties a tile to its grid cell and controller, then answers questions about its stack by reading
// the controller's board value afresh on each call. Init must come first, since without a
// controller the tile reads as a default cell. The constructor registers ShowComplete by name for
// the delayed call.
TouchArea::TouchArea() { RegisterCall("ShowComplete", [this] { ShowComplete(); }); }

void TouchArea::Init(int x, int y, bool isSuitcase, GameManager& board) {
  index = {static_cast<float>(x), static_cast<float>(y)};
  is_suitcase = isSuitcase;
  board_ = &board;
}

engine::Transform* TouchArea::StackRoot() const {
  if (engine::Transform* root = parentTransform.Get()) return root;
  return transform().childCount() > 0 ? transform().GetChild(0) : nullptr;
}

// Stores the root while it is still the first child; a flip later hangs it under a hinge, where a
// child lookup would miss it.
void TouchArea::OnStart() {
  if (!parentTransform) parentTransform = StackRoot();
  target_touch_num = 0;
  current_touch_num = 0;
  press_num = 0;
}

const BoardCell& TouchArea::Carried() const {
  // Static, so the returned reference outlives the call.
  static const BoardCell kNoCell;
  const GameManager* board = board_.Get();
  return board != nullptr ? board->CellOf(*this) : kNoCell;
}

std::vector<engine::Ref<engine::Transform>> TouchArea::getCubeTransformList() const {
  std::vector<engine::Ref<engine::Transform>> objects;
  const GameManager* board = board_.Get();
  if (board == nullptr) return objects;
  for (const int cell : Carried().objects) {
    const TouchArea* owner = board->TileOf(*this, cell);
    engine::GameObject* own = owner != nullptr ? owner->cube.Get() : nullptr;
    // A missing object still takes an entry, keeping positions in step with the cell's list.
    objects.emplace_back(own != nullptr ? &own->transform() : nullptr);
  }
  return objects;
}

engine::Ref<TouchArea>& TouchArea::Link(Direction direction) {
  return const_cast<engine::Ref<TouchArea>&>(std::as_const(*this).Link(direction));
}

const engine::Ref<TouchArea>& TouchArea::Link(Direction direction) const {
  switch (direction) {
    case Direction::Right: return rightArea;
    case Direction::Left: return leftArea;
    case Direction::Up: return upArea;
    case Direction::Down: return downArea;
  }
  return rightArea;
}
