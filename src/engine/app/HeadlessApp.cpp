#include "engine/app/HeadlessApp.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine {

void HeadlessApp::RunFrames(int frames) {
  for (int i = 0; i < frames && !engine_.quitRequested(); ++i) engine_.RunFrame(kFrameSeconds);
}

int HeadlessApp::FramesFor(double seconds) {
  if (!(seconds > 0.0)) return 0;
  // The tolerance keeps 0.5 s at 30 frames rather than 31 after rounding; any time at all is at
  // least one frame.
  const double frames = std::max(1.0, std::ceil(seconds / kFrameSeconds - 1e-6));
  if (frames > std::numeric_limits<int>::max()) throw std::out_of_range("HeadlessApp: too long a wait");
  return static_cast<int>(frames);
}

}  // namespace engine
