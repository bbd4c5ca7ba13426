// Registering the game's assets and checking its tables.
#include "content/Content.h"

#include <memory>
#include <vector>

#include "board/TouchArea.h"
#include "content/Effects.h"
#include "content/HandbookScreen.h"
#include "content/Tables.h"
#include "content/models/ItemPicture.h"
#include "content/models/Models.h"
#include "content/sounds/Sounds.h"
#include "content/sprites/Sprites.h"
#include "rules/LevelTables.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextAsset.h"
#include "engine/core/World.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/AudioClip.h"
#include "engine/media/SpriteAtlas.h"
#include "engine/physics/BoxCollider.h"
#include "presentation/ResourceManager.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using engine::World;

// The completion shot's rig clips: their length (s), the outer node's turn about the suitcase and
// its swing over it, and the inner node's roll at the middle (degrees).
constexpr float kRigClipTime = 1.5f;
constexpr float kRigTurn = -12.0f;
constexpr float kRigCrane = 6.0f;
constexpr float kRigRoll = 1.5f;
// Where the new-type tag sits above the item it is hung on (world units).
constexpr Vector3 kTagOffset{0.3f, 0.42f, 0.3f};

std::string LastPart(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

// One object that shows `mesh`; items, boxes and tags stay single objects, as the pools and the
// tiles expect (a recycled object loses its children).
std::shared_ptr<engine::Template> ModelObject(std::string name, std::shared_ptr<engine::Mesh> mesh,
                                                Vector3 position = {0.0f, 0.0f, 0.0f}) {
  return std::make_shared<engine::Template>([name = std::move(name), mesh = std::move(mesh), position](World& world) {
    GameObject* object = world.CreateObject(name);
    object->transform().SetLocalPosition(position);
    models::AttachModel(*object, mesh, models::ModelMaterial());
    return object;
  });
}

// A piece of a stack (an item, or a suitcase half up to its rim): its model, and a collider on the
// default layer that fills the height it adds to a stack, so that a press on a stack finds the
// object the player sees and through it the tile that carries it. The tiles' own ray queries look
// at the tile layer only and never meet it.
std::shared_ptr<engine::Template> StackPiece(std::string name, std::shared_ptr<engine::Mesh> mesh, float height) {
  return std::make_shared<engine::Template>([name = std::move(name), mesh = std::move(mesh), height](World& world) {
    GameObject* piece = world.CreateObject(name);
    models::AttachModel(*piece, mesh, models::ModelMaterial());
    piece->AddComponent<engine::BoxCollider>(Vector3(0.0f, height / 2.0f, 0.0f), Vector3(1.0f, height, 1.0f));
    return piece;
  });
}

// The tile: the board's tile component and its floor cell on a collider covering the cell on the
// tile layer (what a press on an empty cell meets), with the stack root as its first child.
std::shared_ptr<engine::Template> TileTemplate() {
  return std::make_shared<engine::Template>([cell = models::TileMesh()](World& world) {
    GameObject* tile = world.CreateObject("TouchArea");
    tile->SetLayer(TouchArea::LAYER);
    tile->AddComponent<engine::BoxCollider>(Vector3(0.0f), Vector3(1.0f, 0.2f, 1.0f));
    models::AttachModel(*tile, cell, models::ModelMaterial());
    world.CreateObject("StackRoot", &tile->transform());
    tile->AddComponent<TouchArea>();
    return tile;
  });
}

// The stack effect: blue and white sparks springing from the top of a grown stack.
std::shared_ptr<engine::Template> StackEffectTemplate() {
  return std::make_shared<engine::Template>([](World& world) {
    return &effects::Make(world, LastPart(ResourceManager::StackEffect_Path), effects::Stack())->gameObject();
  });
}

// The completion shot's rig, whose camera has just glided in toward the suitcase: the outer node,
// on the suitcase, swings it a little round and over the suitcase, and the inner node, carrying the
// camera, rolls it gently and back. Clips of 1.5 s, the time the camera stays in the rig, easing in
// and out. They turn the nodes only: a scale would stay with the camera after the rig is gone.
std::shared_ptr<engine::AnimatorController> CameraRigController(const char* name, const char* clipName, bool outer) {
  using engine::ClipProperty;
  using engine::Curve;
  const auto eased = [](float to) { return Curve({{0.0f, 0.0f, 0.0f, 0.0f}, {kRigClipTime, to, 0.0f, 0.0f}}); };
  std::vector<engine::ClipChannel> channels;
  if (outer) {
    channels = {{"", ClipProperty::RotationY, eased(kRigTurn)}, {"", ClipProperty::RotationX, eased(kRigCrane)}};
  } else {
    channels = {{"", ClipProperty::RotationZ,
                 Curve({{0.0f, 0.0f, 0.0f, 0.0f}, {kRigClipTime / 2.0f, kRigRoll, 0.0f, 0.0f}, {kRigClipTime, 0.0f, 0.0f, 0.0f}})}};
  }
  std::vector<engine::AnimationClip> clips;
  clips.emplace_back(clipName, std::move(channels));
  return std::make_shared<engine::AnimatorController>(name, std::move(clips));
}

}  // namespace

