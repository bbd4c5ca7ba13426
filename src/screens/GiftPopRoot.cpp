// The gift popup's flight, opening, reveal (the item turning, unless motion is reduced), interface
// and close.
#include "screens/GiftPopRoot.h"

#include "data/GameData.h"
#include "engine/core/Engine.h"
#include "engine/core/MovesEveryFrame.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "presentation/Announcer.h"
#include "presentation/AudioManager.h"
#include "presentation/ReducedMotion.h"
#include "presentation/ResourceManager.h"
#include "screens/Widgets.h"

namespace {

// Where the holder of the shown item is placed, world units: in front of the gift camera, level
// with the box.
constexpr float kHolderY = 0.1f;
constexpr float kHolderZ = 0.3f;
// The item under its holder, and the size it grows to over kGrowTime.
constexpr engine::Vector3 kItemPosition{0.0f, -0.18f, 0.0f};
constexpr float kItemScale = 1.2f;
constexpr float kGrowTime = 0.5f;
constexpr float kFadeInTime = 0.5f;

}  // namespace

void GiftPopRoot::Open() {
  gameObject().SetActive(true);
  if (engine::RectTransform* panel = rectTransform.Get()) {
    // The tween is given only its end point, so the panel is put back at the start first; an
    // earlier opening left it at rest.
    panel->SetAnchoredPosition(kPanelStart);
    engine::tween::AnchorPos(*panel, kPanelRest, kFlightTime).SetEase(engine::Ease::InOutQuad);
  }
}

// Starts a gift over whatever the last one left: the old item goes, the box comes back and the
// interface is hidden, then two timed sequences run side by side. Reveal and ShowInterface share
// one sequence, so the interface follows the item by kInterfaceDelay.
void GiftPopRoot::Unlock(int type) {
  DestroyShownItem();
  unlockedType = type;
  // Counted before ShowInterface tests it: after a reset the first gift makes this 1 and may carry
  // the offer, the second makes it 2 and may not.
  ++gift_times;
  // PutBoxAway left the box inactive after the previous gift, so it is switched on before its clip
  // is played below.
  if (engine::Animator* box = giftAni.Get()) box->gameObject().SetActive(true);
  screens::SetShown(giftCamera, true);
  if (engine::AlphaGroup* shown = group.Get()) {
    // A fade still running from the previous gift would go on raising the alpha after it is set to
    // 0 here, and Close relies on that 0 to refuse.
    engine::tween::KillTweensOf(*shown);
    shown->SetAlpha(0.0f);
    shown->SetInteractable(false);
  }
  screens::SetShown(videoGroup, false);
  if (engine::Text* name = nameText.Get()) name->SetText(GameData::Instance().getDisplayName(type));
  if (engine::Animator* box = giftAni.Get()) box->Play(kOpenClip);

  // The callbacks run up to 1.7 s later, so they hold a reference and look the popup up again
  // instead of keeping a bare pointer.
  const engine::Ref<GiftPopRoot> self(this);
  engine::tween::NewSequence()
      .AppendInterval(kRevealTime)
      .AppendCallback([self, type] {
        if (GiftPopRoot* popup = self.Get()) popup->Reveal(type);
      })
      .AppendInterval(kInterfaceDelay)
      .AppendCallback([self] {
        if (GiftPopRoot* popup = self.Get()) popup->ShowInterface();
      })
      .SetTarget(*this);
  const ResourceManager& resources = ResourceManager::Instance();
  screens::PlayInterfaceSound(resources.sound_gift);
  // Sound and vibration come at the same 1.2 s as Reveal but in their own sequence, so they do not
  // depend on Reveal finding a camera or a valid type.
  engine::tween::NewSequence()
      .AppendInterval(kRevealTime)
      .AppendCallback([] {
        screens::PlayInterfaceSound(ResourceManager::Instance().sound_gift02);
        if (AudioManager* audio = AudioManager::Instance()) audio->Vibrate(Vibrate_Level::Vibrate_Medium);
      })
      .SetTarget(*this);
}

