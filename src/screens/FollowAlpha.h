// Keeps a graphic's alpha equal to its parent graphic's, so that a caption written on an image
// fades in and out with it (the HUD fades the tip and the tap prompt by their image's colour).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

class FollowAlpha final : public engine::Component {
 protected:
  void OnUpdate() override {
    engine::Graphic* own = gameObject().GetComponent<engine::Graphic>();
    const engine::Transform* parent = transform().parent();
    const engine::Graphic* followed = parent != nullptr ? parent->gameObject().GetComponent<engine::Graphic>() : nullptr;
    if (own == nullptr || followed == nullptr) return;
    engine::Color color = own->color();
    color.a = followed->color().a;
    own->SetColor(color);
  }
};
