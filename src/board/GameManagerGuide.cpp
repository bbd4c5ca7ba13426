// The tutorial hand of the first five levels: after every move (and after a level's slide-in or a
// retry) the hint is rebuilt over the move the rules' guide gives (GuidedMove: the first guided
// tile that still carries its stack, swiping toward its suitcase neighbour). The hint lies on the
// HUD, in its design units; the hint control shows the same drawing over the move it finds. With
// reduced motion the hand does not loop: it stands still at the end of its swipe, pressing, with
// every dot shown, and it is drawn again when reduced motion is turned on or off.

#include "board/BoardInput.h"
#include "board/GameManager.h"
#include "board/Reach.h"
#include "engine/core/Engine.h"
#include "engine/media/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "presentation/ReducedMotion.h"
#include "presentation/ResourceManager.h"
#include "screens/UIManager.h"

namespace {

using engine::Vector2;

constexpr int kDots = 5;
constexpr float kDotSpacing = 45.0f;     // along the swipe, design units
constexpr float kDotSize = 28.0f;
constexpr float kDotStartScale = 1.3f;   // before a dot pops up
constexpr float kDotDelay = 0.17f;       // between consecutive dots, seconds
constexpr float kDotPopTime = 0.2f;
constexpr Vector2 kHandSize{181.0f, 140.0f};
constexpr Vector2 kHandStart{79.5f, -59.6f};  // from the hint's origin
constexpr float kHandFadeTime = 0.2f;
constexpr float kHandPauseTime = 0.3f;
constexpr float kHandSwipeTime = 1.0f;
constexpr float kLift = 10.0f;  // of the hint's origin above the tile's screen point

constexpr engine::Color kShown{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kHidden{1.0f, 1.0f, 1.0f, 0.0f};

// An image of the interface atlas at `position` under `parent`, invisible and letting the pointer
// through to the tiles beneath.
engine::Image* HintImage(engine::Transform& parent, const char* name, const char* sprite, Vector2 size,
                           Vector2 position, float scale) {
  // The start colour is kHidden, so nothing shows until the sequence in Guide fades the hand in or
  // reveals a dot.
  engine::RectTransform* rect = engine::CreateInterfaceObject(parent.gameObject().world(), name, &parent);
  rect->transform().SetLocalScale(engine::Vector3(scale));
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  auto* image = rect->gameObject().AddComponent<engine::Image>();
  image->SetSprite(ResourceManager::Instance().uiAtlas, sprite);
  image->SetColor(kHidden);
  image->SetTakesPointerInput(false);
  return image;
}

// Emptying each handle in place keeps the vector's size, so the slots can still be indexed
// afterwards.
void KillAll(std::vector<engine::Sequence>& sequences) {
  for (engine::Sequence& sequence : sequences) {
    sequence.Kill();
    sequence = {};
  }
}

}  // namespace

void GameManager::ResetGuide() { CallLater("JudgeGuide", 0.1f); }

void GameManager::HideGuide() {
  tutorial_.guideSeq.Kill();
  tutorial_.guideSeq = {};
  KillAll(tutorial_.guidePointColorSeqs);
  KillAll(tutorial_.guidePointScaleSeqs);
  if (engine::GameObject* hint = tutorial_.guideGroup.Get()) engine::Engine::Current().world().DestroyImmediate(hint);
  tutorial_.guideArea.Reset();
  tutorial_.fromHintControl = false;
}

void GameManager::RedrawGuideForMotion() {
  if (tutorial_.guideStill != ReducedMotion::IsOn()) RedrawGuide();
}

void GameManager::RedrawGuide() {
  TouchArea* tile = tutorial_.guideArea.Get();
  if (!tutorial_.guideGroup || tile == nullptr) return;
  const bool fromHintControl = tutorial_.fromHintControl;
  const Direction direction = tutorial_.guideDirection;
  HideGuide();
  Guide(*tile, direction);
  tutorial_.fromHintControl = fromHintControl;
}

void GameManager::JudgeGuide() {
  HideGuide();
  if (level_.isGameComplete) return;

  const std::optional<BoardMove> guided = GuidedMove(level_.board.State(), level_.level_num);
  if (!guided) return;
  if (TouchArea* tile = TileAt(guided->cell)) Guide(*tile, guided->direction);
}

void GameManager::Guide(TouchArea& touchArea, Direction direction) {
  GameRoot* hud = Hud();
  const engine::Camera* camera = engine::Camera::Main();
  if (hud == nullptr || camera == nullptr) return;

  engine::World& world = engine::Engine::Current().world();
  engine::GameObject* hint = world.CreateObject("guideGroup", &hud->transform());
  tutorial_.guideGroup = hint;
  tutorial_.guideArea = &touchArea;
  tutorial_.guideDirection = direction;
  const engine::DeviceInfo& device = engine::Engine::Current().device();
  const float width = static_cast<float>(device.screenWidth);
  const float height = static_cast<float>(device.screenHeight);
  const float scale = engine::Canvas::ScaleFor(device.screenWidth, device.screenHeight);
  // Where a finger swiping that way moves the stack; the tile's middle when no press would.
  const std::optional<TouchRegion> region = TouchRegionOf(*this, touchArea, direction);
  const Vector2 touched =
      region ? region->centre : Vector2(camera->WorldToScreenPoint(touchArea.transform().position()));
  hint->transform().SetLocalPosition(
      {(touched.x - width / 2.0f) / scale, (touched.y - height / 2.0f) / scale + kLift, 0.0f});
  hint->transform().SetLocalScale(engine::Vector3(1.0f));

  const Vector2 swipe = BoardInput::ScreenToward(direction);
  std::vector<engine::Image*> pointsImage;
  for (int i = 0; i < kDots; ++i) {
    pointsImage.push_back(HintImage(hint->transform(), "point", "game_round", {kDotSize, kDotSize},
                                    swipe * (kDotSpacing * static_cast<float>(i)), kDotStartScale));
  }
  tutorial_.guidePointColorSeqs.assign(kDots, {});
  tutorial_.guidePointScaleSeqs.assign(kDots, {});
  engine::Image* fingerImage = HintImage(hint->transform(), "finger", "game_hand", kHandSize, kHandStart, 1.0f);

  const Vector2 swipeEnd = kHandStart + swipe * (kDotSpacing * static_cast<float>(kDots - 1));
  tutorial_.guideStill = ReducedMotion::IsOn();
  if (tutorial_.guideStill) {
    for (engine::Image* dot : pointsImage) {
      dot->SetColor(kShown);
      dot->transform().SetLocalScale(engine::Vector3(1.0f));
    }
    fingerImage->SetSprite(ResourceManager::Instance().uiAtlas, "game_hand02");
    fingerImage->SetColor(kShown);
    fingerImage->rectTransform()->SetAnchoredPosition(swipeEnd);
    return;
  }

  namespace tween = engine::tween;
  const auto press = [this, pointsImage, fingerImage] {
    for (std::size_t i = 0; i < pointsImage.size(); ++i) {
      engine::Image* dot = pointsImage[i];
      const float delay = kDotDelay * static_cast<float>(i);
      tutorial_.guidePointColorSeqs[i] =
          tween::NewSequence().AppendInterval(delay).AppendCallback([dot] { dot->SetColor(kShown); }).SetTarget(*dot);
      tutorial_.guidePointScaleSeqs[i] = tween::NewSequence()
                                            .AppendInterval(delay)
                                            .Append(tween::Scale(dot->transform(), engine::Vector3(1.0f), kDotPopTime))
                                            .SetTarget(*dot);
    }
    fingerImage->SetSprite(ResourceManager::Instance().uiAtlas, "game_hand02");
  };
  const auto vanish = [pointsImage, fingerImage] {
    for (engine::Image* dot : pointsImage) {
      dot->SetColor(kHidden);
      dot->transform().SetLocalScale(engine::Vector3(kDotStartScale));
    }
    fingerImage->SetSprite(ResourceManager::Instance().uiAtlas, "game_hand");
    fingerImage->SetColor(kHidden);
  };
  tutorial_.guideSeq = tween::NewSequence()
                          .Append(tween::GraphicColor(*fingerImage, kShown, kHandFadeTime))
                          .AppendInterval(kHandPauseTime)
                          .AppendCallback(press)
                          .Append(tween::AnchorPos(*fingerImage->rectTransform(), swipeEnd, kHandSwipeTime))
                          .AppendCallback(vanish)
                          .SetLoops(-1)
                          .SetTarget(*hint);
}
