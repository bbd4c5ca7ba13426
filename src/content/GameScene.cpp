// Building the game scene from its parts and the scene values file.
#include "content/GameScene.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "board/BoardCursor.h"
#include "board/BoardInput.h"
#include "board/BoardTaps.h"
#include "board/GameManager.h"
#include "content/Content.h"
#include "content/Effects.h"
#include "content/GameInterface.h"
#include "content/PlatformCallbacks.h"
#include "content/SceneValues.h"
#include "content/models/Models.h"
#include "content/sprites/Palette.h"
#include "host/Platform.h"
#include "engine/core/Engine.h"
#include "engine/core/LayerMask.h"
#include "engine/media/Animator.h"
#include "engine/media/Camera.h"
#include "engine/media/DirectionalLight.h"
#include "engine/media/MeshRenderer.h"
#include "presentation/AnimationValue.h"
#include "presentation/AudioManager.h"
#include "presentation/DrawMesh.h"
#include "screens/GiftPopRoot.h"

namespace {

using engine::Vector3;

// The car's departure: how long it drives before it is gone and how far it goes along its forward
// direction, well off any screen.
constexpr float kDepartTime = 1.4f;
constexpr float kDepartDistance = 24.0f;

// The packed suitcase's strap, world units: a band of webbing as thick and as wide as a luggage
// strap is beside a case, lying just off the lid and reaching a little past the shell at both ends.
constexpr float kStrapThickness = 0.03f;
constexpr float kStrapHalfWidth = 0.085f;
constexpr float kStrapOverhang = 0.015f;
constexpr float kStrapGap = 0.002f;

// "#rrggbb" as a colour.
engine::Color ParseColor(const std::string& text) {
  if (text.size() != 7 || text[0] != '#') throw std::invalid_argument("scene values: colour \"" + text + "\" is not #rrggbb");
  const auto channel = [&text](std::size_t at) {
    return static_cast<float>(std::stoi(text.substr(at, 2), nullptr, 16)) / 255.0f;
  };
  return {channel(1), channel(3), channel(5), 1.0f};
}

std::vector<engine::Color> ParseColors(const nlohmann::json& list, const char* field) {
  if (!list.is_array() || list.size() != static_cast<std::size_t>(GameManager::kRoomColors)) {
    throw std::invalid_argument(std::string("scene values: ") + field + " needs " +
                                std::to_string(GameManager::kRoomColors) + " colours");
  }
  std::vector<engine::Color> colors;
  for (const nlohmann::json& entry : list) colors.push_back(ParseColor(entry.get<std::string>()));
  return colors;
}

engine::GameObject* MakeObject(engine::World& world, const char* name, Vector3 position = {0, 0, 0},
                                 engine::Transform* parent = nullptr) {
  engine::GameObject* object = world.CreateObject(name);
  if (parent != nullptr) object->transform().SetParent(parent, false);
  object->transform().SetLocalPosition(position);
  return object;
}

using engine::ClipProperty;
using engine::Keyframe;

// A channel of the car's body through `keys`.
engine::ClipChannel Body(ClipProperty property, std::vector<Keyframe> keys) {
  return {"Body", property, engine::Curve(std::move(keys))};
}

// "Take 000": the body at rest where the car stands, after a little shiver of its engine; every
// part of the pose the other clips move is set back.
engine::AnimationClip IdleClip() {
  std::vector<engine::ClipChannel> channels{
      Body(ClipProperty::PositionY, {{0.0f, 0.0f, 0, 0}, {0.1f, 0.012f, 0, 0}, {0.2f, 0.0f, 0, 0}, {0.3f, 0.008f, 0, 0},
                                     {0.4f, 0.0f, 0, 0}})};
  for (const ClipProperty property : {ClipProperty::PositionX, ClipProperty::PositionZ, ClipProperty::RotationX,
                                      ClipProperty::RotationY, ClipProperty::RotationZ}) {
    channels.push_back(Body(property, {{0.0f, 0.0f, 0, 0}}));
  }
  for (const ClipProperty property : {ClipProperty::ScaleX, ClipProperty::ScaleY, ClipProperty::ScaleZ}) {
    channels.push_back(Body(property, {{0.0f, 1.0f, 0, 0}}));
  }
  return {"Take 000", std::move(channels)};
}

// A closing tap: the body squashes under the press by `squash` of its height, bulging out at the
// sides, overshoots a little as it springs back, and settles.
engine::AnimationClip PressClip(const char* name, float squash) {
  const auto keys = [squash](float amount) {
    return std::vector<Keyframe>{{0.0f, 1.0f, 0, 0},
                                 {0.07f, 1.0f - amount * squash, 0, 0},
                                 {0.2f, 1.0f + amount * squash * 0.35f, 0, 0},
                                 {0.32f, 1.0f - amount * squash * 0.1f, 0, 0},
                                 {0.42f, 1.0f, 0, 0}};
  };
  return {name, std::vector<engine::ClipChannel>{
                    Body(ClipProperty::ScaleY, keys(1.0f)),
                    Body(ClipProperty::ScaleX, keys(-0.5f)),
                    Body(ClipProperty::ScaleZ, keys(-0.3f)),
                }};
}

// "Take 004": the car squats as it pulls away and drives on along its forward direction, gathering
// speed, until it is far out of sight.
engine::AnimationClip DepartClip() {
  return {"Take 004", std::vector<engine::ClipChannel>{
                          Body(ClipProperty::PositionZ, {{0.0f, 0.0f, 0, 0},
                                                         {0.15f, -0.06f, 0, 0},
                                                         {kDepartTime, kDepartDistance, 2.0f * kDepartDistance / (kDepartTime - 0.15f), 0}}),
                          Body(ClipProperty::RotationX, {{0.0f, 0.0f, 0, 0},
                                                         {0.15f, 2.0f, 0, 0},
                                                         {0.4f, -6.0f, 0, 0},
                                                         {0.9f, 0.0f, 0, 0}}),
                      }};
}

// The car, its body and the clips its animator plays; it waits out of sight, where the board's
// framing puts it, until a level is complete. The completion's effects ride on the body: they
// start where the car is.
engine::Animator* MakeCar(engine::World& world, GameManager& board) {
  engine::GameObject* car = MakeObject(world, "Car", {-10.0f, 0.0f, 0.0f});
  engine::GameObject* body = MakeObject(world, "Body", {0, 0, 0}, &car->transform());
  models::AttachModel(*body, models::CarMesh(), models::ModelMaterial());
  MakeObject(world, "car_container", {0.0f, models::kCarBed, 0.0f}, &body->transform());
  engine::Transform* at = &body->transform();
  board.wiring.moveEffect = effects::Make(world, "moveEffect", effects::Move(), at, {0.4f, 0.3f, -0.9f});
  board.wiring.moveEffect->transform().SetLocalEulerAngles({-80.0f, 0.0f, 0.0f});
  board.wiring.stopEffect = effects::Make(world, "stopEffect", effects::Stop(), at);
  board.wiring.putEffect = effects::Make(world, "putEffect", effects::Put(), at, {0.0f, models::kCarBed + 0.05f, 0.0f});
  const engine::Vector3 overSuitcase{0.0f, models::kCarBed + 1.1f, 0.0f};
  board.wiring.closeeffect = effects::Make(world, "closeeffect", effects::Close(1), at, overSuitcase);
  board.wiring.closeeffect_2 = effects::Make(world, "closeeffect_2", effects::Close(2), at, overSuitcase);
  board.wiring.closeeffect_3 = effects::Make(world, "closeeffect_3", effects::Close(3), at, overSuitcase);
  board.wiring.startEffect = effects::Make(world, "startEffect", effects::Start(), at, {0.4f, 0.3f, -0.9f});
  board.wiring.startEffect->transform().SetLocalEulerAngles({-80.0f, 0.0f, 0.0f});

  std::vector<engine::AnimationClip> clips;
  clips.push_back(IdleClip());
  // "Take 001" … "Take 003": the three closing taps, each pressing harder.
  clips.push_back(PressClip("Take 001", 0.1f));
  clips.push_back(PressClip("Take 002", 0.16f));
  clips.push_back(PressClip("Take 003", 0.24f));
  clips.push_back(DepartClip());
  return car->AddComponent<engine::Animator>(std::make_shared<engine::AnimatorController>("Car", std::move(clips)));
}

// The packed suitcase's strap: a band across the lid, over its ribs from edge to edge, with a brass
// buckle in the middle. The plate's object sits at the world origin, as DrawMesh needs; its
// children (the plate's corners and the buckle) are placed in a suitcase half's own frame, under
// the half's outer face (the lid's top once it is shut), for the closing to hang them on the lid.
std::shared_ptr<engine::Template> StrapTemplate() {
  auto material = std::make_shared<engine::Material>("Strap");
  material->SetColor(palette::kInk);
  return std::make_shared<engine::Template>([material](engine::World& world) {
    engine::GameObject* strap = world.CreateObject("strap");
    strap->AddComponent<engine::MeshRenderer>(material);
    auto* plate = strap->AddComponent<DrawMesh>();
    plate->thickness = kStrapThickness;
    const float reach = models::kSuitcaseWidth / 2.0f + kStrapOverhang;
    const float below = -(kStrapThickness / 2.0f + kStrapGap);
    const Vector3 at[4] = {{-reach, below, -kStrapHalfWidth}, {reach, below, -kStrapHalfWidth},
                           {reach, below, kStrapHalfWidth}, {-reach, below, kStrapHalfWidth}};
    engine::Ref<engine::Transform>* points[4] = {&plate->point1, &plate->point2, &plate->point3, &plate->point4};
    const char* names[4] = {"strapCorner1", "strapCorner2", "strapCorner3", "strapCorner4"};
    for (std::size_t k = 0; k < 4; ++k) *points[k] = &MakeObject(world, names[k], at[k], &strap->transform())->transform();
    models::AttachModel(*MakeObject(world, "strapBuckle", {0, 0, 0}, &strap->transform()),
                        models::StrapBuckleMesh(kStrapHalfWidth, kStrapThickness, kStrapGap), models::ModelMaterial());
    return strap;
  });
}

// The render layers of the game's own objects, by name.
void NameGameLayers() {
  engine::LayerMask::NameLayer(TouchArea::LAYER, "TouchArea");
  engine::LayerMask::NameLayer(GiftPopRoot::LAYER, "Gift");
}

void BuildGameScene() {
  engine::Engine& engine = engine::Engine::Current();
  engine::World& world = engine.world();
  const nlohmann::json values = nlohmann::json::parse(SceneValuesText());

  // The host bridge, made by whichever scene comes first and kept from then on, and what the game
  // does with the host's answers.
  Platform::MakeSureInstance();
  Platform::SetAnswers(GameAnswers());
  NameGameLayers();

  engine::GameObject* cameraObject = MakeObject(world, "Main Camera", {0.0f, 8.0f, -4.0f});
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->SetMain(true);
  // The gift popup's stage is the gift camera's alone.
  camera->SetCullingMask(~engine::LayerMask::Of(GiftPopRoot::LAYER));

  engine::GameObject* lightObject = MakeObject(world, "Directional Light", {0.0f, 6.0f, 0.0f});
  lightObject->transform().SetLocalEulerAngles({55.0f, -30.0f, 0.0f});
  auto* light = lightObject->AddComponent<engine::DirectionalLight>();
  // Ambient and direct light add up to about 1 on the floor, so the room colours show as they are;
  // ambient light is more than half of it, so shadows are soft and never heavy.
  light->SetIntensity(0.54f);
  light->SetAmbientColor({0.56f, 0.56f, 0.58f, 1.0f});

  auto groundMaterial = std::make_shared<engine::Material>("Ground");
  engine::GameObject* floor = MakeObject(world, "Floor", {0.0f, -0.01f, 0.0f});
  models::AttachModel(*floor, models::FloorMesh(), groundMaterial);
  // Nothing lies under the floor to take its shadow; drawn last, it is partly hidden by the board.
  auto* floorRenderer = floor->GetComponent<engine::MeshRenderer>();
  floorRenderer->SetCastsShadows(false);
  floorRenderer->SetSortingOrder(1);

  auto* tuning = MakeObject(world, "AnimationValue")->AddComponent<AnimationValue>();
  tuning->Apply(values.at("tuning"));
  MakeObject(world, "AudioManager")->AddComponent<AudioManager>();

  BuildInterface(world, values);

  // The board's root: the tiles hang under it, and its inputs hear a press on any of them: the
  // swipes, the taps, and the keyboard's cursor beside them.
  engine::GameObject* boardRoot = MakeObject(world, "GameManager");
  auto* board = boardRoot->AddComponent<GameManager>();
  boardRoot->AddComponent<BoardInput>()->SetBoard(*board);
  boardRoot->AddComponent<BoardTaps>()->SetBoard(*board);
  boardRoot->AddComponent<BoardCursor>()->SetBoard(*board);
  engine::Animator* car = MakeCar(world, *board);
  const engine::Resources& resources = engine.resources();
  board->wiring.text_level = resources.Load<engine::TextAsset>(kLevelTablePath);
  board->wiring.text_order = resources.Load<engine::TextAsset>(kTypeOrderTablePath);
  board->wiring.car = car;
  board->wiring.car_container = engine::AnimationClip::Find(car->transform(), "Body/car_container");
  board->wiring.dLight = light;
  board->wiring.groundMaterial = groundMaterial;
  board->wiring.groundColors = ParseColors(values.at("groundColors"), "groundColors");
  board->wiring.cameraColors = ParseColors(values.at("cameraColors"), "cameraColors");
  board->wiring.strap = StrapTemplate();
}

}  // namespace

engine::SceneDefinition GameSceneDefinition() {
  return {std::string(kGameSceneName), kGameSceneBuildIndex, BuildGameScene};
}
