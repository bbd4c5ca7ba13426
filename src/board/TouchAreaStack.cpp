// The move of the game: a tile's stack flips over onto its neighbour's. The board's state changes
// at once; the flip, the landing bump and the stack effect play on afterwards. The completing move
// also brings the camera into its rig and the car up, and the packed suitcase jumps into the car.
#include <algorithm>

#include "board/Framing.h"
#include "board/GameManager.h"
#include "board/TouchArea.h"
#include "board/TouchAreaParts.h"
#include "data/GameData.h"
#include "engine/media/Animator.h"
#include "engine/media/Camera.h"
#include "engine/tween/Tweens.h"
#include "presentation/AnimationValue.h"
#include "presentation/DeviceGrade.h"
#include "presentation/ObjectManager.h"
#include "screens/UIManager.h"

namespace {

using engine::Vector3;
using namespace touch_area_parts;

// The height of a closed suitcase: two rims.
constexpr float kClosedSuitcaseThickness = 2.0f * TouchArea::SUITCASE_THICKNESS;
// The car drives up from this far along its forward direction (or further, where the view is so
// wide that it would show there), in this many seconds.
constexpr float kCarDistance = 10.0f;
constexpr float kCarArrivalTime = 0.5f;
// It brakes this long after the suitcase has risen.
constexpr float kBrakeDelay = 0.4f;
// How long the camera stays in its rig once the rig's clips have started.
constexpr float kCameraRigTime = 1.5f;
// How long a stack effect plays before it goes back to its pool.
constexpr float kStackEffectTime = 0.5f;
// The packed suitcase turns to this heading as it jumps into the car.
constexpr Vector3 kCarHeading{0.0f, 60.0f, 0.0f};
constexpr Vector3 kPackedTurn{0.0f, 150.0f, 0.0f};
// In the first level an upright item inside the suitcase lands this much lower.
constexpr float kFirstLevelItemDrop = 0.3f;

bool IsBox(const engine::Ref<engine::Transform>& object) { return object && object->gameObject().name() == "box"; }

void PlayEffect(const engine::Ref<engine::ParticleEffect>& effect) {
  if (engine::ParticleEffect* live = effect.Get()) live->Play();
}

}  // namespace

