// The packed suitcase: grouped for its jump into the car, made ready for the closing taps, pressed
// shut by three taps (each with its burst and, unless motion is reduced, the camera's punch), and
// driven off, after which the level-complete screen opens.
#include <algorithm>
#include <cmath>

#include "board/GameManager.h"
#include "board/TouchArea.h"
#include "board/TouchAreaParts.h"
#include "engine/core/Engine.h"
#include "engine/media/Camera.h"
#include "engine/media/MediaTweens.h"
#include "presentation/AnimationValue.h"
#include "presentation/DeviceGrade.h"
#include "presentation/ReducedMotion.h"
#include "screens/UIManager.h"

namespace {

// Below this many degrees about x and z an object counts as standing upright.
constexpr float kUprightDegrees = 0.1f;
// Taps it takes to press the suitcase shut.
constexpr int kClosingTaps = 3;
// From a tap to its effect, and the two halves of the camera's punch, seconds.
constexpr float kTapEffectDelay = 0.18f;
constexpr float kPunchTime = 0.1f;
constexpr float kRestingFieldOfView = 60.0f;
// How far each tap's shake turns the suitcase, degrees.
constexpr float kShakeDegrees = 5.0f;
// From the car's departure to the level-complete screen, seconds.
constexpr float kCompleteDelay = 1.5f;

// What the k-th tap plays: the car's clip, the effect, the field of view the camera punches to,
// and the shake's axis (+1 the stack root's right, -1 minus its right, 0 minus its forward).
struct ClosingTap {
  const char* clip;
  engine::Ref<engine::ParticleEffect> GameManager::SceneWiring::*effect;
  float fieldOfView;
  int axis;
};
constexpr ClosingTap kClosingTapTable[kClosingTaps] = {
    {"Take 001", &GameManager::SceneWiring::closeeffect, 55.0f, 1},
    {"Take 002", &GameManager::SceneWiring::closeeffect_2, 65.0f, -1},
    {"Take 003", &GameManager::SceneWiring::closeeffect_3, 65.0f, 0},
};

GameRoot* Hud() {
  UIManager* screens = UIManager::Instance();
  return screens != nullptr ? screens->gameRoot.Get() : nullptr;
}

}  // namespace

void TouchArea::GameComplete() {
  engine::Transform* root = StackRoot();
  const std::vector<engine::Ref<engine::Transform>> cubeTransformList = getCubeTransformList();
  const std::size_t count = cubeTransformList.size();
  if (root == nullptr || count < 2) return;
  const auto object = [&cubeTransformList](std::size_t at) { return cubeTransformList[at].Get(); };
  engine::Transform* first = object(1);
  if (object(0) == nullptr || object(count - 1) == nullptr || first == nullptr) return;
  top = object(count - 1);
  top->SetParent(root, true);
  down = object(0);
  down->SetParent(root, true);
  first->SetParent(root, true);

  engine::GameObject* group = engine::Engine::Current().world().CreateObject("others", root);
  const engine::Vector3 turn = first->localEulerAngles();
  const bool upright = std::abs(touch_area_parts::SignedDegrees(turn.x)) < kUprightDegrees &&
                       std::abs(touch_area_parts::SignedDegrees(turn.z)) < kUprightDegrees;
  // An upside-down object's origin is at its top: the group starts one item lower.
  group->transform().SetLocalPosition(
      first->localPosition() - (upright ? engine::Vector3(0.0f) : engine::Vector3(0.0f, AREA_THICKNESS, 0.0f)));
  others = &group->transform();
  for (std::size_t at = 1; at + 1 < count; ++at) {
    if (engine::Transform* inside = object(at)) inside->SetParent(others.Get(), true);
  }
  PutOnStrap();
}