std::vector<ContentPart> ContentParts() {
  using RM = ResourceManager;
  // The item models, made by the first part, are painted into the handbook's pictures by a later one.
  auto items = std::make_shared<std::vector<std::shared_ptr<engine::Mesh>>>();
  return {
      [items](engine::Resources& resources) {
        resources.Register(std::string(RM::TouchArea_Path), TileTemplate());
        resources.Register(std::string(RM::Shelf_Path), StackPiece(LastPart(RM::Shelf_Path), models::SuitcaseHalfMesh(),
                                                                   TouchArea::SUITCASE_THICKNESS));
        *items = models::ItemMeshes();
        for (std::size_t type = 0; type < RM::Cubes_Path.size(); ++type) {
          const std::string_view path = RM::Cubes_Path[type];
          resources.Register(std::string(path), StackPiece(LastPart(path), items->at(type), TouchArea::AREA_THICKNESS));
        }
        resources.Register(std::string(RM::Tag_Path),
                           ModelObject(LastPart(RM::Tag_Path), models::TagMesh(), kTagOffset));
        resources.Register(std::string(RM::StackEffect_Path), StackEffectTemplate());
        resources.Register(std::string(RM::CameraParentController_Path),
                           CameraRigController("CameraParent", "camfu Animation", true));
        resources.Register(std::string(RM::CameraParent2Controller_Path),
                           CameraRigController("CameraParent2", "cam Animation", false));
        resources.Register(std::string(kLevelTablePath),
                           std::make_shared<engine::TextAsset>(std::string(LevelTableText())));
        resources.Register(std::string(kTypeOrderTablePath),
                           std::make_shared<engine::TextAsset>(std::string(TypeOrderTableText())));
      },
      [](engine::Resources& resources) { resources.Register(std::string(RM::UIAtlas_Path), BuildInterfaceAtlas()); },
      [items](engine::Resources& resources) {
        const int typeCount = static_cast<int>(RM::Cubes_Path.size());
        resources.Register(std::string(RM::BookAtlas_Path),
                           BuildHandbookAtlas(models::ItemPicturePainter(*items), LargeCardTypes(typeCount)));
      },
      [](engine::Resources& resources) {
        for (const auto& clip : BuildSounds()) resources.Register(clip->name(), clip);
      },
  };
}

void RegisterContent(engine::Resources& resources) {
  for (const ContentPart& part : ContentParts()) part(resources);
}

std::optional<std::string> FindTableProblem() {
  try {
    ReadLevelTable(LevelTableText());
  } catch (const TableError& error) {
    return std::string("levels.txt: ") + error.what();
  }
  try {
    ReadTypeOrderTable(TypeOrderTableText(), kItemTypeCount);
  } catch (const TableError& error) {
    return std::string("type_order.txt: ") + error.what();
  }
  return std::nullopt;
}
