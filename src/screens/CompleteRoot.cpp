// The complete screen's reward, its growing in with the stars' spin and pulse (the stars stand
// still once grown in, with reduced motion), the count-up and moving on. The multiplying video and
// the coin flight are in CompleteReward.cpp.
#include "screens/CompleteRoot.h"

#include <algorithm>
#include <string>

#include "data/GameData.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/media/Renderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "presentation/Announcer.h"
#include "presentation/DeviceGrade.h"
#include "presentation/ReducedMotion.h"
#include "presentation/ResourceManager.h"
#include "rules/ProgressSchedule.h"
#include "screens/CoinFlight.h"
#include "screens/GameRoot.h"
#include "screens/UIManager.h"
#include "screens/Widgets.h"

namespace {

namespace tween = engine::tween;
using engine::Vector3;

int LevelIndex() { return GameData::Instance().getLevelNum(); }

// The scale of `node` from 0 to 1 over `duration` after `delay`, overshooting (out-back).
engine::Tween GrowIn(engine::GameObject& node, float duration, float delay) {
  node.transform().SetLocalScale(Vector3(0.0f));
  return tween::Scale(node.transform(), Vector3(1.0f), duration).SetDelay(delay).SetEase(engine::Ease::OutBack);
}

// One pulse of `node`: up to `peak` over 0.35 s and back to 1 over 0.35 s.
engine::Sequence& AppendPulse(engine::Sequence& sequence, engine::GameObject& node, float peak) {
  return sequence.Append(tween::Scale(node.transform(), Vector3(peak), 0.35f))
      .Append(tween::Scale(node.transform(), Vector3(1.0f), 0.35f));
}

// Stops whatever moves `node` (the pulses, spins and growing in of an earlier showing) and turns
// it upright, so that a screen shown again starts from rest.
void Settle(const engine::Ref<engine::GameObject>& node) {
  if (engine::GameObject* held = node.Get()) {
    tween::KillTweensOf(*held);
    held->transform().SetLocalEulerAngles(Vector3(0.0f));
  }
}

// Every renderer of `object` and of the objects below it draws in sorting order `order`.
void SetSortingOrder(engine::GameObject& object, int order) {
  for (engine::Renderer* renderer : object.GetComponents<engine::Renderer>()) renderer->SetSortingOrder(order);
  engine::Transform& node = object.transform();
  for (int child = 0; child < node.childCount(); ++child) SetSortingOrder(node.GetChild(child)->gameObject(), order);
}

}  // namespace

void CompleteRoot::OnWake() { raycaster = gameObject().GetComponent<engine::PointerInputSwitch>(); }

void CompleteRoot::OnStart() {
  time = screens::kNoCountUp;
  if (engine::ParticleEffect* effect = celebrateEffect.Get()) SetSortingOrder(effect->gameObject(), -1);
}

int CompleteRoot::MultiplierSlot() {
  return GameData::Instance().getMultipleTimes() % static_cast<int>(additional_multiple.size());
}

void CompleteRoot::Pass() {
  screens::SetShown(cliamButton, OffersMultipliedReward(LevelIndex()));
  screens::SetShown(cliamedButton, false);
  if (engine::Text* praise = congratulationsText.Get()) {
    praise->SetText(std::string(congratulations[static_cast<std::size_t>(engine::Random::Range(0, 5))]));
  }
  // The reward was drawn by the winning move, which keeps it with the won level.
  additional_gem_num = GameData::Instance().getWonReward();
  ShowReward(additional_gem_num);
  target_num = additional_gem_num;
  multiple_num = additional_multiple[static_cast<std::size_t>(MultiplierSlot())];
  if (engine::Text* offer = multipleText.Get()) offer->SetText(std::to_string(multiple_num));
}

std::string CompleteRoot::RewardCaption(int coins) { return "+" + std::to_string(coins); }

std::string CompleteRoot::RewardWords(int coins) { return RewardCaption(coins) + " coins"; }

void CompleteRoot::ShowReward(int coins) {
  if (engine::Text* reward = addCoinNumText.Get()) reward->SetText(RewardCaption(coins));
}

