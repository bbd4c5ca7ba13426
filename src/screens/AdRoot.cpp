// The ad overlay's showing and its timed fade.
#include "screens/AdRoot.h"

#include "platform/core/GameObject.h"
#include "platform/ui/UiTweens.h"

void AdRoot::OnWake() {
  RegisterCall("Close", [this] { Close(); });
}

void AdRoot::OnEnable() {
  // Shown again after something else hid it during a showing: that showing's close and fade would
  // otherwise cut this one short.
  CancelCall("Close");
  if (platform::AlphaGroup* fading = group.Get()) {
    platform::tween::KillTweensOf(*fading);
    fading->SetAlpha(1.0f);
  }
  if (SpriteFrameAnimation* animation = frame.Get()) animation->Rewind();
  CallLater("Close", kShownSeconds);
}

void AdRoot::Close() {
  platform::AlphaGroup* fading = group.Get();
  if (fading == nullptr) {
    gameObject().SetActive(false);
    return;
  }
  platform::tween::Fade(*fading, 0.0f, kFadeSeconds).SetEase(platform::Ease::InQuad).OnComplete([this] {
    gameObject().SetActive(false);
  });
}
