// The coins' burst, wait, flight and arrival, and the count-up's curve.
#include "screens/CoinFlight.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "presentation/ResourceManager.h"
#include "screens/Widgets.h"

namespace screens {

namespace {

namespace tween = engine::tween;
using engine::Vector3;
using Flight = std::vector<engine::Ref<engine::Image>>;

constexpr float kScatterSeconds = 0.5f;  // the burst out of the control, and the coins' growing in

// Coin `index` of `flight` (held by `holder`) has reached the icon.
void Arrive(engine::World& world, int index, const Flight& flight, const engine::Ref<engine::GameObject>& holder,
            const engine::Ref<engine::GameObject>& icon, Flight& gems, const std::function<void()>& firstArrived) {
  // Destroyed immediately because the test of flight.back() just below must already see this coin
  // as gone.
  if (engine::Image* coin = flight[static_cast<std::size_t>(index)].Get()) world.DestroyImmediate(&coin->gameObject());
  // Coin 9 has the longest wait, so once it is gone the flight is over and the holder can go too.
  // `gems` is cleared only if its own last coin is gone: a later flight's coins are still alive
  // there and stay listed.
  if (!flight.back()) {
    if (!gems.empty() && !gems.back()) gems.clear();
    if (engine::GameObject* held = holder.Get()) world.DestroyImmediate(held);
  }
  if (index == 0 && firstArrived) firstArrived();
  // Only the jump up to 1.2 happens here; the sequence that called this scales the icon back to 1.
  if (engine::GameObject* target = icon.Get()) target->transform().SetLocalScale({1.2f, 1.2f, 1.0f});
  PlayInterfaceSound(ResourceManager::Instance().sound_gem);
}

}  // namespace

void FlyCoins(engine::Component& owner, const engine::Transform& from, const engine::Ref<engine::GameObject>& icon,
              float travelSeconds, Flight& gems, std::function<void()> firstArrived) {
  const engine::GameObject* target = icon.Get();
  // Without an icon no coin is made, `gems` keeps its content and firstArrived never runs.
  if (target == nullptr) return;
  engine::World& world = owner.gameObject().world();
  engine::RectTransform* holder = engine::CreateInterfaceObject(world, "gems", &owner.transform());
  holder->transform().SetPosition(from.position());
  holder->transform().SetLocalScale(Vector3(1.0f));
  const engine::Ref<engine::GameObject> holderRef(&holder->gameObject());

  Flight flight;
  for (int index = 0; index < kFlightCoins; ++index) {
    engine::RectTransform* rect = engine::CreateInterfaceObject(world, "gem_" + std::to_string(index), &holder->transform());
    rect->transform().SetLocalPosition(Vector3(0.0f));
    rect->transform().SetLocalScale(Vector3(0.0f));
    auto* coin = rect->gameObject().AddComponent<engine::Image>();
    coin->SetSprite(ResourceManager::Instance().uiAtlas, "tujian_diamond");
    coin->SetNativeSize();
    coin->SetTakesPointerInput(false);
    flight.emplace_back(coin);
  }
  // Replaces the list of an earlier flight, which still finishes because its callbacks hold their
  // own copy.
  gems = flight;

  // Taken once for all coins, so they do not follow an icon that moves later.
  const Vector3 destination = target->transform().position();
  // A second loop, because each callback copies `flight` and needs it complete to find the last
  // coin.
  for (int index = 0; index < kFlightCoins; ++index) {
    engine::Transform& coin = flight[static_cast<std::size_t>(index)]->transform();
    const auto x = static_cast<float>(engine::Random::Range(-100, 100));
    const auto y = static_cast<float>(engine::Random::Range(-150, 150));
    // Integer division sends the coins in groups of three: 0–2 wait 0 s, 3–5 wait 0.1 s, 6–8 wait
    // 0.2 s and coin 9 waits 0.3 s.
    const float wait = std::min(static_cast<float>(index / 3) * 0.1f, 1.0f);
    engine::Sequence path =
        tween::NewSequence()
            .Append(tween::LocalMove(coin, {x, y, 0.0f}, kScatterSeconds))
            .AppendInterval(wait)
            .Append(tween::Move(coin, destination, travelSeconds))
            .AppendCallback([&world, index, flight, holderRef, icon, &gems, firstArrived] {
              Arrive(world, index, flight, holderRef, icon, gems, firstArrived);
            });
    // Appended after the arrival callback, so it starts from the 1.2 set there and ends the icon's
    // pulse.
    path.Append(tween::Scale(icon->transform(), Vector3(1.0f), 0.2f));
    path.SetTarget(owner);
    // Kept out of the sequence so that the coin grows while it scatters.
    tween::Scale(coin, Vector3(1.0f), kScatterSeconds);
  }
}

int CountUpValue(int origin, int target, float time, float duration) {
  // Also keeps a zero duration out of the division below for any time from 0 on.
  if (time >= duration) return target;
  const float eased = engine::EaseValue(engine::Ease::OutQuad, std::max(0.0f, time / duration));
  // The span of two ints may pass an int's range, and a float holds whole numbers exactly only
  // up to 2^24: the count is kept in 64-bit integers, and only the share of the way is a fraction.
  const std::int64_t span = std::int64_t{target} - origin;
  // From 10 to 20 at half the duration, the eased share is 0.75: 7.5 is cut to 7, giving 17.
  // Counting down from 20 to 10 gives 13, since the cut is toward zero and so toward origin.
  return static_cast<int>(origin + static_cast<std::int64_t>(static_cast<double>(span) * eased));
}

}  // namespace screens
