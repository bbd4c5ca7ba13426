// What the game does with the host's answers, for the bridge (Platform::SetAnswers).
#pragma once

#include "host/Platform.h"

// The game's answers: a watched video pays the request it answers through the screens, while the
// screen that asked still waits for it (screens::WaitsForVideo; SkipLevel moves on to the next
// level, MultiplyReward multiplies the level's reward, HandbookCoins and ExtraUnlock are the
// handbook's coins and draw), each with its analytics event; a closed interstitial restarts
// the board's pacing; a loaded one makes it ready.
Platform::Answers GameAnswers();
