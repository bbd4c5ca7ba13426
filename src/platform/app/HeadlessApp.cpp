#include "platform/app/HeadlessApp.h"

#include <cmath>

namespace platform {

void HeadlessApp::RunFrames(int frames) {
  for (int i = 0; i < frames && !engine_.quitRequested(); ++i) engine_.RunFrame(kFrameSeconds);
}

void HeadlessApp::RunSeconds(double seconds) {
  // The tolerance keeps 0.5 s at 30 frames rather than 31 after rounding.
  RunFrames(static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-6)));
}

}  // namespace platform
