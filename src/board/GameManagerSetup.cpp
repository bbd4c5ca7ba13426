// Building a level: the scene start, the device grade, the room colour, the tiles and their
// items, the type draw, the framing and the slide-in of a new level (a cut, with reduced motion).
#include <algorithm>
#include <stdexcept>

#include "board/Framing.h"
#include "board/GameManager.h"
#include "board/LevelEvents.h"
#include "data/GameData.h"
#include "rules/ProgressSchedule.h"
#include "host/Platform.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/media/Camera.h"
#include "engine/media/MediaTweens.h"
#include "engine/tween/Tweens.h"
#include "presentation/AnimationValue.h"
#include "presentation/DeviceGrade.h"
#include "presentation/ObjectManager.h"
#include "presentation/ReducedMotion.h"
#include "presentation/ResourceManager.h"
#include "screens/UIManager.h"

namespace {

// Hangs `object` under the stack root at its origin, unrotated, at unit scale.
void HangUnder(engine::GameObject& object, engine::Transform* stackRoot) {
  // The explicit pose afterwards clears whatever position, rotation or scale a pooled object kept
  // from its last use.
  object.transform().SetParent(stackRoot, false);
  object.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
  object.transform().SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
  object.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

// An object from `pool`, or (when the pool is at its cap) one made from the template outside the
// pool, so that no tile is ever without its object.
engine::Ref<engine::GameObject> TakeFrom(ObjectManager::ObjectPool& pool, const ResourceManager::TemplateRef& asset,
                                             const char* what) {
  // The reference handed back can still be empty, so callers test it before using the object.
  if (std::optional<engine::Ref<engine::GameObject>> pooled = pool.Get()) return *pooled;
  engine::Log::Warning(std::string("level setup: the ") + what +
                         " pool is at its cap; making one outside the pool (the level exceeds the pool limits)");
  return engine::Instantiate(asset);
}

}  // namespace

// ResetGuide and TransitionStepB schedule this call by the same string, so the names must stay
// equal.
GameManager::GameManager() { RegisterCall("JudgeGuide", [this] { JudgeGuide(); }); }

void GameManager::OnWake() {
  ResourceManager::Instance().Load();
  ObjectManager::Instance().Init();
  GameData& data = GameData::Instance();
  data.Init();
  try {
    if (wiring.text_level) data.InitLevel(wiring.text_level->text());
    if (wiring.text_order) data.InitOrder(wiring.text_order->text());
  } catch (const std::exception& error) {
    // The program checks its tables before the scene loads; this keeps a bad table from ending
    // the game should one slip through.
    engine::Log::Error(std::string("board: ") + error.what());
  }
  FinishWonLevel();
  pacing_.game_time = 0.0f;
  pacing_.game_interrupt = 0;
  GradeDevice();
  pacing_.interstitialIsReady = Platform::hasInterstitialAdsReady();
}

// A grade of 2 lowers the shadows to Medium, anything below turns them off, and a higher grade
// keeps the scene's setting. Only handheld devices are changed, but the grade is taken on every
// device.
void GameManager::GradeDevice() {
  const int grade = DeviceGrade::Take();
  engine::DirectionalLight* light = wiring.dLight.Get();
  if (light == nullptr || engine::Engine::Current().device().kind != engine::DeviceKind::Handheld) return;
  if (grade == 2) light->SetShadows(engine::LightShadows::Medium);
  if (grade < 2) light->SetShadows(engine::LightShadows::Off);
}

int GameManager::RoomColorIndex(int levelIndex) const {
  if (wiring.groundColors.empty()) return -1;
  return wiring.ColorOrder[static_cast<std::size_t>((levelIndex / kLevelsPerRoomColor) %
                                                    static_cast<int>(wiring.groundColors.size()))];
}

void GameManager::OnStart() {
  // The complete screen and a skipped level move on through the screen manager, which asks the
  // board's flow for the next level.
  if (UIManager* screens = UIManager::Instance()) {
    screens->boardNextLevel = [board = engine::Ref<GameManager>(this)] {
      if (GameManager* live = board.Get()) live->NextLevel();
    };
  }
  level_.level_num = GameData::Instance().getLevelNum();
  level_.touchAreaList.clear();
  level_.suitcaseAreaList.clear();
  const int color = RoomColorIndex(level_.level_num);
  if (color >= 0) {
    if (wiring.groundMaterial) wiring.groundMaterial->SetColor(wiring.groundColors[static_cast<std::size_t>(color)]);
    if (engine::Camera* camera = engine::Camera::Main()) {
      camera->SetBackgroundColor(wiring.cameraColors.at(static_cast<std::size_t>(color)));
    }
  }
  initLevel(true);
  Platform::ShowAdsBanner();
}

void GameManager::initLevel(bool firstIn) {
  isFirstIn = firstIn;
  GameData& data = GameData::Instance();
  const int n = level_.level_num;
  level_.indexsArray = data.getLevelInfo(n);

  EnterLevel(n);
  hints_.noticedLost.clear();

  level_.position_x_max = level_.position_x_min = level_.position_z_max = level_.position_z_min = 100.0f;
  level_.touchAreaList.clear();
  level_.typeChosenList.clear();
  level_.typeFirstChoiceList.clear();
  level_.typeRestList.clear();
  level_.suitcaseAreaList.clear();

  // A new board: what the level left was still doing (a retry's put-backs, the tutorial taking a
  // move back) ends with it.
  ++level_.serial;
  level_.board = Board::FromLevel(level_.indexsArray, IsTutorialLevel(n));
  level_.history.clear();
  level_.isRestoring = false;
  motion_.putBackList.clear();
  motion_.isGuidePutBack = false;
  LayOutTiles(isFirstIn ? 0.0f : AnimationValue::Instance()->camera_next_level_distance);
  LinkTiles();
  for (const int type : level_.typeChosenList) data.setTypeNew(type);
  FrameAndTransition();
}

void GameManager::EnterLevel(int n) {
  GameData& data = GameData::Instance();
  // Saved together: a kill between the unlock and the first-entry mark would unlock a second type
  // at the next start.
  const engine::KeyValueStore::WriteGroup writes(data.store());
  // Read once up front, because setFirstEnterLevel at the end of this method changes the answer.
  const bool firstEntry = data.isFirstEnterLevel(n);
  if (firstEntry) {
    // Seen also passes the unlocked type to setTypeNew straight away, while Tagged leaves that to
    // initLevel, after the tiles have had their chance to show the tag.
    switch (ProgressUnlockAt(n)) {
      case ProgressUnlock::Seen: data.setTypeNew(data.TypeUnlock(true)); break;
      case ProgressUnlock::Tagged: data.TypeUnlock(true); break;
      case ProgressUnlock::None: break;
    }
  }
  if (data.getUnlockedTypesList().empty()) {
    // Saved progress past the first levels without any unlocked type (a damaged or hand-edited
    // save) would leave the type draw nothing to place; unlocking the first type heals it.
    engine::Log::Warning("level setup: no item type was unlocked at level index " + std::to_string(n) +
                           "; unlocking the first of the unlock order");
    data.setTypeNew(data.TypeUnlock(true));
  }
  if (OffersRating(n)) {
    if (UIManager* screens = UIManager::Instance()) screens->PreRate();
  }
  if (n < kLevelsWithPlayEvents) {
    // A first entry logs both events, a repeat only the play event.
    if (firstEntry) LogLevelEvent("level_firstplay_", n);
    LogLevelEvent("level_play_", n);
  }
  // Stays last: OffersRating asks isFirstEnterLevel too and would refuse every level if the mark
  // were already set.
  data.setFirstEnterLevel(n);
}

bool GameManager::OffersRating(int n) const {
  const GameData& data = GameData::Instance();
  return IsRatingLevel(n) && !data.getHasRate() && data.isFirstEnterLevel(n);
}

void GameManager::LayOutTiles(float offset) {
  GameData& data = GameData::Instance();
  ResourceManager& resources = ResourceManager::Instance();
  ObjectManager& pools = ObjectManager::Instance();
  for (int row = 0; row < kLevelRows; ++row) {
    for (int column = 0; column < kLevelColumns; ++column) {
      const int code = level_.indexsArray[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
      if (code < 0) continue;
      engine::GameObject* tileObject = engine::Instantiate(resources.touchArea);
      if (tileObject == nullptr) throw std::logic_error("level setup: the tile template is missing");
      // Under the board's root, where the board's input hears a press on any of its stacks.
      tileObject->transform().SetParent(&transform(), false);
      const engine::Vector3 position{offset - 1.5f + static_cast<float>(column), 0.0f, 2.5f - static_cast<float>(row)};
      tileObject->transform().SetPosition(position);
      tileObject->SetName("TouchArea_" + std::to_string(level_.touchAreaList.size()));
      TouchArea* tile = tileObject->GetComponent<TouchArea>();
      if (tile == nullptr) throw std::logic_error("level setup: the tile template has no tile component");
      level_.touchAreaList.emplace_back(tile);

      const auto widen = [](float& extent, float value, bool larger) {
        if (extent == 100.0f || (larger ? value > extent : value < extent)) extent = value;
      };
      widen(level_.position_x_max, position.x, true);
      widen(level_.position_x_min, position.x, false);
      widen(level_.position_z_max, position.z, true);
      widen(level_.position_z_min, position.z, false);

      engine::Transform* stackRoot = tileObject->transform().childCount() > 0 ? tileObject->transform().GetChild(0) : nullptr;
      if (code == 0) {
        tile->Init(row, column, true, *this);
        level_.suitcaseAreaList.emplace_back(tile);
        tile->SetType(-1);
        tile->cube = TakeFrom(pools.boxPool, resources.shelf, "box");
        if (engine::GameObject* box = tile->cube.Get()) {
          box->SetName("box");
          HangUnder(*box, stackRoot);
        }
      } else if (code == 1) {
        tile->Init(row, column, false, *this);
        const int type = getTypeNum();
        level_.typeChosenList.push_back(type);
        tile->SetType(type);
        tile->cube = TakeFrom(pools.cubePools.at(static_cast<std::size_t>(type)),
                              resources.cubes.at(static_cast<std::size_t>(type)), "item");
        engine::GameObject* item = tile->cube.Get();
        if (item != nullptr) HangUnder(*item, stackRoot);
        if (item != nullptr && data.getTypeNew(type) && level_.level_num >= kFirstTaggedLevel) {
          if (engine::GameObject* tag = engine::Instantiate(resources.tag)) {
            const engine::Vector3 made = tag->transform().position();
            tag->transform().SetParent(&item->transform(), false);
            tag->transform().SetLocalPosition(made);
          }
        }
      }
    }
  }
}

void GameManager::LinkTiles() {
  for (const engine::Ref<TouchArea>& tile : level_.touchAreaList) {
    for (const Direction direction : kDirections) {
      const int neighbour = BoardState::Neighbour(tile->Cell(), direction);
      tile->Link(direction) = neighbour >= 0 ? TileAt(neighbour) : nullptr;
    }
  }
}

void GameManager::fillTypeList() {
  GameData& data = GameData::Instance();
  level_.typeFirstChoiceList.clear();
  const int last = data.getLastUnlockedType();
  const int secondLast = data.getSecondFreshUnlockedType();
  if (last > 0) level_.typeFirstChoiceList.push_back(last);
  if (secondLast > 0) level_.typeFirstChoiceList.push_back(secondLast);
  std::vector<int> preferred;
  const std::vector<int>& firstChoices = data.getFirstChoiceList();
  for (const int type : data.getUnlockedTypesList()) {
    if (type == last || type == secondLast) continue;
    if (std::find(firstChoices.begin(), firstChoices.end(), type) != firstChoices.end()) preferred.push_back(type);
  }
  if (!preferred.empty()) {
    level_.typeFirstChoiceList.push_back(
        preferred[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(preferred.size())))]);
  }
  level_.typeRestList.clear();
  for (const int type : data.getUnlockedTypesList()) {
    if (std::find(level_.typeFirstChoiceList.begin(), level_.typeFirstChoiceList.end(), type) ==
        level_.typeFirstChoiceList.end()) {
      level_.typeRestList.push_back(type);
    }
  }
}

