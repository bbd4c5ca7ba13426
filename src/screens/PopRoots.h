// The five small popups, each a drop-in popup of its own kind so that the screen manager and the
// back key tell them apart. Their own controls (confirming the exit, the rating answers) come with
// the popups' contents; until then they drop in and out.
#pragma once

#include "screens/BasePopRoot.h"

class ExitPopRoot final : public BasePopRoot {};          // asks whether to leave the game
class FeedbackPopRoot final : public BasePopRoot {};      // asks for the player's feedback
class NotReadyPopRoot final : public BasePopRoot {};      // says that no video is ready
class PreRatePopRoot final : public BasePopRoot {};       // asks whether the player likes the game
class RatePopRoot final : public BasePopRoot {};          // offers the store's rating
