// The ad overlay's showing and its timed fade.
#include "screens/AdRoot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiTweens.h"

void AdRoot::OnWake() {
  RegisterCall("Close", [this] { Close(); });
}

void AdRoot::OnEnable() {
  // Shown again after something else hid it during a showing: that showing's close and fade would
  // otherwise cut this one short.
  CancelCall("Close");
  if (engine::AlphaGroup* fading = group.Get()) {
    engine::tween::KillTweensOf(*fading);
    fading->SetAlpha(1.0f);
  }
  if (SpriteFrameAnimation* animation = frame.Get()) animation->Rewind();
  CallLater("Close", kShownSeconds);
}

void AdRoot::Close() {
  engine::AlphaGroup* fading = group.Get();
  if (fading == nullptr) {
    gameObject().SetActive(false);
    return;
  }
  engine::tween::Fade(*fading, 0.0f, kFadeSeconds).SetEase(engine::Ease::InQuad).OnComplete([this] {
    gameObject().SetActive(false);
  });
}