int GameManager::getTypeNum() {
  const auto takeRandom = [](std::vector<int>& list) {
    const auto at = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())));
    const int type = list[at];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
    return type;
  };
  for (;;) {
    if (!level_.typeFirstChoiceList.empty()) return takeRandom(level_.typeFirstChoiceList);
    if (!level_.typeRestList.empty()) return takeRandom(level_.typeRestList);
    if (!level_.typeChosenList.empty()) {
      const int type = level_.typeChosenList.front();
      level_.typeChosenList.erase(level_.typeChosenList.begin());
      return type;
    }
    if (GameData::Instance().getUnlockedTypesList().empty()) {
      throw std::logic_error("level setup: no item type is unlocked");
    }
    fillTypeList();
  }
}

void GameManager::FrameAndTransition() {
  const engine::DeviceInfo& device = engine::Engine::Current().device();
  const BoardFraming framing =
      FrameBoard(level_.position_x_max, level_.position_x_min, level_.position_z_max, level_.position_z_min,
                 static_cast<float>(device.screenWidth), static_cast<float>(device.screenHeight));
  level_.view_width = framing.view_width;
  level_.view_height = framing.view_height;
  framedScreen_ = {device.screenWidth, device.screenHeight};
  cameraTargetPosition = framing.position;
  cameraTargetRotation = framing.rotation;
  carWaitingPosition = framing.car_waiting_position;

  engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) {
    engine::Log::Error("level setup: the scene has no main camera to frame the board with");
    return;
  }
  const AnimationValue& tuning = *AnimationValue::Instance();
  const float halfDistance = tuning.camera_next_level_distance / 2.0f;
  // The first build, and every level with reduced motion, is a cut: the same steps in no time.
  const bool cut = isFirstIn || ReducedMotion::IsOn();
  const float t1 = cut ? 0.0f : tuning.camera_next_level_time1;
  const float t2 = cut ? 0.0f : tuning.camera_next_level_time2;
  engine::Transform& view = camera->transform();
  level_.isSlidingIn = !isFirstIn;
  engine::tween::NewSequence()
      .Append(engine::tween::Move(view, {halfDistance, 0.0f, 0.0f}, t1).SetRelative().SetEase(tuning.curve_camera_next_level1))
      .AppendCallback([this] { TransitionStepA(); })
      .Append(engine::tween::Move(view, {halfDistance, 0.0f, 0.0f}, t2).SetRelative().SetEase(tuning.curve_camera_next_level2))
      .AppendCallback([this] { TransitionStepB(); })
      .SetTarget(*this);
}

