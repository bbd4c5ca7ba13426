// Building the game scene from its parts and the scene values file.
#include "content/GameScene.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "board/GameManager.h"
#include "content/Content.h"
#include "content/GameInterface.h"
#include "content/SceneValues.h"
#include "content/models/Models.h"
#include "host/Platform.h"
#include "platform/core/Engine.h"
#include "platform/core/LayerMask.h"
#include "platform/media/Animator.h"
#include "platform/media/Camera.h"
#include "platform/media/DirectionalLight.h"
#include "platform/media/MeshRenderer.h"
#include "platform/media/ParticleEffect.h"
#include "presentation/AnimationValue.h"
#include "presentation/AudioManager.h"

namespace {

using platform::Vector3;

// "#rrggbb" as a colour.
platform::Color ParseColor(const std::string& text) {
  if (text.size() != 7 || text[0] != '#') throw std::invalid_argument("scene values: colour \"" + text + "\" is not #rrggbb");
  const auto channel = [&text](std::size_t at) {
    return static_cast<float>(std::stoi(text.substr(at, 2), nullptr, 16)) / 255.0f;
  };
  return {channel(1), channel(3), channel(5), 1.0f};
}

std::vector<platform::Color> ParseColors(const nlohmann::json& list, const char* field) {
  if (!list.is_array() || list.size() != 9) throw std::invalid_argument(std::string("scene values: ") + field + " needs 9 colours");
  std::vector<platform::Color> colors;
  for (const nlohmann::json& entry : list) colors.push_back(ParseColor(entry.get<std::string>()));
  return colors;
}

platform::GameObject* MakeObject(platform::World& world, const char* name, Vector3 position = {0, 0, 0},
                                 platform::Transform* parent = nullptr) {
  platform::GameObject* object = world.CreateObject(name);
  if (parent != nullptr) object->transform().SetParent(parent, false);
  object->transform().SetLocalPosition(position);
  return object;
}

// A clip moving the car's body along one axis through `keys`.
platform::AnimationClip BodyClip(const char* name, platform::ClipProperty property, std::vector<platform::Keyframe> keys) {
  return {name, std::vector<platform::ClipChannel>{{"Body", property, platform::Curve(std::move(keys))}}};
}

// A closing tap: the body dips under the press by `depth` world units and springs back.
platform::AnimationClip PressClip(const char* name, float depth) {
  return BodyClip(name, platform::ClipProperty::PositionY,
                  {{0.0f, 0.0f, 0.0f, 0.0f}, {0.08f, -depth, 0.0f, 0.0f}, {0.2f, depth * 0.3f, 0.0f, 0.0f},
                   {0.32f, 0.0f, 0.0f, 0.0f}});
}

// The car and the clips its animator plays; it waits out of sight until a level is complete.
platform::Animator* MakeCar(platform::World& world) {
  platform::GameObject* car = MakeObject(world, "Car", {-10.0f, 0.0f, 0.0f});
  platform::GameObject* body = MakeObject(world, "Body", {0, 0, 0}, &car->transform());
  models::AttachModel(*body, models::CarMesh(), models::ModelMaterial());
  MakeObject(world, "car_container", {0.0f, 0.0f, 0.0f}, &body->transform());
  std::vector<platform::AnimationClip> clips;
  // "Take 000": the body at rest, as the car is parked for the next level.
  clips.emplace_back("Take 000", std::vector<platform::ClipChannel>{
                                     {"Body", platform::ClipProperty::PositionX, platform::Curve({{0, 0, 0, 0}})},
                                     {"Body", platform::ClipProperty::PositionY, platform::Curve({{0, 0, 0, 0}})},
                                     {"Body", platform::ClipProperty::PositionZ, platform::Curve({{0, 0, 0, 0}})},
                                 });
  // "Take 001" … "Take 003": the three closing taps, each pressing a little deeper.
  clips.push_back(PressClip("Take 001", 0.05f));
  clips.push_back(PressClip("Take 002", 0.07f));
  clips.push_back(PressClip("Take 003", 0.09f));
  // "Take 004": the car drives on the way it came, gathering speed, and out of sight.
  clips.push_back(BodyClip("Take 004", platform::ClipProperty::PositionZ, {{0.0f, 0.0f, 0.0f, 0.0f}, {1.6f, -16.0f, -20.0f, -20.0f}}));
  return car->AddComponent<platform::Animator>(
      std::make_shared<platform::AnimatorController>("Car", std::move(clips)));
}

platform::ParticleEffect* MakeEffect(platform::World& world, const char* name) {
  return MakeObject(world, name)->AddComponent<platform::ParticleEffect>();
}

void BuildGameScene() {
  platform::Engine& engine = platform::Engine::Current();
  platform::World& world = engine.world();
  const nlohmann::json values = nlohmann::json::parse(SceneValuesText());

  // The host bridge, made by whichever scene comes first and kept from then on.
  Platform::MakeSureInstance();

  platform::GameObject* cameraObject = MakeObject(world, "Main Camera", {0.0f, 8.0f, -4.0f});
  auto* camera = cameraObject->AddComponent<platform::Camera>();
  camera->SetMain(true);

  platform::GameObject* lightObject = MakeObject(world, "Directional Light", {0.0f, 6.0f, 0.0f});
  lightObject->transform().SetLocalEulerAngles({55.0f, -30.0f, 0.0f});
  auto* light = lightObject->AddComponent<platform::DirectionalLight>();
  // Ambient and direct light add up to about 1 on the floor, so the room colours show as they are.
  light->SetIntensity(0.62f);
  light->SetAmbientColor({0.48f, 0.48f, 0.5f, 1.0f});

  auto groundMaterial = std::make_shared<platform::Material>("Ground");
  platform::GameObject* floor = MakeObject(world, "Floor", {0.0f, -0.01f, 0.0f});
  models::AttachModel(*floor, models::FloorMesh(), groundMaterial);
  // Nothing lies under the floor to take its shadow; drawn last, it is partly hidden by the board.
  auto* floorRenderer = floor->GetComponent<platform::MeshRenderer>();
  floorRenderer->SetCastsShadows(false);
  floorRenderer->SetSortingOrder(1);

  platform::Animator* car = MakeCar(world);

  auto* tuning = MakeObject(world, "AnimationValue")->AddComponent<AnimationValue>();
  tuning->Apply(values.at("tuning"));
  MakeObject(world, "AudioManager")->AddComponent<AudioManager>();

  BuildInterface(world, values);

  auto* board = MakeObject(world, "GameManager")->AddComponent<GameManager>();
  const platform::Resources& resources = engine.resources();
  board->text_level = resources.Load<platform::TextAsset>(kLevelTablePath);
  board->text_order = resources.Load<platform::TextAsset>(kTypeOrderTablePath);
  board->car = car;
  board->car_container = platform::AnimationClip::Find(car->transform(), "Body/car_container");
  board->stopEffect = MakeEffect(world, "stopEffect");
  board->closeeffect = MakeEffect(world, "closeeffect");
  board->closeeffect_2 = MakeEffect(world, "closeeffect_2");
  board->closeeffect_3 = MakeEffect(world, "closeeffect_3");
  board->startEffect = MakeEffect(world, "startEffect");
  board->moveEffect = MakeEffect(world, "moveEffect");
  board->putEffect = MakeEffect(world, "putEffect");
  board->dLight = light;
  board->groundMaterial = groundMaterial;
  board->groundColors = ParseColors(values.at("groundColors"), "groundColors");
  board->cameraColors = ParseColors(values.at("cameraColors"), "cameraColors");
}

}  // namespace

platform::SceneDefinition GameSceneDefinition() {
  return {std::string(kGameSceneName), kGameSceneBuildIndex, BuildGameScene};
}