void TouchArea::StackUp(TouchArea* touchArea, Direction direction, MoveOutcome outcome) {
  GameManager* game = GameManager::Instance();
  if (game == nullptr || game->motion.isGuidePutBack) return;
  engine::Transform* receivingRoot = StackRoot();
  engine::Transform* tempParentTransform = touchArea != nullptr ? touchArea->StackRoot() : nullptr;
  if (receivingRoot == nullptr || tempParentTransform == nullptr) return;
  TouchArea& moving = *touchArea;
  const AnimationValue& tuning = *AnimationValue::Instance();

  // The previous move's animations end first, so the scene agrees with the board before this flip.
  CompleteRunning(game->motion.stackUpFlipSeq, true);
  CompleteRunning(game->motion.stackUpScaleSeq, false);
  game->motion.stackUpScaleSeq = {};
  CompleteRunning(game->motion.stackUpEffectSeq, true);
  game->motion.stackUpEffectSeq = {};

  const float tr = thickness;
  const float ts = moving.thickness;

  // A wobble left running would keep turning the stack root it belongs to, through and past the
  // flip; both stacks stand upright before they are joined.
  EndSwing();
  moving.EndSwing();
  tempParentTransform->SetParent(receivingRoot, true);
  tempParentTransform->SetLocalScale({1.0f, 1.0f, 1.0f});
  receivingRoot->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});

  // With a suitcase half at or next to the top of the moving stack, it rests at least on the rim of
  // an open suitcase.
  float base = tr;
  const std::vector<engine::Ref<engine::Transform>>& movingObjects = moving.cubeTransformList;
  const std::size_t movingCount = movingObjects.size();
  if ((movingCount >= 1 && IsBox(movingObjects[movingCount - 1])) ||
      (movingCount >= 2 && IsBox(movingObjects[movingCount - 2]))) {
    base = std::max(tr, SUITCASE_THICKNESS);
  }
  const Vector3 flipVector = TipToward(direction, 180.0f);
  const bool suitcases = is_suitcase && moving.is_suitcase;
  const float hinge =
      suitcases ? std::max(tr + ts, kClosedSuitcaseThickness) / 2.0f : ((is_suitcase ? base : tr) + ts) / 2.0f;

  const Vector3 away = tempParentTransform->localPosition();
  engine::GameObject* flipObject =
      MakeHinge(*receivingRoot, {away.x / 2.0f, hinge, away.z / 2.0f}, *tempParentTransform);
  const engine::Ref<TouchArea> movingRef(&moving);
  const engine::Ref<engine::GameObject> flipRef(flipObject);
  game->motion.stackUpFlipSeq = FlipSequence(
      *flipObject, flipVector, tuning.flip_time, tuning.curve_flip_rotation,
      [this, movingRef, flipRef, flipVector] {
        if (TouchArea* arrived = movingRef.Get()) EndFlip(*arrived, flipRef, flipVector);
      },
      *this);

  if (suitcases) {
    is_closed = true;
  } else {
    if (moving.cubeCount == 1) ScaleTag(tempParentTransform, 0.0f);
    if (cubeCount == 1) ScaleTag(receivingRoot, 0.0f);
  }

  // The landing bump, after a delay; a next move within the delay drops it.
  game->motion.stackUpScaleSeq = engine::tween::NewSequence();
  game->motion.stackUpScaleSeq.AppendInterval(tuning.scale_delay_time)
      .AppendCallback([this] {
        Bump();
        if (GameManager* board = GameManager::Instance()) board->motion.stackUpScaleSeq = {};
      })
      .SetTarget(*this);

  // The moving stack lands upside down: its top object comes first.
  cubeTransformList.insert(cubeTransformList.end(), movingObjects.rbegin(), movingObjects.rend());
  float grown = tr + ts;
  float added = ts;
  if (suitcases) {
    grown = std::max(tr + ts, kClosedSuitcaseThickness);
    added = grown - tr;
  } else if (is_suitcase) {
    grown = base + ts;
    added = grown - tr;
  }
  thickness = grown;
  cubeCount += moving.cubeCount;
  arrivalList.push_back({engine::Ref<TouchArea>(&moving), added, moving.cubeCount});

  game->TouchRecord(this);

  if (outcome == MoveOutcome::Won) {
    PlayCompletion();
  } else if (outcome == MoveOutcome::Refused) {
    game->motion.isGuidePutBack = true;
  } else if (DeviceGrade::PlaysEffects()) {
    PlayStackEffect(false);
  }

  game->JudgeGuide();
  game->UpdateButton();
  PlaySound(ResourceManager::Instance().sound_flip);
}

void TouchArea::Bump() {
  engine::Transform* root = StackRoot();
  if (root == nullptr) return;
  // A bump reads its start from the scale it finds; begun during another it would end stretched.
  CompleteRunning(landingBump, false);
  const AnimationValue& tuning = *AnimationValue::Instance();
  landingBump = engine::tween::NewSequence();
  landingBump
      .Append(engine::tween::Scale(*root, engine::Axis::X, 2.0f, tuning.scale_time)
                  .SetEase(tuning.curve_scale_horizontal))
      .Join(engine::tween::Scale(*root, engine::Axis::Z, 2.0f, tuning.scale_time)
                .SetEase(tuning.curve_scale_horizontal))
      .Join(engine::tween::Scale(*root, engine::Axis::Y, 2.0f, tuning.scale_time)
                .SetEase(tuning.curve_scale_vertical))
      .SetTarget(*root);
}

void TouchArea::EndFlip(TouchArea& moving, engine::Ref<engine::GameObject> flipObject, Vector3 flipVector) {
  if (engine::Transform* root = moving.StackRoot(); root != nullptr && StackRoot() != nullptr) {
    root->SetParent(StackRoot(), true);
    root->SetLocalEulerAngles(flipVector);
  }
  if (engine::GameObject* hinge = flipObject.Get()) engine::Engine::Current().world().Destroy(hinge);
  GameManager* game = GameManager::Instance();
  if (game != nullptr) game->motion.stackUpFlipSeq = {};
  Vibrate(Vibrate_Level::Vibrate_Light);
  if (game != nullptr && game->motion.isGuidePutBack) SwingWrong();
}