void GameManager::TransitionStepA() {
  engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) return;
  const float halfDistance = AnimationValue::Instance()->camera_next_level_distance / 2.0f;
  camera->transform().SetPosition(cameraTargetPosition - engine::Vector3(halfDistance, 0.0f, 0.0f));
  camera->transform().SetRotation(engine::QuaternionFromEuler(cameraTargetRotation));
  if (isFirstIn) return;
  const int color = RoomColorIndex(level_.level_num);
  if (color < 0) return;
  const engine::Color ground = wiring.groundColors[static_cast<std::size_t>(color)];
  const engine::Color background = wiring.cameraColors.at(static_cast<std::size_t>(color));
  if (ReducedMotion::IsOn()) {
    if (wiring.groundMaterial) wiring.groundMaterial->SetColor(ground);
    camera->SetBackgroundColor(background);
    return;
  }
  if (wiring.groundMaterial) engine::tween::MaterialColor(wiring.groundMaterial, *this, ground, 1.0f);
  engine::tween::BackgroundColor(*camera, background, 1.0f);
}

void GameManager::TransitionStepB() {
  level_.isSlidingIn = false;
  // The board was built `distance` to the right of the last one, and everything moves back by it.
  const float distance = isFirstIn ? 0.0f : AnimationValue::Instance()->camera_next_level_distance;
  const engine::Vector3 back{-distance, 0.0f, 0.0f};
  if (!isFirstIn) {
    if (engine::Animator* carAnimator = wiring.car.Get()) {
      carAnimator->Play("Take 000");
      carAnimator->transform().SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    }
    engine::World& world = engine::Engine::Current().world();
    for (const engine::Ref<TouchArea>& old : level_.oldTouchAreaList) {
      if (TouchArea* tile = old.Get()) {
        tile->Recycle();
        world.Destroy(&tile->gameObject());
      }
    }
    if (engine::Transform* container = wiring.car_container.Get()) {
      for (int child = 0; child < container->childCount(); ++child) world.Destroy(&container->GetChild(child)->gameObject());
    }
    for (const engine::Ref<TouchArea>& tile : level_.touchAreaList) {
      if (tile) tile->transform().SetPosition(tile->transform().position() + back);
    }
    if (engine::Camera* camera = engine::Camera::Main()) camera->transform().SetPosition(camera->transform().position() + back);
    // The tiles sway as they come to rest after the glide; after a cut they are at rest already.
    if (!ReducedMotion::IsOn()) {
      for (const engine::Ref<TouchArea>& tile : level_.touchAreaList) {
        if (tile) tile->Swing(Direction::Left);
      }
    }
  }
  // The car waits out of sight beside the board, whatever the screen's shape.
  if (engine::Animator* carAnimator = wiring.car.Get())
    carAnimator->transform().SetLocalPosition(carWaitingPosition + back);
  CallLater("JudgeGuide", 0.1f);
}

