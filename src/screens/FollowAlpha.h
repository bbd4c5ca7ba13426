// Keeps a graphic's alpha equal to its parent graphic's, so that a caption written on an image
// fades in and out with it (the HUD fades the tip and the tap prompt by their image's colour).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"

class FollowAlpha final : public platform::Component {
 protected:
  void OnUpdate() override {
    platform::Graphic* own = gameObject().GetComponent<platform::Graphic>();
    const platform::Transform* parent = transform().parent();
    const platform::Graphic* followed = parent != nullptr ? parent->gameObject().GetComponent<platform::Graphic>() : nullptr;
    if (own == nullptr || followed == nullptr) return;
    platform::Color color = own->color();
    color.a = followed->color().a;
    own->SetColor(color);
  }
};