void TouchArea::PlayStackEffect(bool last) {
  // Every effect of the pool in use: this move shows none.
  const std::optional<engine::Ref<engine::ParticleEffect>> taken = ObjectManager::Instance().stackEffectPool.Get();
  if (!taken) return;
  engine::ParticleEffect* effect = taken->Get();
  GameManager* game = GameManager::Instance();
  if (effect == nullptr || game == nullptr) return;
  effect->Stop();
  effect->transform().SetParent(&transform(), false);
  effect->transform().SetLocalPosition({0.0f, last ? thickness / 2.0f : thickness, 0.0f});
  const engine::Ref<engine::ParticleEffect> shown = *taken;
  game->motion.stackUpEffectSeq = engine::tween::NewSequence();
  game->motion.stackUpEffectSeq.AppendInterval(AnimationValue::Instance()->effect_interval_time)
      .AppendCallback([shown] {
        engine::ParticleEffect* playing = shown.Get();
        if (playing == nullptr) return;
        playing->Play();
        if (GameManager* board = GameManager::Instance()) board->motion.stackUpEffectSeq = {};
        engine::tween::NewSequence()
            .AppendInterval(kStackEffectTime)
            .AppendCallback([shown] {
              engine::ParticleEffect* done = shown.Get();
              if (done == nullptr) return;
              done->Stop();
              done->transform().SetParent(nullptr, true);
              ObjectManager::Instance().stackEffectPool.Recycle(shown);
            })
            .SetTarget(*playing);
      })
      .SetTarget(*effect);
}

void TouchArea::PlayCompletion() {
  GameManager& game = *GameManager::Instance();
  const AnimationValue& tuning = *AnimationValue::Instance();
  const ResourceManager& resources = ResourceManager::Instance();
  engine::World& world = engine::Engine::Current().world();
  game.Complete(this);
  if (UIManager* screens = UIManager::Instance()) screens->TapToPress();

  // The camera glides into a rig above the suitcase, whose clips then play; after them it is set
  // free again where the rig left it.
  if (engine::Camera* camera = engine::Camera::Main()) {
    engine::GameObject* cameraParent = world.CreateObject("cameraParent");
    cameraParent->transform().SetLocalPosition(transform().localPosition());
    engine::GameObject* cameraNode = world.CreateObject("cameraParent2", &cameraParent->transform());
    cameraNode->transform().SetLocalPosition({0.0f, tuning.camera_offset_y, tuning.camera_offset_z});
    cameraNode->transform().SetLocalEulerAngles({tuning.camera_rotation, 0.0f, 0.0f});
    engine::Transform& view = camera->transform();
    view.SetParent(&cameraNode->transform(), true);
    const engine::Ref<engine::Animator> rig(
        cameraParent->AddComponent<engine::Animator>(resources.cameraParentController));
    const engine::Ref<engine::Animator> rigNode(
        cameraNode->AddComponent<engine::Animator>(resources.cameraParent2Controller));
    engine::tween::LocalMove(view, engine::Axis::X, 0.0f, tuning.camera_time)
        .SetEase(tuning.curve_camera_translation);
    engine::tween::LocalMove(view, engine::Axis::Y, 0.0f, tuning.camera_time).SetEase(tuning.curve_camera_down);
    engine::tween::LocalMove(view, engine::Axis::Z, 0.0f, tuning.camera_time).SetEase(tuning.curve_camera_down);
    engine::tween::LocalRotate(view, {0.0f, 0.0f, 0.0f}, tuning.camera_time).SetEase(tuning.curve_camera_down);
    const engine::Ref<engine::Transform> viewRef(&view);
    const engine::Ref<engine::GameObject> rigRef(cameraParent);
    engine::tween::NewSequence()
        .AppendInterval(tuning.camera_parent_delay_time)
        .AppendCallback([rig, rigNode] {
          if (rig) rig->Play("camfu Animation");
          if (rigNode) rigNode->Play("cam Animation");
        })
        .AppendInterval(kCameraRigTime)
        .AppendCallback([viewRef, rigRef] {
          if (viewRef) viewRef->SetParent(nullptr, true);
          if (rigRef) engine::Engine::Current().world().Destroy(rigRef.Get());
        })
        .SetTarget(*cameraParent);
  }

  engine::tween::NewSequence()
      .AppendInterval(tuning.scale_delay_time)
      .AppendCallback([this] { JumpIntoCar(); })
      .SetTarget(*this);

  // The car drives up from out of sight to stop where the suitcase will land, and brakes.
  if (engine::Animator* car = game.wiring.car.Get()) {
    engine::Transform& body = car->transform();
    body.SetLocalEulerAngles(kCarHeading);
    float distance = kCarDistance;
    if (const engine::Camera* camera = engine::Camera::Main()) {
      distance = std::max(distance, DistanceOutOfView(camera->projectionMatrix() * camera->viewMatrix(),
                                                      transform().position(), body.forward(), kCarReach));
    }
    body.SetPosition(transform().position() + distance * body.forward());
    PlayEffect(game.wiring.moveEffect);
    engine::tween::LocalMove(body, -distance * body.forward(), kCarArrivalTime)
        .SetBlendable()
        .SetDelay(tuning.jump_up_time);
  }
  engine::tween::NewSequence()
      .AppendInterval(tuning.jump_up_time + kBrakeDelay)
      .AppendCallback([] {
        GameManager* board = GameManager::Instance();
        if (board == nullptr) return;
        if (DeviceGrade::PlaysEffects()) PlayEffect(board->wiring.stopEffect);
        PlaySound(ResourceManager::Instance().sound_brake);
      })
      .SetTarget(game);
}

