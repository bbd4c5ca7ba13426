// Registering the game's assets and checking its tables.
#include "content/Content.h"

#include <memory>
#include <vector>

#include "board/TouchArea.h"
#include "content/Tables.h"
#include "content/sounds/Sounds.h"
#include "content/sprites/Sprites.h"
#include "data/LevelTables.h"
#include "platform/core/GameObject.h"
#include "platform/core/TextAsset.h"
#include "platform/core/World.h"
#include "platform/media/AnimatorController.h"
#include "platform/physics/BoxCollider.h"
#include "presentation/ResourceManager.h"

namespace {

using platform::GameObject;
using platform::Vector3;
using platform::World;

// Tiles sit on this layer so that the board's ray queries find them.
constexpr int kTileLayer = 9;
// Where the new-type tag sits above the item it is hung on (world units).
constexpr Vector3 kTagOffset{0.3f, 0.42f, 0.3f};

std::string LastPart(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

std::shared_ptr<platform::Template> SingleObject(std::string name, Vector3 position = {0.0f, 0.0f, 0.0f}) {
  return std::make_shared<platform::Template>([name = std::move(name), position](World& world) {
    GameObject* object = world.CreateObject(name);
    object->transform().SetLocalPosition(position);
    return object;
  });
}

// The tile: the board's tile component on a collider covering its cell on the tile layer, with the
// stack root as its first child. The collider reaches a little above and below the floor so that
// a neighbour's ray along the floor enters it through its side, while the tile's own ray, starting
// inside, never finds it.
std::shared_ptr<platform::Template> TileTemplate() {
  return std::make_shared<platform::Template>([](World& world) {
    GameObject* tile = world.CreateObject("TouchArea");
    tile->SetLayer(kTileLayer);
    tile->AddComponent<platform::BoxCollider>(Vector3(0.0f), Vector3(1.0f, 0.2f, 1.0f));
    world.CreateObject("StackRoot", &tile->transform());
    tile->AddComponent<TouchArea>();
    return tile;
  });
}

// A camera rig's controller with its one 1.5 s clip, which for now holds the rig node's turn about
// y at 0 (the completion shot's own movement comes with the rig's tuning).
std::shared_ptr<platform::AnimatorController> CameraRigController(const char* name, const char* clipName) {
  std::vector<platform::AnimationClip> clips;
  clips.emplace_back(clipName, std::vector<platform::ClipChannel>{
                                   {"", platform::ClipProperty::RotationY,
                                    platform::Curve({{0.0f, 0.0f, 0.0f, 0.0f}, {1.5f, 0.0f, 0.0f, 0.0f}})},
                               });
  return std::make_shared<platform::AnimatorController>(name, std::move(clips));
}

}  // namespace

void RegisterContent(platform::Resources& resources) {
  using RM = ResourceManager;
  resources.Register(std::string(RM::TouchArea_Path), TileTemplate());
  resources.Register(std::string(RM::Shelf_Path), SingleObject(LastPart(RM::Shelf_Path)));
  for (const std::string_view path : RM::Cubes_Path) resources.Register(std::string(path), SingleObject(LastPart(path)));
  resources.Register(std::string(RM::Tag_Path), SingleObject(LastPart(RM::Tag_Path), kTagOffset));
  resources.Register(std::string(RM::StackEffect_Path), SingleObject(LastPart(RM::StackEffect_Path)));

  resources.Register(std::string(RM::UIAtlas_Path), BuildInterfaceAtlas());
  resources.Register(std::string(RM::BookAtlas_Path), BuildHandbookAtlas());

  resources.Register(std::string(RM::CameraParentController_Path), CameraRigController("CameraParent", "camfu Animation"));
  resources.Register(std::string(RM::CameraParent2Controller_Path), CameraRigController("CameraParent2", "cam Animation"));

  for (const auto& clip : BuildSounds()) resources.Register(clip->name(), clip);

  resources.Register(std::string(kLevelTablePath), std::make_shared<platform::TextAsset>(std::string(LevelTableText())));
  resources.Register(std::string(kTypeOrderTablePath),
                     std::make_shared<platform::TextAsset>(std::string(TypeOrderTableText())));
}

std::optional<std::string> FindTableProblem() {
  try {
    ReadLevelTable(LevelTableText());
  } catch (const TableError& error) {
    return std::string("levels.txt: ") + error.what();
  }
  try {
    ReadTypeOrderTable(TypeOrderTableText(), static_cast<int>(ResourceManager::Cubes_Path.size()));
  } catch (const TableError& error) {
    return std::string("type_order.txt: ") + error.what();
  }
  return std::nullopt;
}
