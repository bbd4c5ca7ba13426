// The colours of the game's interface: soft, bright casual-game colours, white icons, a navy ink for
// outlines and a navy shadow. Values are display colours, as a picture file would hold them.
#pragma once

#include "engine/core/Color.h"

namespace palette {

using engine::Color;

// The three shades of a raised coloured surface: its face from top to bottom, and its darker lip.
struct Raised {
  Color top;
  Color bottom;
  Color lip;
};

inline constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kInk{0.17f, 0.21f, 0.36f, 1.0f};
inline constexpr Color kShadow{0.09f, 0.11f, 0.24f, 0.3f};
inline constexpr Color kIconShadow{0.09f, 0.11f, 0.24f, 0.25f};
inline constexpr Color kGloss{1.0f, 1.0f, 1.0f, 0.24f};
inline constexpr Color kCream{1.0f, 0.97f, 0.91f, 1.0f};
inline constexpr Color kCreamEdge{0.92f, 0.85f, 0.74f, 1.0f};
inline constexpr Color kSand{0.94f, 0.89f, 0.81f, 1.0f};
inline constexpr Color kSandShade{0.86f, 0.79f, 0.69f, 1.0f};
inline constexpr Color kDim{0.06f, 0.08f, 0.18f, 0.62f};
inline constexpr Color kTrack{0.16f, 0.2f, 0.36f, 0.5f};
inline constexpr Color kGlow{1.0f, 0.93f, 0.55f, 0.95f};
inline constexpr Color kSky{0.78f, 0.9f, 1.0f, 1.0f};

inline constexpr Raised kGreen{{0.56f, 0.88f, 0.42f, 1.0f}, {0.36f, 0.76f, 0.32f, 1.0f}, {0.24f, 0.56f, 0.24f, 1.0f}};
inline constexpr Raised kBlue{{0.46f, 0.76f, 1.0f, 1.0f}, {0.27f, 0.58f, 0.96f, 1.0f}, {0.18f, 0.4f, 0.78f, 1.0f}};
inline constexpr Raised kOrange{{1.0f, 0.77f, 0.33f, 1.0f}, {0.98f, 0.58f, 0.18f, 1.0f}, {0.8f, 0.4f, 0.12f, 1.0f}};
inline constexpr Raised kPink{{1.0f, 0.56f, 0.67f, 1.0f}, {0.95f, 0.36f, 0.5f, 1.0f}, {0.74f, 0.22f, 0.36f, 1.0f}};
inline constexpr Raised kPurple{{0.73f, 0.61f, 1.0f, 1.0f}, {0.55f, 0.42f, 0.95f, 1.0f}, {0.38f, 0.28f, 0.74f, 1.0f}};
inline constexpr Raised kGrey{{0.81f, 0.84f, 0.89f, 1.0f}, {0.66f, 0.7f, 0.77f, 1.0f}, {0.48f, 0.52f, 0.6f, 1.0f}};
inline constexpr Raised kGold{{1.0f, 0.9f, 0.45f, 1.0f}, {1.0f, 0.72f, 0.16f, 1.0f}, {0.88f, 0.5f, 0.1f, 1.0f}};
inline constexpr Raised kSilver{{0.9f, 0.92f, 0.95f, 1.0f}, {0.74f, 0.78f, 0.84f, 1.0f}, {0.55f, 0.59f, 0.67f, 1.0f}};
inline constexpr Raised kGem{{0.64f, 0.94f, 1.0f, 1.0f}, {0.3f, 0.75f, 1.0f, 1.0f}, {0.12f, 0.38f, 0.78f, 1.0f}};
inline constexpr Raised kLeather{{0.98f, 0.62f, 0.3f, 1.0f}, {0.9f, 0.45f, 0.2f, 1.0f}, {0.62f, 0.3f, 0.14f, 1.0f}};

}  // namespace palette
