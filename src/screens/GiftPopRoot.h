// The gift popup that presents a newly unlocked item type: its panel flies in, a gift box opens,
// and the item of that type appears turning in front of the popup's own camera (which draws the
// render layer "Gift" into the panel, over the interface), with its display name; once per paid
// draw it offers a rewarded video for one more free unlock. The title and the name are announced
// as the interface fades in. The unlock itself has been stored before the popup is called; the
// popup only shows it. Times in seconds, angles in degrees.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/media/Animator.h"
#include "engine/media/Camera.h"
#include "engine/media/ParticleEffect.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/BaseRoot.h"

class GiftPopRoot final : public BaseRoot {
 public:
  static constexpr int LAYER = 10;  // "Gift": the presented item, which the popup's camera alone draws
  static constexpr const char* kOpenClip = "Take 001";   // the gift box opening
  static constexpr const char* kPutAwayClip = "Take 000";  // the gift box put away
  static constexpr float kRevealTime = 1.2f;      // from Unlock to the item's appearance
  static constexpr float kInterfaceDelay = 0.5f;  // from the reveal to the interface's fade-in
  static constexpr float kSpinSpeed = 50.0f;      // the item's turn, degrees per second
  // The panel's flight: from off the bottom left to its place, design units.
  static constexpr engine::Vector2 kPanelStart{-1000.0f, -670.0f};
  static constexpr engine::Vector2 kPanelRest{-2.0f, -2.0f};
  static constexpr float kFlightTime = 0.3f;

  // Shows the popup and flies its panel in.
  void Open() override;
  // Hides the popup and puts the shown item away; refused while the interface is invisible (the
  // first 1.7 s of a gift), for the close control and the back key alike.
  void Close() override;

  // Presents item type `type`: the box opens at once, the item appears at 1.2 s and the interface
  // (with the video offer, when one more unlock is possible and this is the first gift since the
  // paid draw) fades in from 1.7 s. Until then its controls take no press and the offer is hidden,
  // so an offer spent by the gift before does not answer while the new one opens.
  void Unlock(int type);
  void ResetGiftTimes() { gift_times = 0; }
  // Asks for the rewarded video of one more unlock (VideoPurpose::ExtraUnlock), or shows that none
  // is ready; nothing while the offer is not live (OffersVideo).
  void Video();
  // Whether the popup offers the video of one more unlock: it is shown with its interface live and
  // the offer on it, the first gift since the paid draw, with a type still locked.
  bool OffersVideo() const;

  engine::Ref<engine::Camera> giftCamera;               // draws layer "Gift"; the shown item hangs under it
  engine::Ref<engine::Animator> giftAni;                // the gift box and its two clips
  engine::Ref<engine::ParticleEffect> giftOpenEffect;   // bursts as the item appears
  engine::Ref<engine::AlphaGroup> group;                // the popup's interface, faded in after the opening
  engine::Ref<engine::GameObject> videoGroup;           // the video offer and its control
  engine::Ref<engine::Text> titleText;                  // the words on the title band
  engine::Ref<engine::Text> nameText;                   // the type's display name
  engine::Ref<engine::RectTransform> rectTransform;     // the panel that flies in
  engine::Ref<engine::GameObject> cubeParent;           // holder of the shown item, turned every frame
  engine::Ref<engine::GameObject> cube;                 // the shown item

  int unlockedType = -1;  // the type presented last; -1 before the first
  // How many gifts this popup has shown since the last paid draw (not stored): a paid draw sets it
  // to 0, each presentation adds 1, and the video offer shows only below 2.
  int gift_times = 0;

 protected:
  // Turns the shown item about its holder's z axis at kSpinSpeed, whatever the frame rate; with
  // reduced motion it stands still.
  void OnUpdate() override;

 private:
  // At 1.2 s: the box is put away and the item of `type` grows in under the camera.
  void Reveal(int type);
  // At 1.7 s: the video offer is decided, the interface fades in and its title and the name are
  // announced.
  void ShowInterface();
  // Whether a type is still locked.
  static bool MoreToUnlock();
  // Destroys the holder and the item of an earlier gift, if any.
  void DestroyShownItem();
  // Plays the put-away clip on the box and hides it, if it is shown.
  void PutBoxAway();
};
