// The coin flight of the screens that pay coins (the complete screen's multiplied reward, the
// handbook's video): ten coins burst out of a control, wait in turn and fly to the coin icon;
// each arrival pulses the icon and plays the coin sound, and the first starts the screen's
// count-up. Also the count-up's value over time and its clock at rest. Positions are the
// interface's world space.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace screens {

constexpr int kFlightCoins = 10;

// Starts a flight from the world position of `from` to where `icon` is now, the coins taking
// `travelSeconds` for the last leg. The coins' holder is made under `owner`'s transform and the
// sequences are tagged with `owner`, so they die with it. `gems`, the owner's field of coins in
// flight, holds this flight's coins and is emptied when its last coin has arrived (unless a later
// flight holds it by then). `firstArrived` runs when coin 0 arrives.
void FlyCoins(engine::Component& owner, const engine::Transform& from, const engine::Ref<engine::GameObject>& icon,
              float travelSeconds, std::vector<engine::Ref<engine::Image>>& gems, std::function<void()> firstArrived);

// A count-up's clock (seconds since it began) while none runs: past the end of any count-up.
inline constexpr float kNoCountUp = 100.0f;

// The count-up's number `time` seconds into a count of `duration` seconds from `origin` to
// `target`: eased out-quad and truncated toward `origin`, exact for every pair of ints; `target`
// from the end on.
int CountUpValue(int origin, int target, float time, float duration);

}  // namespace screens
