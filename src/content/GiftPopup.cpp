// Laying out the gift popup and building the stage its camera shows.
#include "content/GiftPopup.h"

#include <vector>

#include "content/Effects.h"
#include "content/models/Models.h"
#include "engine/core/LayerMask.h"
#include "engine/media/AnimatorController.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/CameraViewport.h"

namespace {

using content::InterfaceBuilder;
using engine::ClipProperty;
using engine::Curve;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// The stage lies far to the side of every board, so nothing of the room is ever near it; the gift
// camera draws its layer alone anyway. World units.
constexpr float kStageX = -400.0f;
constexpr Vector3 kBoxPosition{kStageX, -0.12f, 0.3f};
// The camera looks down a little at the box and the item, from in front of them.
constexpr Vector3 kCameraPosition{kStageX, 0.62f, -1.45f};
constexpr float kCameraPitch = 22.0f;  // degrees
constexpr float kCameraFieldOfView = 38.0f;

// The panel, the place of the picture in it and the rows under it, design units.
constexpr Vector2 kPanelSize{620.0f, 860.0f};
constexpr Vector2 kPicturePlace{0.0f, 90.0f};  // the picture's middle, from the panel's middle
constexpr Vector2 kPictureSize{560.0f, 480.0f};

// Keys of the box's clips: the root is the box, "Lid" its lid.
engine::ClipChannel Channel(const char* path, ClipProperty property, std::vector<engine::Keyframe> keys) {
  return {path, property, Curve(std::move(keys))};
}

// "Take 001", 1.2 s: the box wobbles and swells as something stirs inside, then its lid flies
// up and tips back as the box squashes, ready for the item to appear at 1.2 s.
engine::AnimationClip OpenClip() {
  return {GiftPopRoot::kOpenClip,
          std::vector<engine::ClipChannel>{
              Channel("", ClipProperty::RotationZ, {{0.0f, 0.0f, 0, 0}, {0.15f, 8.0f, 0, 0}, {0.3f, -8.0f, 0, 0},
                                                    {0.45f, 6.0f, 0, 0}, {0.6f, -6.0f, 0, 0}, {0.75f, 0.0f, 0, 0}}),
              Channel("", ClipProperty::ScaleY, {{0.0f, 1.0f, 0, 0}, {0.75f, 1.0f, 0, 0}, {0.9f, 0.82f, 0, 0},
                                                 {1.0f, 1.12f, 0, 0}, {1.2f, 1.0f, 0, 0}}),
              Channel("", ClipProperty::ScaleX, {{0.0f, 1.0f, 0, 0}, {0.75f, 1.0f, 0, 0}, {0.9f, 1.1f, 0, 0},
                                                 {1.0f, 0.95f, 0, 0}, {1.2f, 1.0f, 0, 0}}),
              Channel("", ClipProperty::ScaleZ, {{0.0f, 1.0f, 0, 0}, {0.75f, 1.0f, 0, 0}, {0.9f, 1.1f, 0, 0},
                                                 {1.0f, 0.95f, 0, 0}, {1.2f, 1.0f, 0, 0}}),
              Channel("Lid", ClipProperty::PositionY, {{0.0f, models::kGiftBoxHeight, 0, 0}, {0.9f, models::kGiftBoxHeight, 0, 0},
                                                       {1.2f, models::kGiftBoxHeight + 0.55f, 0, 0}}),
              Channel("Lid", ClipProperty::PositionZ, {{0.0f, 0.0f, 0, 0}, {0.9f, 0.0f, 0, 0}, {1.2f, 0.25f, 0, 0}}),
              Channel("Lid", ClipProperty::RotationX, {{0.0f, 0.0f, 0, 0}, {0.9f, 0.0f, 0, 0}, {1.2f, 50.0f, 0, 0}}),
          }};
}

// "Take 000": the box at rest with its lid on, as it is put away for the next gift.
engine::AnimationClip PutAwayClip() {
  return {GiftPopRoot::kPutAwayClip, std::vector<engine::ClipChannel>{
                                         Channel("", ClipProperty::RotationZ, {{0.0f, 0.0f, 0, 0}}),
                                         Channel("", ClipProperty::ScaleX, {{0.0f, 1.0f, 0, 0}}),
                                         Channel("", ClipProperty::ScaleY, {{0.0f, 1.0f, 0, 0}}),
                                         Channel("", ClipProperty::ScaleZ, {{0.0f, 1.0f, 0, 0}}),
                                         Channel("Lid", ClipProperty::PositionY, {{0.0f, models::kGiftBoxHeight, 0, 0}}),
                                         Channel("Lid", ClipProperty::PositionZ, {{0.0f, 0.0f, 0, 0}}),
                                         Channel("Lid", ClipProperty::RotationX, {{0.0f, 0.0f, 0, 0}}),
                                     }};
}

void OnGiftLayer(engine::GameObject& object) {
  object.SetLayer(GiftPopRoot::LAYER);
  engine::Transform& node = object.transform();
  for (int child = 0; child < node.childCount(); ++child) OnGiftLayer(node.GetChild(child)->gameObject());
}

// The gift camera, the box and the open effect, all inactive until a gift is shown.
void BuildStage(engine::World& world, GiftPopRoot& popup) {
  engine::GameObject* cameraObject = world.CreateObject("GiftCamera");
  cameraObject->transform().SetPosition(kCameraPosition);
  cameraObject->transform().SetLocalEulerAngles({kCameraPitch, 0.0f, 0.0f});
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->SetCullingMask(engine::LayerMask::Of(GiftPopRoot::LAYER));
  camera->SetClear(engine::Camera::Clear::DepthOnly);
  camera->SetDrawsOverInterface(true);
  camera->SetDrawsShadows(false);
  camera->SetFieldOfView(kCameraFieldOfView);
  camera->SetDepth(10.0f);
  cameraObject->SetActive(false);
  popup.giftCamera = camera;

  engine::GameObject* box = world.CreateObject("GiftBox");
  box->transform().SetPosition(kBoxPosition);
  models::AttachModel(*box, models::GiftBoxMesh(), models::ModelMaterial());
  engine::GameObject* lid = world.CreateObject("Lid", &box->transform());
  lid->transform().SetLocalPosition({0.0f, models::kGiftBoxHeight, 0.0f});
  models::AttachModel(*lid, models::GiftLidMesh(), models::ModelMaterial());
  std::vector<engine::AnimationClip> clips;
  clips.push_back(PutAwayClip());
  clips.push_back(OpenClip());
  popup.giftAni = box->AddComponent<engine::Animator>(std::make_shared<engine::AnimatorController>("GiftBox", std::move(clips)));
  OnGiftLayer(*box);
  box->SetActive(false);

  engine::ParticleEffect* effect =
      effects::Make(world, "giftOpenEffect", effects::GiftOpen(), nullptr, kBoxPosition + Vector3(0.0f, 0.2f, 0.0f));
  OnGiftLayer(effect->gameObject());
  popup.giftOpenEffect = effect;
}

RectTransform* At(InterfaceBuilder& builder, engine::Transform& parent, const char* name, Vector2 position, Vector2 size) {
  RectTransform* rect = builder.Element(name, parent);
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return rect;
}

}  // namespace

