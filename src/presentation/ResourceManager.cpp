// Loading the resource catalogue.
#include "presentation/ResourceManager.h"

// Fills the running engine's catalogue, from which ObjectManager's make callbacks take their
// templates. Load has to run before ObjectManager::Init, which sizes its item pools from `cubes`.
// Fields are replaced one after another, each assignment giving up the catalogue's share of the
// earlier asset.
ResourceManager& ResourceManager::Instance() { return engine::Engine::Current().Service<ResourceManager>(); }

void ResourceManager::Load() {
  const engine::Resources& resources = engine::Engine::Current().resources();
  // The two helpers fix the asset type for the kinds loaded repeatedly; atlases and controllers
  // name theirs at the call.
  const auto loadTemplate = [&](std::string_view path) { return resources.Load<engine::Template>(path); };
  const auto loadClip = [&](std::string_view path) { return resources.Load<engine::AudioClip>(path); };

  touchArea = loadTemplate(TouchArea_Path);
  shelf = loadTemplate(Shelf_Path);
  // Sized in full before loading, so that a path that does not resolve leaves a null entry in its
  // place and later templates keep their item type as index.
  cubes = std::vector<TemplateRef>(Cubes_Path.size());
  for (std::size_t type = 0; type < Cubes_Path.size(); ++type) cubes[type] = loadTemplate(Cubes_Path[type]);
  tag = loadTemplate(Tag_Path);
  stackEffect = loadTemplate(StackEffect_Path);
  uiAtlas = resources.Load<engine::SpriteAtlas>(UIAtlas_Path);
  bookAtlas = resources.Load<engine::SpriteAtlas>(BookAtlas_Path);
  cameraParentController = resources.Load<engine::AnimatorController>(CameraParentController_Path);
  cameraParent2Controller = resources.Load<engine::AnimatorController>(CameraParent2Controller_Path);
  sound_flip = loadClip(SoundFlip_Path);
  sound_shake = loadClip(SoundShake_Path);
  sound_brake = loadClip(SoundBrake_Path);
  sound_drop = loadClip(SoundDrop_Path);
  sound_close = loadClip(SoundClose_Path);
  sound_depart = loadClip(SoundDepart_Path);
  sound_completed = loadClip(SoundCompleted_Path);
  sound_gem = loadClip(SoundGem_Path);
  sound_gift = loadClip(SoundGift_Path);
  sound_gift02 = loadClip(SoundGift02_Path);
  sound_button = loadClip(SoundButton_Path);
  sound_window01 = loadClip(SoundWindow01_Path);
  sound_window02 = loadClip(SoundWindow02_Path);
  sound_next = loadClip(SoundNext_Path);
}
