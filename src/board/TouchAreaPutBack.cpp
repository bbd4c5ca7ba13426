// Taking a move back: the stack that arrived last flips back onto the tile it came from and both
// tiles' state is restored exactly; a retry chains these put-backs one after another.
#include <algorithm>

#include "board/GameManager.h"
#include "board/TouchArea.h"
#include "board/TouchAreaParts.h"
#include "rules/ProgressSchedule.h"
#include "presentation/AnimationValue.h"

namespace {

using engine::Vector3;
using namespace touch_area_parts;

// How much faster than a move's flip a retry's put-backs flip.
constexpr float kRetryFlipFactor = 0.6f;

}  // namespace

void TouchArea::PutBack(bool isRetry, bool isGuide, bool isRetryFirst) {
  GameManager* game = GameManager::Instance();
  if (game == nullptr) return;
  // Later put-backs of a retry start from the end of the one before, which has ended already.
  if (!isRetry || isRetryFirst) CompleteRunning(game->motion.stackUpFlipSeq, true);
  // Only tiles of the move record are put back, and each record entry is one arrival here.
  if (arrivalList.empty()) return;
  const Arrival arrival = arrivalList.back();
  arrivalList.pop_back();
  TouchArea* moving = arrival.sourceArea.Get();
  engine::Transform* tempParentTransform = moving != nullptr ? moving->StackRoot() : nullptr;
  if (tempParentTransform == nullptr) return;

  const float tr = thickness;
  const std::vector<engine::Ref<engine::Transform>>& returning = moving->cubeTransformList;
  std::erase_if(cubeTransformList, [&returning](const engine::Ref<engine::Transform>& object) {
    return std::find(returning.begin(), returning.end(), object) != returning.end();
  });

  tempParentTransform->SetParent(&moving->transform(), true);
  // A landing bump running on this tile's stack root would otherwise stay in the returning stack.
  tempParentTransform->SetLocalScale({1.0f, 1.0f, 1.0f});
  Vector3 target{-180.0f, 0.0f, 0.0f};
  if (leftArea == moving) {
    target = {0.0f, 0.0f, 180.0f};
  } else if (rightArea == moving) {
    target = {0.0f, 0.0f, -180.0f};
  } else if (upArea == moving) {
    target = {180.0f, 0.0f, 0.0f};
  }
  const Vector3 away = tempParentTransform->localPosition();
  engine::GameObject* flipObject =
      MakeHinge(moving->transform(), {away.x / 2.0f, tr / 2.0f, away.z / 2.0f}, *tempParentTransform);

  const AnimationValue& tuning = *AnimationValue::Instance();
  float seconds = isRetry ? tuning.flip_time * kRetryFlipFactor : tuning.flip_time;
  if (isGuide) seconds = tuning.guide_flip_time;
  const engine::Ref<TouchArea> movingRef(moving);
  const engine::Ref<engine::GameObject> flipRef(flipObject);
  game->motion.stackUpFlipSeq = FlipSequence(
      *flipObject, target, seconds, isGuide ? tuning.curve_guide_flip : tuning.curve_flip_rotation,
      [this, movingRef, flipRef, isRetry, isGuide] {
        if (TouchArea* home = movingRef.Get()) EndPutBack(*home, flipRef, isRetry, isGuide);
      },
      *this);

  if (is_suitcase && moving->is_suitcase) {
    is_closed = false;
  } else {
    if (moving->cubeCount == 1) ScaleTag(tempParentTransform, 1.0f);
    if (cubeCount - moving->cubeCount == 1) ScaleTag(StackRoot(), 1.0f);
  }
  moving->isEmpty = false;
  cubeCount -= arrival.additionalCubeCount;
  thickness -= arrival.additionalThickness;
  PlaySound(ResourceManager::Instance().sound_flip);
}

void TouchArea::EndPutBack(TouchArea& moving, engine::Ref<engine::GameObject> flipObject, bool isRetry,
                           bool isGuide) {
  // The returned stack can be swiped toward nothing while it flips; that wobble would end in the
  // flipped pose it began from.
  moving.EndSwing();
  if (engine::Transform* root = moving.StackRoot()) {
    root->SetParent(&moving.transform(), true);
    root->SetLocalPosition({0.0f, 0.0f, 0.0f});
    root->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
  }
  if (engine::GameObject* hinge = flipObject.Get()) engine::Engine::Current().world().Destroy(hinge);
  GameManager* game = GameManager::Instance();
  if (game == nullptr) return;
  // Cleared before the chain goes on, so that the handle names the next put-back's flip.
  game->motion.stackUpFlipSeq = {};
  if (isRetry) {
    std::vector<GameManager::PutBackDelagate>& chain = game->motion.putBackDelagateList;
    if (!chain.empty()) chain.erase(chain.begin());
    if (chain.empty()) {
      game->setRestoring();
    } else {
      const GameManager::PutBackDelagate next = chain.front();
      next(true, false, false);
    }
  }
  Vibrate(Vibrate_Level::Vibrate_Light);
  if (isGuide) game->motion.isGuidePutBack = false;
  // A hint left from before the undo could lead into a move the tutorial refuses; a retry judges
  // it afresh on its own.
  if (!isRetry && IsTutorialLevel(game->level.level_num)) game->JudgeGuide();
}
