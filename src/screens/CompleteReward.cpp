// The complete screen's multiplying video and the coin flight that pays it out.
#include "screens/CompleteRoot.h"

#include <string>

#include "data/GameData.h"
#include "host/FlurryManager.h"
#include "presentation/Announcer.h"
#include "screens/CoinFlight.h"
#include "screens/Widgets.h"

void CompleteRoot::CliamVideo() { screens::RequestVideo(VideoPurpose::MultiplyReward, *this); }

bool CompleteRoot::OffersClaim() const {
  const GameData& progress = GameData::Instance();
  const engine::Button* claim = cliamButton.Get();
  return claim != nullptr && claim->gameObject().activeInHierarchy() && progress.getWonLevel() == progress.getLevelNum();
}

void CompleteRoot::CliamReward() {
  FlurryManager::Instance().Log(FlurryManager::VIEWS, "Ads_gem_times", std::to_string(MultiplierSlot() + 1));
  screens::SetShown(cliamButton, false);
  screens::SetShown(cliamedButton, true);
  target_num = additional_gem_num * multiple_num;
  // The watched video's coins are kept with the won level, as the base reward was.
  GameData::Instance().setWonLevel(GameData::Instance().getLevelNum(), target_num);
  Announcer::Say(RewardWords(target_num));
  ShowGem();
}

void CompleteRoot::ShowGem() {
  const engine::Button* from = cliamButton.Get();
  if (from == nullptr) return;
  screens::FlyCoins(*this, from->transform(), gemTransform, kFlightSeconds, gems, [this] { time = 0.0f; });
}
