// The handbook's video: asking for it, its 300 coins flying from the draw button to the coin icon,
// and the balance counting up as they arrive.
#include <string>

#include "data/GameData.h"
#include "engine/tween/Tweens.h"
#include "screens/CoinFlight.h"
#include "screens/HandbookRoot.h"
#include "screens/Widgets.h"

void HandbookRoot::Video() { screens::RequestVideo(VideoPurpose::HandbookCoins, *this); }

bool HandbookRoot::OffersVideo() const {
  const engine::Button* button = videoButton.Get();
  return button != nullptr && button->gameObject().activeInHierarchy();
}

void HandbookRoot::VideoReward() {
  GameData& progress = GameData::Instance();
  // The count-up goes on from the number on screen, which a running count-up has reached so far.
  origin_num = shown_num;
  progress.addCoinNum(Additional_Num);
  target_num = progress.getCoinNum();
  // The new balance may now pay for a draw: the button says so at once.
  updateSpriteState();
  ShowGem();
}

void HandbookRoot::ShowGem() {
  const engine::Button* from = drawButton.Get();
  if (from == nullptr) return;
  screens::FlyCoins(*this, from->transform(), gemTransform, kFlightSeconds, gems, [this] { StartCountUp(); });
}

void HandbookRoot::StartCountUp() {
  // The count's clock is a tween, so that frames keep coming while the number runs, after the
  // coins' own tweens are over.
  countUp.Kill();
  time = 0.0f;
  countUp = engine::tween::To<float>(
                *this, [this] { return time; },
                [this](float seconds) {
                  time = seconds;
                  ShowBalance(screens::CountUpValue(origin_num, target_num, time, kCountUpTime));
                },
                kCountUpTime, kCountUpTime)
                .SetEase(engine::Ease::Linear);
}

void HandbookRoot::StopCountUp() {
  countUp.Kill();
  time = screens::kNoCountUp;
  // A flight still on its way starts its count when its first coin arrives: from the balance
  // held now to the same, so the number on screen stays the one the player holds.
  origin_num = GameData::Instance().getCoinNum();
  target_num = origin_num;
  ShowBalance(origin_num);
}