void TouchArea::JumpIntoCar() {
  GameComplete();
  engine::Transform* root = StackRoot();
  if (root == nullptr) return;
  const AnimationValue& tuning = *AnimationValue::Instance();
  engine::tween::LocalRotate(*root, kPackedTurn, tuning.jump_up_time + tuning.jump_down_time);
  engine::tween::LocalMove(*root, engine::Axis::Y, CAR_INSIDE_HEIGHT, tuning.jump_up_time)
      .SetEase(tuning.curve_jump_down);
  // Higher objects rise higher and land later, so the stack settles from the bottom up.
  const int count = static_cast<int>(cubeTransformList.size());
  const bool firstLevel = GameData::Instance().getLevelNum() == 0;
  for (int at = 0; at < count; ++at) {
    engine::Transform* object = cubeTransformList[static_cast<std::size_t>(at)].Get();
    if (object == nullptr) continue;
    const float rise = tuning.jump_height - CAR_INSIDE_HEIGHT + tuning.jump_interval_distance * static_cast<float>(at);
    const bool upright = std::abs(SignedDegrees(object->localEulerAngles().z)) <= 5.0f;
    const float drop = firstLevel && at == 1 && upright ? kFirstLevelItemDrop : 0.0f;
    const int waits = at == count - 1 ? count : at;
    engine::tween::NewSequence()
        .Append(engine::tween::LocalMove(*object, {0.0f, rise, 0.0f}, tuning.jump_up_time)
                    .SetBlendable()
                    .SetEase(tuning.curve_jump_up))
        .AppendInterval(tuning.jump_interval_time * static_cast<float>(waits))
        .Append(engine::tween::LocalMove(*object, {0.0f, -rise - drop, 0.0f}, tuning.jump_down_time)
                    .SetBlendable()
                    .SetEase(tuning.curve_jump_down))
        .AppendCallback([this, at, count] { Land(at, count); })
        .SetTarget(*this);
  }
}

void TouchArea::Land(int object, int count) {
  GameManager* game = GameManager::Instance();
  if (game == nullptr) return;
  if (object == 0) {
    if (DeviceGrade::PlaysEffects()) PlayEffect(game->wiring.putEffect);
    Vibrate(Vibrate_Level::Vibrate_Light);
    PlaySound(ResourceManager::Instance().sound_drop);
  }
  if (object != count - 1) return;
  engine::Transform* container = game->wiring.car_container.Get();
  if (engine::Transform* root = StackRoot(); root != nullptr && container != nullptr)
    root->SetParent(container, true);
  if (engine::Animator* car = game->wiring.car.Get()) {
    const AnimationValue& tuning = *AnimationValue::Instance();
    engine::tween::Scale(car->transform(), engine::Axis::Y, 2.0f, tuning.car_scale_time)
        .SetEase(tuning.curve_car_scale);
  }
  AllowToPress();
}
