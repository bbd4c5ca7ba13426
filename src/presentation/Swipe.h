// How far a drag must go to count as a swipe: `sensitivity` hundred raw screen pixels, not scaled by
// the screen's size or density. The board's swipes (sensitivity 0.4) and the side screens' panels
// (the scene values' "sensitivity") measure by it.
#pragma once

constexpr float SwipeThreshold(float sensitivity) { return sensitivity * 100.0f; }
