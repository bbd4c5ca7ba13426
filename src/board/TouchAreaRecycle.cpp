// Giving a tile's own object back to its pool when the level is cleared away.
#include "board/TouchArea.h"
#include "engine/core/Engine.h"
#include "presentation/ObjectManager.h"

void TouchArea::Recycle() {
  // The packed suitcase's strap goes with the level; its corners go with the lid's children.
  if (DrawMesh* band = strap.Get()) engine::Engine::Current().world().Destroy(&band->gameObject());
  engine::GameObject* own = cube.Get();
  if (own == nullptr) return;
  // Children (the new-type tag) go at once, so the object is bare when the pool hands it out again.
  std::vector<engine::GameObject*> children;
  for (int child = 0; child < own->transform().childCount(); ++child) {
    children.push_back(&own->transform().GetChild(child)->gameObject());
  }
  for (engine::GameObject* child : children) engine::Engine::Current().world().DestroyImmediate(child);
  own->transform().SetParent(nullptr);
  own->transform().SetLocalPosition({-10.0f, -10.0f, -10.0f});
  ObjectManager& pools = ObjectManager::Instance();
  if (type < 0) {
    pools.boxPool.Recycle(cube);
  } else if (static_cast<std::size_t>(type) < pools.cubePools.size()) {
    pools.cubePools[static_cast<std::size_t>(type)].Recycle(cube);
  }
}