// The strap goes on as the packed suitcase is grouped, just after the lid has shut: from then on
// the case turns about the vertical (its jump into the car) and by a few degrees (the taps'
// shakes) only, so the plate's normals, fixed when it is made, stay true to its faces.
void TouchArea::PutOnStrap() {
  GameManager* game = board_.Get();
  if (game == nullptr || !game->wiring.strap || !top) return;
  engine::GameObject* made = engine::Instantiate(game->wiring.strap);
  DrawMesh* plate = made != nullptr ? made->GetComponent<DrawMesh>() : nullptr;
  if (plate == nullptr) {
    if (made != nullptr) engine::Engine::Current().world().Destroy(made);
    return;
  }
  std::vector<engine::Transform*> parts;
  for (int child = 0; child < made->transform().childCount(); ++child) parts.push_back(made->transform().GetChild(child));
  for (engine::Transform* part : parts) part->SetParent(top.Get(), false);
  strap = plate;
}

void TouchArea::AllowToPress() {
  target_touch_num = kClosingTaps;
  current_touch_num = 0;
  press_num = 0;
}

void TouchArea::TouchToClose() {
  GameManager* game = board_.Get();
  if (!IsClosed() || game == nullptr || !game->getGameComplete() || target_touch_num <= 0 ||
      current_touch_num >= target_touch_num) {
    return;
  }
  const int k = ++current_touch_num;
  if (GameRoot* hud = Hud()) hud->Press(k >= target_touch_num);
  const ClosingTap& tap = kClosingTapTable[std::min(k, kClosingTaps) - 1];
  if (engine::Animator* car = game->wiring.car.Get()) car->Play(tap.clip);

  const engine::Ref<engine::ParticleEffect> effect = game->wiring.*tap.effect;
  const bool effects = DeviceGrade::PlaysEffects();
  const float punch = tap.fieldOfView;
  engine::tween::NewSequence()
      .AppendInterval(kTapEffectDelay)
      .AppendCallback([effect, effects, punch] {
        if (engine::ParticleEffect* burst = effect.Get(); burst != nullptr && effects) {
          ReducedMotion::PlayEffect(*burst);
        }
        touch_area_parts::Vibrate(Vibrate_Level::Vibrate_Medium);
        // The camera's punch in and out, which reduced motion leaves out.
        if (engine::Camera* camera = engine::Camera::Main(); camera != nullptr && !ReducedMotion::IsOn()) {
          engine::tween::NewSequence()
              .Append(engine::tween::FieldOfView(*camera, punch, kPunchTime))
              .Append(engine::tween::FieldOfView(*camera, kRestingFieldOfView, kPunchTime))
              .SetTarget(*camera);
        }
        if (GameRoot* hud = Hud()) hud->Clunk();
        touch_area_parts::PlaySound(ResourceManager::Instance().sound_close);
      })
      .SetTarget(*this);

  engine::Transform* root = StackRoot();
  if (root == nullptr) return;
  const engine::Vector3 axis = tap.axis == 0 ? -root->forward() : root->right() * static_cast<float>(tap.axis);
  const AnimationValue& tuning = *AnimationValue::Instance();
  engine::tween::WorldRotateBy(*root, axis, kShakeDegrees, tuning.goods_shake_time)
      .SetEase(tuning.curve_googs_shake)
      .SetDelay(tuning.goods_shake_delay_time)
      .OnComplete([this] { EndShake(); });
}

void TouchArea::EndShake() {
  ++press_num;
  if (press_num < target_touch_num) return;
  GameManager* game = board_.Get();
  if (game == nullptr) return;
  if (engine::Animator* car = game->wiring.car.Get()) car->Play("Take 004");
  if (engine::ParticleEffect* start = game->wiring.startEffect.Get(); start != nullptr && DeviceGrade::PlaysEffects()) {
    ReducedMotion::PlayEffect(*start);
  }
  touch_area_parts::PlaySound(ResourceManager::Instance().sound_depart);
  CallLater("ShowComplete", kCompleteDelay);
}

void TouchArea::ShowComplete() {
  if (UIManager* screens = UIManager::Instance()) screens->Complete();
}