// The box is put away before the checks, so an invalid type still clears it; the interface then
// fades in with no item shown.
void GiftPopRoot::Reveal(int type) {
  PutBoxAway();
  engine::Camera* camera = giftCamera.Get();
  const ResourceManager& resources = ResourceManager::Instance();
  if (camera == nullptr || type < 0 || static_cast<std::size_t>(type) >= resources.cubes.size()) return;
  engine::World& world = engine::Engine::Current().world();
  engine::GameObject* holder = world.CreateObject("cubeParent");
  // The box is already hidden here, but its transform still gives the x; without a box the item
  // lines up with the camera.
  const float boxX = giftAni ? giftAni->transform().position().x : camera->transform().position().x;
  holder->transform().SetPosition({boxX, kHolderY, kHolderZ});
  // Hanging the holder under the camera is also what lets DestroyShownItem find it later.
  holder->transform().SetParent(&camera->transform(), true);
  // Turning, it asks for every frame; standing still, for none.
  if (!ReducedMotion::IsOn()) holder->AddComponent<engine::MovesEveryFrame>();
  cubeParent = holder;

  engine::GameObject* item = engine::Instantiate(resources.cubes[static_cast<std::size_t>(type)], &holder->transform());
  if (item != nullptr) {
    item->transform().SetLocalPosition(kItemPosition);
    item->SetLayer(LAYER);
    // Growth starts from nothing and lasts 0.5 s, so the item reaches its full 1.2 at about 1.7 s,
    // just as the interface begins to fade in.
    item->transform().SetLocalScale(engine::Vector3(0.0f));
    engine::tween::Scale(item->transform(), engine::Vector3(kItemScale), kGrowTime);
  }
  cube = item;
  if (engine::ParticleEffect* effect = giftOpenEffect.Get()) ReducedMotion::PlayEffect(*effect);
}

bool GiftPopRoot::MoreToUnlock() {
  return GameData::Instance().getUnlockedTypesList().size() < ResourceManager::Instance().cubes.size();
}

void GiftPopRoot::ShowInterface() {
  // Decided before the group takes presses, so the offer is already right when the controls go
  // live.
  screens::SetShown(videoGroup, MoreToUnlock() && gift_times < 2);
  if (engine::AlphaGroup* shown = group.Get()) {
    // Presses are taken from the start of the fade, not its end.
    shown->SetInteractable(true);
    engine::tween::Fade(*shown, 1.0f, kFadeInTime);
  }
  Announcer::Say(Announcer::Spoken({screens::ShownWords(titleText), screens::ShownWords(nameText)}));
}

bool GiftPopRoot::OffersVideo() const {
  const engine::AlphaGroup* shown = group.Get();
  const engine::GameObject* offer = videoGroup.Get();
  // The count and the locked types are tested again here rather than trusting the visible offer,
  // since either may have changed after ShowInterface showed it.
  return shown != nullptr && shown->interactable() && offer != nullptr && offer->activeInHierarchy() && gift_times < 2 &&
         MoreToUnlock();
}

void GiftPopRoot::OnUpdate() {
  engine::GameObject* holder = cubeParent.Get();
  if (holder == nullptr || !holder->activeInHierarchy() || ReducedMotion::IsOn()) return;
  engine::Transform& turned = holder->transform();
  engine::Vector3 euler = turned.localEulerAngles();
  // Scaled by the frame's length: at 50 degrees per second a full turn takes 7.2 s, and a frame of
  // 0.02 s adds 1 degree.
  euler.z += kSpinSpeed * engine::Engine::Current().time().deltaTime();
  turned.SetLocalEulerAngles(euler);
}

void GiftPopRoot::Close() {
  const engine::AlphaGroup* shown = group.Get();
  // Only an alpha of exactly 0 refuses, so closing works as soon as the fade has begun; a popup
  // with no group can be closed at once.
  if (shown != nullptr && shown->alpha() == 0.0f) return;
  screens::SetShown(giftCamera, false);
  PutBoxAway();
  DestroyShownItem();
  gameObject().SetActive(false);
}

void GiftPopRoot::Video() { screens::RequestVideo(VideoPurpose::ExtraUnlock, *this); }

// Destroys whatever hangs under the gift camera, not just the holder, so nothing lasting may be
// parented there.
void GiftPopRoot::DestroyShownItem() {
  engine::Camera* camera = giftCamera.Get();
  if (camera == nullptr) return;
  engine::Transform& node = camera->transform();
  engine::World& world = engine::Engine::Current().world();
  // Runs from the last child down, so a removal cannot shift the indices still to be visited.
  for (int child = node.childCount() - 1; child >= 0; --child) world.Destroy(&node.GetChild(child)->gameObject());
}

// Both Reveal and Close call this; the activeSelf test makes the second call do nothing.
void GiftPopRoot::PutBoxAway() {
  engine::Animator* box = giftAni.Get();
  if (box == nullptr || !box->gameObject().activeSelf()) return;
  box->Play(kPutAwayClip);
  box->gameObject().SetActive(false);
}
