// The level complete screen: the title, the badge and two stars grow in, a word of praise, and the
// level's reward in coins (shown as gems). From level index 9 on a rewarded video multiplies the
// reward by the next factor of a fixed table; the multiplied coins fly from the claim control to
// the coin icon while the number counts up. Continue books the coins and moves on. The controls do
// not answer while the screen grows in (its first second). The stage, the title, the praise and the
// reward are announced as it opens, and a multiplied reward when it is paid. Positions are design
// units, times seconds.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/media/ParticleEffect.h"
#include "engine/tween/Tween.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerInputSwitch.h"
#include "engine/ui/Text.h"
#include "screens/BaseRoot.h"
#include "screens/CoinFlight.h"

class CompleteRoot final : public BaseRoot {
 public:
  static constexpr std::array<std::string_view, 5> congratulations = {"GENIUS!", "AWESOME!", "BRILLIANT!", "ASTOUNDING!",
                                                                      "REMARKABLE!"};
  // The multipliers offered after a level from index 9 on, in turn (MultiplierSlot).
  static constexpr std::array<int, 4> additional_multiple = {3, 2, 10, 2};
  static constexpr float kFlightSeconds = 0.3f;  // each coin's flight to the coin icon
  static constexpr float kCountUpTime = 0.6f;  // seconds from the base reward to the target

  // The entry of `additional_multiple` on offer: progress's `multiple_times` modulo the table's
  // length, so that the table repeats.
  static int MultiplierSlot();

  // Prepares the reward of the level just completed: the claim control from level index 9
  // (OffersMultipliedReward), the word of praise, the base reward the winning move drew (30 … 50)
  // and the multiplier on offer.
  void Pass();
  // Shows the screen and grows it in, and announces the stage won and what the screen says; the
  // controls answer from 1 s on.
  void Open() override;
  void Close() override;
  // The claim control: the multiplying video (VideoPurpose::MultiplyReward), or the not-ready popup.
  void CliamVideo();
  // Whether the screen offers the multiplying video: it is shown on the won level with its claim
  // control, which the paid reward replaces.
  bool OffersClaim() const;
  // The multiplying video was watched: the claimed control replaces the claim control, the target
  // becomes base × multiplier and is announced, and the coins fly.
  void CliamReward();
  // The coin flight: ten coins burst out of the claim control and fly to the coin icon; the first
  // to arrive starts the count-up.
  void ShowGem();
  // The continue control: advances the multiplier table (from level index 9), pays `target_num`
  // and moves on to the next level.
  void Continue();

  // Set in the scene.
  engine::Ref<engine::Image> cover;  // backdrop, faded in from white clear to white opaque
  engine::Ref<engine::GameObject> titleImage;
  engine::Ref<engine::Text> titleText;  // the words on the title ribbon
  engine::Ref<engine::GameObject> completeImageParent;
  engine::Ref<engine::GameObject> starParent;
  engine::Ref<engine::GameObject> star;   // spins +360° about z
  engine::Ref<engine::GameObject> star2;  // spins −360° about z
  engine::Ref<engine::AlphaGroup> othersGroup;  // texts and controls; slides and fades in
  engine::Ref<engine::Button> cliamButton;      // shown from level index 9
  engine::Ref<engine::Button> cliamedButton;    // in place of the claim control once paid
  engine::Ref<engine::Text> congratulationsText;
  engine::Ref<engine::Text> addCoinNumText;  // "+" and the reward
  engine::Ref<engine::Text> multipleText;    // the multiplier on offer, plain decimal

  // Set by the screen.
  int additional_gem_num = 0;  // base reward of the level
  int multiple_num = 0;        // multiplier on offer
  float time = screens::kNoCountUp;  // seconds since the count-up began
  int target_num = 0;          // what Continue pays
  std::vector<engine::Ref<engine::Image>> gems;  // the coins in flight; empty when none fly

  engine::Ref<engine::GameObject> gemTransform;  // set in the scene: the coin icon
  engine::Ref<engine::ParticleEffect> celebrateEffect;  // set in the scene

  engine::Sequence starParentSeq;  // endless pulse of the stars' holder
  engine::Sequence starSeq;
  engine::Sequence star2Seq;
  engine::Ref<engine::PointerInputSwitch> raycaster;  // the screen's own pointer input

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  // The stars have grown in: the controls answer and the stars spin once (with reduced motion they
  // stay as they are, and neither spin nor pulse again).
  void StepA();
  // The stars' first spin is over: the endless pulses begin.
  void StepB();
  // Once per pulse: the stars spin once more.
  void StepC();
  // Turns both stars once, in opposite senses, over 1 s; `done` runs when the first has turned.
  void SpinStars(std::function<void()> done);
  void ShowReward(int coins);
  // A reward of `coins` as the screen shows it ("+40") and as it is announced ("+40 coins").
  static std::string RewardCaption(int coins);
  static std::string RewardWords(int coins);
};
