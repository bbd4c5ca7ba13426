// The complete screen's multiplying video and the coin flight that pays it out.
#include "screens/CompleteRoot.h"

#include <algorithm>
#include <string>

#include "data/GameData.h"
#include "host/FlurryManager.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "presentation/ResourceManager.h"
#include "screens/Widgets.h"

namespace {

namespace tween = engine::tween;
using engine::Vector3;

}  // namespace

void CompleteRoot::CliamVideo() { screens::RequestVideo(1); }

void CompleteRoot::CliamReward() {
  FlurryManager::Instance().Log(FlurryManager::VIEWS, "Ads_gem_times",
                                std::to_string(GameData::Instance().getMultipleTimes() % 4 + 1));
  screens::SetShown(cliamButton, false);
  screens::SetShown(cliamedButton, true);
  target_num = additional_gem_num * multiple_num;
  // The watched video's coins are kept with the won level, as the base reward was.
  GameData::Instance().setWonLevel(GameData::Instance().getLevelNum(), target_num);
  ShowGem();
}

void CompleteRoot::ShowGem() {
  const engine::Button* from = cliamButton.Get();
  const engine::GameObject* icon = gemTransform.Get();
  if (from == nullptr || icon == nullptr) return;
  engine::RectTransform* holder = engine::CreateInterfaceObject(gameObject().world(), "gems", &transform());
  holder->transform().SetPosition(from->transform().position());
  holder->transform().SetLocalScale(Vector3(1.0f));
  const engine::Ref<engine::GameObject> holderRef(&holder->gameObject());

  std::vector<engine::Ref<engine::Image>> flight;
  for (int index = 0; index < kGemCount; ++index) {
    engine::RectTransform* rect =
        engine::CreateInterfaceObject(gameObject().world(), "gem_" + std::to_string(index), &holder->transform());
    rect->transform().SetLocalPosition(Vector3(0.0f));
    rect->transform().SetLocalScale(Vector3(0.0f));
    auto* coin = rect->gameObject().AddComponent<engine::Image>();
    coin->SetSprite(ResourceManager::Instance().uiAtlas, "tujian_diamond");
    coin->SetNativeSize();
    coin->SetTakesPointerInput(false);
    flight.emplace_back(coin);
  }
  gems = flight;

  const Vector3 destination = icon->transform().position();
  for (int index = 0; index < kGemCount; ++index) {
    engine::Transform& coin = flight[static_cast<std::size_t>(index)]->transform();
    const auto x = static_cast<float>(engine::Random::Range(-100, 100));
    const auto y = static_cast<float>(engine::Random::Range(-150, 150));
    const float wait = std::min(static_cast<float>(index / 3) * 0.1f, 1.0f);
    engine::Sequence path = tween::NewSequence()
                                  .Append(tween::LocalMove(coin, {x, y, 0.0f}, 0.5f))
                                  .AppendInterval(wait)
                                  .Append(tween::Move(coin, destination, 0.3f))
                                  .AppendCallback([this, index, flight, holderRef] { Arrive(index, flight, holderRef); });
    if (engine::GameObject* target = gemTransform.Get()) path.Append(tween::Scale(target->transform(), Vector3(1.0f), 0.2f));
    path.SetTarget(*this);
    tween::Scale(coin, Vector3(1.0f), 0.5f);
  }
}

void CompleteRoot::Arrive(int index, const std::vector<engine::Ref<engine::Image>>& flight,
                          const engine::Ref<engine::GameObject>& holder) {
  engine::World& world = gameObject().world();
  if (engine::Image* coin = flight[static_cast<std::size_t>(index)].Get()) world.DestroyImmediate(&coin->gameObject());
  if (!flight.back()) {
    if (!gems.empty() && !gems.back()) gems.clear();
    if (engine::GameObject* held = holder.Get()) world.DestroyImmediate(held);
  }
  if (index == 0) time = 0.0f;
  if (engine::GameObject* icon = gemTransform.Get()) icon->transform().SetLocalScale({1.2f, 1.2f, 1.0f});
  screens::PlayInterfaceSound(ResourceManager::Instance().sound_gem);
}