void LayOutGiftPopup(InterfaceBuilder& builder, GiftPopRoot& popup) {
  BuildStage(builder.world(), popup);
  engine::Transform& node = popup.transform();
  const engine::Ref<GiftPopRoot> shown(&popup);
  builder.Picture(*builder.Stretched("cover", node), "pop_cover", true, true);

  RectTransform* panel = builder.Element("panel", node);
  panel->SetSizeDelta(kPanelSize);
  panel->SetAnchoredPosition(GiftPopRoot::kPanelRest);
  builder.Picture(*panel, "pop_board", true, true);
  popup.rectTransform = panel;
  engine::Transform& inPanel = panel->transform();

  RectTransform* band = builder.Element("title", inPanel);
  band->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  band->SetAnchoredPosition({0.0f, -6.0f});
  band->SetSizeDelta({400.0f, 80.0f});
  builder.Picture(*band, "common_band", false, true);
  RectTransform* title = builder.Stretched("label", band->transform());
  title->SetAnchoredPosition({0.0f, 5.0f});
  popup.titleText = InterfaceBuilder::LightWords(*title, "NEW ITEM!", 40.0f);

  // The light behind the item, and the place the gift camera draws the box and the item into.
  RectTransform* rays = At(builder, inPanel, "rays", kPicturePlace, {520.0f, 520.0f});
  builder.Picture(*rays, "common_rays", false);
  rays->SetSizeDelta({520.0f, 520.0f});
  RectTransform* picture = At(builder, inPanel, "itemPlace", kPicturePlace, kPictureSize);
  picture->gameObject().AddComponent<engine::CameraViewport>()->camera = popup.giftCamera;

  RectTransform* interface = builder.Stretched("group", inPanel);
  auto* group = interface->gameObject().AddComponent<engine::AlphaGroup>();
  group->SetAlpha(0.0f);
  popup.group = group;
  engine::Transform& inGroup = interface->transform();

  RectTransform* name = At(builder, inGroup, "name", {0.0f, -200.0f}, {440.0f, 90.0f});
  builder.Picture(*name, "common_band", false, true);
  RectTransform* nameWords = builder.Stretched("nameText", name->transform());
  nameWords->SetAnchoredPosition({0.0f, 5.0f});
  popup.nameText = InterfaceBuilder::LightWords(*nameWords, "", 44.0f);

  RectTransform* offer = At(builder, inGroup, "videoGroup", {0.0f, -330.0f}, {420.0f, 116.0f});
  popup.videoGroup = &offer->gameObject();
  RectTransform* video = builder.Stretched("giftVideoButton", offer->transform());
  builder.Control(*video, "common_btn_green", [shown] {
    if (GiftPopRoot* open = shown.Get()) open->Video();
  }, true);
  RectTransform* icon = At(builder, video->transform(), "icon_video", {-130.0f, 6.0f}, {60.0f, 60.0f});
  builder.Picture(*icon, "icon_video", false);
  RectTransform* more = At(builder, video->transform(), "label", {34.0f, 6.0f}, {260.0f, 70.0f});
  InterfaceBuilder::LightWords(*more, "ONE MORE", 42.0f);

  builder.CloseControl(*interface, popup, "giftCloseButton");
}
