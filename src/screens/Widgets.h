// Small helpers the screens share for their widgets: white at an alpha, showing and hiding a
// widget's object, completing what runs on a widget, the words a text shows, the sounds of the
// interface, and asking for a rewarded video.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/media/AudioClip.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "host/VideoPurpose.h"
#include "presentation/AudioManager.h"

namespace screens {

// White at `alpha`: the colours the interface fades its widgets between.
constexpr engine::Color WhiteAlpha(float alpha) { return {1.0f, 1.0f, 1.0f, alpha}; }

// Shows or hides the object of a widget held by a Ref; nothing when the widget is gone.
template <class Widget>
void SetShown(const engine::Ref<Widget>& widget, bool shown) {
  if (Widget* held = widget.Get()) held->gameObject().SetActive(shown);
}
inline void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* held = object.Get()) held->SetActive(shown);
}

// Completes every tween running on `widget`: those of its properties (tagged with the component),
// of its rectangle and of its placement (tagged with its object).
inline void CompleteTweensOn(engine::Component& widget, bool withCallbacks = true) {
  engine::tween::CompleteTweensOf(widget, withCallbacks);
  if (engine::RectTransform* rect = widget.gameObject().GetComponent<engine::RectTransform>()) {
    engine::tween::CompleteTweensOf(*rect, withCallbacks);
  }
  engine::tween::CompleteTweensOf(widget.gameObject(), withCallbacks);
}

// The words `text` shows; empty when the widget is gone.
inline std::string_view ShownWords(const engine::Ref<engine::Text>& text) {
  const engine::Text* shown = text.Get();
  return shown != nullptr ? std::string_view(shown->text()) : std::string_view();
}

// Plays an interface sound through the sound player, when the scene has one.
inline void PlayInterfaceSound(const std::shared_ptr<const engine::AudioClip>& sound) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(sound);
}

// What every video control does: the not-ready popup when the host has no rewarded video ready,
// else the video of `purpose` (it becomes the bridge's VideoAdsType).
void RequestVideo(VideoPurpose purpose);

}  // namespace screens
