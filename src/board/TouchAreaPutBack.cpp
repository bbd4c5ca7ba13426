// Taking a move back as the player sees it: the stack that arrived last flips back onto the tile
// it came from and stands at home again. The board value has gone back already.
#include <utility>

#include "board/TouchArea.h"
#include "board/TouchAreaParts.h"

namespace {

using engine::Vector3;
using namespace touch_area_parts;

}  // namespace

engine::Sequence TouchArea::PutBack(TouchArea& moving, Direction direction, const Board& before, const Board& after,
                                    float seconds, const engine::Curve& ease, std::function<void()> ended) {
  engine::Transform* tempParentTransform = moving.StackRoot();
  if (tempParentTransform == nullptr) return {};

  tempParentTransform->SetParent(&moving.transform(), true);
  // A landing bump running on this tile's stack root would otherwise stay in the returning stack.
  tempParentTransform->SetLocalScale({1.0f, 1.0f, 1.0f});
  // Back the way it came, about the edge it crossed, at half the height the two made together.
  const Vector3 target = TipToward(Opposite(direction), 180.0f);
  const Vector3 away = tempParentTransform->localPosition();
  engine::GameObject* flipObject = MakeHinge(
      moving.transform(), {away.x / 2.0f, before[Cell()].thickness / 2.0f, away.z / 2.0f}, *tempParentTransform);

  const engine::Ref<TouchArea> movingRef(&moving);
  const engine::Ref<engine::GameObject> flipRef(flipObject);
  engine::Sequence flip = FlipSequence(
      *flipObject, target, seconds, ease,
      [movingRef, flipRef, ended = std::move(ended)] {
        if (TouchArea* home = movingRef.Get()) {
          // The returned stack can be swiped toward nothing while it flips; that wobble would end
          // in the flipped pose it began from.
          home->EndSwing();
          if (engine::Transform* root = home->StackRoot()) {
            root->SetParent(&home->transform(), true);
            root->SetLocalPosition({0.0f, 0.0f, 0.0f});
            root->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
          }
        }
        if (engine::GameObject* hinge = flipRef.Get()) engine::Engine::Current().world().Destroy(hinge);
        Vibrate(Vibrate_Level::Vibrate_Light);
        if (ended) ended();
      },
      *this);

  if (!(is_suitcase && moving.is_suitcase)) {
    if (after[moving.Cell()].CubeCount() == 1) ScaleTag(tempParentTransform, 1.0f);
    if (after[Cell()].CubeCount() == 1) ScaleTag(StackRoot(), 1.0f);
  }
  return flip;
}
