// The move of the game as the player sees it: a tile's stack flips over onto its neighbour's, lands
// with a bump and a stack effect. The completing move also brings the camera into its rig (cuts
// to the rig's shot, with reduced motion) and the car up, and the packed suitcase jumps into the
// car. The board value has changed already.
#include <algorithm>
#include <utility>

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
#include "presentation/ReducedMotion.h"

namespace {

using engine::Vector3;
using namespace touch_area_parts;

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

void PlayEffect(const engine::Ref<engine::ParticleEffect>& effect) {
  if (engine::ParticleEffect* live = effect.Get()) ReducedMotion::PlayEffect(*live);
}

}  // namespace

TouchArea::StackAnimation TouchArea::StackUp(TouchArea& moving, Direction direction, const Board& before,
                                             const Board& after, std::function<void()> landed) {
  engine::Transform* receivingRoot = StackRoot();
  engine::Transform* tempParentTransform = moving.StackRoot();
  if (receivingRoot == nullptr || tempParentTransform == nullptr) return {};
  const AnimationValue& tuning = *AnimationValue::Instance();

  // A wobble left running would keep turning the stack root it belongs to, through and past the
  // flip; both stacks stand upright before they are joined.
  EndSwing();
  moving.EndSwing();
  tempParentTransform->SetParent(receivingRoot, true);
  tempParentTransform->SetLocalScale({1.0f, 1.0f, 1.0f});
  receivingRoot->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});

  // The hinge lies on the shared edge at half the grown stack's height: mirrored about it, the
  // moving stack's top lands where the rules put its new bottom, and its bottom ends on top.
  const Vector3 flipVector = TipToward(direction, 180.0f);
  const Vector3 away = tempParentTransform->localPosition();
  engine::GameObject* flipObject = MakeHinge(
      *receivingRoot, {away.x / 2.0f, after[Cell()].thickness / 2.0f, away.z / 2.0f}, *tempParentTransform);
  const engine::Ref<TouchArea> movingRef(&moving);
  const engine::Ref<engine::GameObject> flipRef(flipObject);
  StackAnimation animation;
  animation.flip = FlipSequence(
      *flipObject, flipVector, tuning.flip_time, tuning.curve_flip_rotation,
      [this, movingRef, flipRef, flipVector, landed = std::move(landed)] {
        TouchArea* arrived = movingRef.Get();
        engine::Transform* root = arrived != nullptr ? arrived->StackRoot() : nullptr;
        if (root != nullptr && StackRoot() != nullptr) {
          root->SetParent(StackRoot(), true);
          root->SetLocalEulerAngles(flipVector);
        }
        if (engine::GameObject* hinge = flipRef.Get()) engine::Engine::Current().world().Destroy(hinge);
        Vibrate(Vibrate_Level::Vibrate_Light);
        if (landed) landed();
      },
      *this);

  // A new-type tag goes when its item is first stacked (a suitcase shut on a suitcase has none).
  if (!(is_suitcase && moving.is_suitcase)) {
    if (before[moving.Cell()].CubeCount() == 1) ScaleTag(tempParentTransform, 0.0f);
    if (before[Cell()].CubeCount() == 1) ScaleTag(receivingRoot, 0.0f);
  }

  // The landing bump, after a delay; a next move within the delay drops it.
  animation.bump = engine::tween::NewSequence();
  animation.bump.AppendInterval(tuning.scale_delay_time).AppendCallback([this] { Bump(); }).SetTarget(*this);
  return animation;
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

engine::Sequence TouchArea::PlayStackEffect(bool last) {
  // Every effect of the pool in use: this move shows none.
  const std::optional<engine::Ref<engine::ParticleEffect>> taken = ObjectManager::Instance().stackEffectPool.Get();
  if (!taken) return {};
  engine::ParticleEffect* effect = taken->Get();
  if (effect == nullptr) return {};
  effect->Stop();
  effect->transform().SetParent(&transform(), false);
  const float height = Thickness();
  effect->transform().SetLocalPosition({0.0f, last ? height / 2.0f : height, 0.0f});
  const engine::Ref<engine::ParticleEffect> shown = *taken;
  engine::Sequence delayed = engine::tween::NewSequence();
  delayed.AppendInterval(AnimationValue::Instance()->effect_interval_time)
      .AppendCallback([shown] {
        engine::ParticleEffect* playing = shown.Get();
        if (playing == nullptr) return;
        ReducedMotion::PlayEffect(*playing);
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
  return delayed;
}

void TouchArea::PlayCompletion() {
  GameManager* game = board_.Get();
  if (game == nullptr) return;
  const AnimationValue& tuning = *AnimationValue::Instance();
  const ResourceManager& resources = ResourceManager::Instance();
  engine::World& world = engine::Engine::Current().world();

  // The camera glides into a rig above the suitcase, whose clips then play; after them it is set
  // free again where the rig left it. With reduced motion it cuts to where the glide ends and
  // stays there.
  const Vector3 rigPosition = transform().localPosition();
  const Vector3 shotOffset{0.0f, tuning.camera_offset_y, tuning.camera_offset_z};
  const Vector3 shotEuler{tuning.camera_rotation, 0.0f, 0.0f};
  if (engine::Camera* camera = engine::Camera::Main(); camera != nullptr && ReducedMotion::IsOn()) {
    camera->transform().SetPosition(rigPosition + shotOffset);
    camera->transform().SetEulerAngles(shotEuler);
  } else if (camera != nullptr) {
    engine::GameObject* cameraParent = world.CreateObject("cameraParent");
    cameraParent->transform().SetLocalPosition(rigPosition);
    engine::GameObject* cameraNode = world.CreateObject("cameraParent2", &cameraParent->transform());
    cameraNode->transform().SetLocalPosition(shotOffset);
    cameraNode->transform().SetLocalEulerAngles(shotEuler);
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
  if (engine::Animator* car = game->wiring.car.Get()) {
    engine::Transform& body = car->transform();
    body.SetLocalEulerAngles(kCarHeading);
    float distance = kCarDistance;
    if (const engine::Camera* camera = engine::Camera::Main()) {
      distance = std::max(distance, DistanceOutOfView(camera->projectionMatrix() * camera->viewMatrix(),
                                                      transform().position(), body.forward(), kCarReach));
    }
    body.SetPosition(transform().position() + distance * body.forward());
    PlayEffect(game->wiring.moveEffect);
    engine::tween::LocalMove(body, -distance * body.forward(), kCarArrivalTime)
        .SetBlendable()
        .SetDelay(tuning.jump_up_time);
  }
  engine::tween::NewSequence()
      .AppendInterval(tuning.jump_up_time + kBrakeDelay)
      .AppendCallback([stop = game->wiring.stopEffect] {
        if (DeviceGrade::PlaysEffects()) PlayEffect(stop);
        PlaySound(ResourceManager::Instance().sound_brake);
      })
      .SetTarget(*game);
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
  const std::vector<engine::Ref<engine::Transform>> cubeTransformList = getCubeTransformList();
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
  GameManager* game = board_.Get();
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
