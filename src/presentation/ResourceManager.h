// The resource catalogue: the resource path of every template, sprite atlas, animation controller
// and sound the game uses, and the assets loaded from them at each start of the game scene. The
// item type used everywhere is the index into `cubes`, which has one template for each of the
// kItemTypeCount types.
// The catalogue shares ownership of what it loaded until the next Load. There is one per engine,
// made on first use and ended with it.
#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "rules/LevelTables.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/AudioClip.h"
#include "engine/media/SpriteAtlas.h"

class ResourceManager final : public engine::EngineService {
 public:
  using TemplateRef = std::shared_ptr<const engine::Template>;
  using AtlasRef = std::shared_ptr<const engine::SpriteAtlas>;
  using ControllerRef = std::shared_ptr<const engine::AnimatorController>;
  using ClipRef = std::shared_ptr<const engine::AudioClip>;

  static constexpr std::string_view TouchArea_Path = "Prefabs/TouchArea";
  static constexpr std::string_view Shelf_Path = "Prefabs/JiaZi02";
  static constexpr std::string_view Tag_Path = "Prefabs/new2";
  static constexpr std::string_view StackEffect_Path = "Prefabs/TeXiao01_Blue_L";
  static constexpr std::string_view UIAtlas_Path = "Atlas/ui_atlas";
  static constexpr std::string_view BookAtlas_Path = "Atlas/book_atlas";
  static constexpr std::string_view CameraParentController_Path = "Controller/CameraParent";
  static constexpr std::string_view CameraParent2Controller_Path = "Controller/CameraParent2";
  static constexpr std::string_view SoundFlip_Path = "Audios/flip";
  static constexpr std::string_view SoundShake_Path = "Audios/shake";
  static constexpr std::string_view SoundBrake_Path = "Audios/brake";
  static constexpr std::string_view SoundDrop_Path = "Audios/drop";
  static constexpr std::string_view SoundClose_Path = "Audios/close";
  static constexpr std::string_view SoundDepart_Path = "Audios/depart";
  static constexpr std::string_view SoundCompleted_Path = "Audios/completed";
  static constexpr std::string_view SoundGem_Path = "Audios/gem";
  static constexpr std::string_view SoundGift_Path = "Audios/gift";
  static constexpr std::string_view SoundGift02_Path = "Audios/gift02";
  static constexpr std::string_view SoundButton_Path = "Audios/button";
  static constexpr std::string_view SoundWindow01_Path = "Audios/window01";
  static constexpr std::string_view SoundWindow02_Path = "Audios/window02";
  static constexpr std::string_view SoundNext_Path = "Audios/next";

  // The item templates; entry i is item type i.
  static constexpr std::array<std::string_view, kItemTypeCount> Cubes_Path = {
      "Prefabs/Cubes/Chuang03",       "Prefabs/Cubes/Chuang04",     "Prefabs/Cubes/YingErChuang01",
      "Prefabs/Cubes/ShaFa01",        "Prefabs/Cubes/ZuoZi01",      "Prefabs/Cubes/ZhuoZi02",
      "Prefabs/Cubes/ChaJi01",        "Prefabs/Cubes/ShuZuo01",     "Prefabs/Cubes/ShuJia02",
      "Prefabs/Cubes/GuiZi01",        "Prefabs/Cubes/GuiZi03",      "Prefabs/Cubes/GuiZi04",
      "Prefabs/Cubes/GuiZi02",        "Prefabs/Cubes/YuGang02",     "Prefabs/Cubes/XiYiJi01",
      "Prefabs/Cubes/DianShi01",      "Prefabs/Cubes/BiangXiang01", "Prefabs/Cubes/WeiBoLu01",
      "Prefabs/Cubes/KongTiao01",     "Prefabs/Cubes/YinXiang01",   "Prefabs/Cubes/FuYinJi01",
      "Prefabs/Cubes/MeiQiZao01",     "Prefabs/Cubes/KaFeiJi01",    "Prefabs/Cubes/Zhong02",
      "Prefabs/Cubes/KuaiDi01",       "Prefabs/Cubes/ShouNaXiang02", "Prefabs/Cubes/YuGang01",
      "Prefabs/Cubes/JingZi01",       "Prefabs/Cubes/YongCi01",     "Prefabs/Cubes/YiLan01",
      "Prefabs/Cubes/XiangKuang01",   "Prefabs/Cubes/TangYi01",     "Prefabs/Cubes/KaoJia01",
      "Prefabs/Cubes/GeCaoJi01",      "Prefabs/Cubes/TiZi01",       "Prefabs/Cubes/YingErChe01",
      "Prefabs/Cubes/HuaBan01",       "Prefabs/Cubes/GangQin01",    "Prefabs/Cubes/DaTiQin01",
      "Prefabs/Cubes/DongGanDanChe01", "Prefabs/Cubes/BaoXIanGui01",
  };

  // The running engine's.
  static ResourceManager& Instance();

  // Loads every asset from the running engine's resources, replacing what was loaded before. A path
  // that does not resolve leaves its field empty.
  void Load();

  TemplateRef touchArea;
  TemplateRef shelf;
  std::vector<TemplateRef> cubes;
  TemplateRef tag;
  TemplateRef stackEffect;
  AtlasRef uiAtlas;
  AtlasRef bookAtlas;
  ControllerRef cameraParentController;
  ControllerRef cameraParent2Controller;
  ClipRef sound_flip;
  ClipRef sound_shake;
  ClipRef sound_brake;
  ClipRef sound_drop;
  ClipRef sound_close;
  ClipRef sound_depart;
  ClipRef sound_completed;
  ClipRef sound_gem;
  ClipRef sound_gift;
  ClipRef sound_gift02;
  ClipRef sound_button;
  ClipRef sound_window01;
  ClipRef sound_window02;
  ClipRef sound_next;
};