void CompleteRoot::Open() {
  gameObject().SetActive(true);
  if (engine::PointerInputSwitch* input = raycaster.Get()) input->SetEnabled(false);
  if (engine::Image* backdrop = cover.Get()) {
    backdrop->SetColor(screens::WhiteAlpha(0.0f));
    tween::GraphicColor(*backdrop, screens::WhiteAlpha(1.0f), 0.5f);
  }
  if (engine::GameObject* title = titleImage.Get()) GrowIn(*title, 0.5f, 0.0f);
  if (engine::GameObject* badge = completeImageParent.Get()) GrowIn(*badge, 0.7f, 0.2f);

  for (engine::Sequence* pulse : {&starParentSeq, &starSeq, &star2Seq}) {
    if (pulse->IsActive()) pulse->Kill();
    *pulse = {};
  }
  Settle(starParent);
  Settle(star);
  Settle(star2);
  if (engine::GameObject* stars = starParent.Get()) {
    GrowIn(*stars, 0.7f, 0.3f).OnComplete([this] { StepA(); });
  }
  for (const engine::Ref<engine::GameObject>& each : {star, star2}) {
    if (engine::GameObject* held = each.Get()) {
      held->transform().SetLocalScale(Vector3(1.0f));
      engine::Sequence grow = tween::NewSequence().AppendInterval(0.3f);
      AppendPulse(grow, *held, 1.3f).SetTarget(*held);
    }
  }

  if (engine::AlphaGroup* others = othersGroup.Get()) {
    others->SetAlpha(0.0f);
    others->transform().SetLocalPosition({0.0f, 50.0f, 0.0f});
    tween::Fade(*others, 1.0f, 0.7f).SetDelay(0.3f);
    tween::LocalMove(others->transform(), engine::Axis::Y, 0.0f, 0.7f).SetDelay(0.3f);
  }
  if (engine::ParticleEffect* effect = celebrateEffect.Get(); effect != nullptr && DeviceGrade::PlaysEffects()) {
    ReducedMotion::PlayEffect(*effect);
  }
  screens::PlayInterfaceSound(ResourceManager::Instance().sound_completed);
  Announcer::Say(Announcer::Spoken({GameRoot::StageCaption(LevelIndex()), screens::ShownWords(titleText),
                                    screens::ShownWords(congratulationsText), RewardWords(additional_gem_num)}));
}

void CompleteRoot::SpinStars(std::function<void()> done) {
  engine::GameObject* first = star.Get();
  if (first != nullptr) {
    engine::Tween spin = tween::LocalRotate(first->transform(), {0.0f, 0.0f, 360.0f}, 1.0f).SetRelative();
    if (done) spin.OnComplete(std::move(done));
  }
  if (engine::GameObject* second = star2.Get()) {
    tween::LocalRotate(second->transform(), {0.0f, 0.0f, -360.0f}, 1.0f).SetRelative();
  }
}

void CompleteRoot::StepA() {
  if (engine::PointerInputSwitch* input = raycaster.Get()) input->SetEnabled(true);
  if (ReducedMotion::IsOn()) return;
  SpinStars([this] { StepB(); });
}

void CompleteRoot::StepB() {
  if (engine::GameObject* stars = starParent.Get()) {
    starParentSeq = tween::NewSequence();
    AppendPulse(starParentSeq, *stars, 1.1f)
        .AppendCallback([this] { StepC(); })
        .AppendInterval(1.2f)
        .SetLoops(-1)
        .SetTarget(*stars);
  }
  const auto pulse = [](engine::Sequence& sequence, const engine::Ref<engine::GameObject>& node) {
    if (engine::GameObject* held = node.Get()) {
      sequence = tween::NewSequence();
      AppendPulse(sequence, *held, 1.3f).AppendInterval(1.2f).SetLoops(-1).SetTarget(*held);
    }
  };
  pulse(starSeq, star);
  pulse(star2Seq, star2);
}

void CompleteRoot::StepC() { SpinStars({}); }

void CompleteRoot::OnUpdate() {
  if (time >= kCountUpTime) return;
  time += engine::Engine::Current().time().deltaTime();
  ShowReward(screens::CountUpValue(additional_gem_num, target_num, time, kCountUpTime));
}

void CompleteRoot::Continue() {
  GameData& progress = GameData::Instance();
  // The reward and moving on are saved together: a kill between them would pay the level again
  // at the next start, which finishes a won level it still finds.
  const engine::KeyValueStore::WriteGroup writes(progress.store());
  if (OffersMultipliedReward(LevelIndex())) progress.addMultipleTimes();
  progress.addCoinNum(target_num);
  if (UIManager* screens = UIManager::Instance()) screens->NextLevel();
}

void CompleteRoot::Close() { gameObject().SetActive(false); }