void GameManager::ReframeForScreen() {
  const engine::DeviceInfo& device = engine::Engine::Current().device();
  const std::pair<int, int> screen{device.screenWidth, device.screenHeight};
  // The glide to a new level and the completion's shot move the camera themselves; a level that
  // slid in is framed again at its end, the next level after a win is framed when it is built.
  if (screen == framedScreen_ || level_.isSlidingIn || level_.isGameComplete || level_.touchAreaList.empty()) return;
  engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) return;
  float xMax = -1e9f;
  float xMin = 1e9f;
  float zMax = -1e9f;
  float zMin = 1e9f;
  for (const engine::Ref<TouchArea>& tile : level_.touchAreaList) {
    const engine::Vector3 at = tile->transform().position();
    xMax = std::max(xMax, at.x);
    xMin = std::min(xMin, at.x);
    zMax = std::max(zMax, at.z);
    zMin = std::min(zMin, at.z);
  }
  const BoardFraming framing = FrameBoard(xMax, xMin, zMax, zMin, static_cast<float>(screen.first),
                                          static_cast<float>(screen.second));
  framedScreen_ = screen;
  level_.view_width = framing.view_width;
  level_.view_height = framing.view_height;
  camera->transform().SetPosition(framing.position);
  camera->transform().SetRotation(engine::QuaternionFromEuler(framing.rotation));
  if (engine::Animator* carAnimator = wiring.car.Get()) carAnimator->transform().SetLocalPosition(framing.car_waiting_position);
  // The hand points where the finger now presses its tile.
  RedrawGuide();
}
