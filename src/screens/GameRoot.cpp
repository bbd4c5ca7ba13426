// The HUD's operations: laying it out per level, the tap hint and its finger loop (a still finger,
// with reduced motion), the skip-level video, the attention loops of the undo and reset controls,
// the hint control's shake, the lost-board notice, and the clunk.
#include "screens/GameRoot.h"

#include <string>

#include "data/GameData.h"
#include "rules/ProgressSchedule.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/UiTweens.h"
#include "presentation/Announcer.h"
#include "presentation/AnimationValue.h"
#include "presentation/ReducedMotion.h"
#include "presentation/ResourceManager.h"
#include "screens/Widgets.h"

namespace {

using screens::WhiteAlpha;
namespace tween = engine::tween;

// Zero-based, as StageCaption adds 1 for display: index 0 reads as stage 1.
int LevelIndex() { return GameData::Instance().getLevelNum(); }

void ShowSprite(engine::Image& image, const char* name) {
  image.SetSprite(ResourceManager::Instance().uiAtlas, name);
}

// Resetting the handle after the kill leaves it inactive, which the IsActive checks here rely on.
// Calling this before a new sequence is built keeps two of them from driving the same property.
void KillIfRunning(engine::Sequence& sequence) {
  if (sequence.IsActive()) sequence.Kill();
  sequence = {};
}

// Starts the endless pulse of `control` and the blink of its highlight `glow`.
void StartAttention(engine::Button& control, engine::Image* glow, engine::Sequence& pulse,
                    engine::Sequence& blink) {
  // Just the blink is killed here. The pulse is overwritten as it stands, so callers must come in
  // with it inactive; UpdateUndoButton and UpdateResetButton check that first.
  KillIfRunning(blink);
  engine::Transform& scaled = control.transform();
  // One cycle lasts 0.3 + 0.3 + 0.5 = 1.1 s. The blink below uses the same three lengths, so the
  // highlight is brightest when the control is largest; change both together.
  pulse = tween::NewSequence()
              .Append(tween::Scale(scaled, engine::Vector3(1.1f), 0.3f))
              .Append(tween::Scale(scaled, engine::Vector3(1.0f), 0.3f))
              .AppendInterval(0.5f)
              .SetLoops(-1)
              .SetTarget(scaled);
  // A control without a highlight still pulses; its blink handle then stays inactive.
  if (glow == nullptr) return;
  glow->gameObject().SetActive(true);
  glow->SetColor(WhiteAlpha(0.0f));
  blink = tween::NewSequence()
              .Append(tween::GraphicColor(*glow, WhiteAlpha(1.0f), 0.3f))
              .Append(tween::GraphicColor(*glow, WhiteAlpha(0.0f), 0.3f))
              .AppendInterval(0.5f)
              .SetLoops(-1)
              .SetTarget(*glow);
}

// Stops the pulse and the blink, leaving the control at its own size and its highlight hidden.
void StopAttention(engine::Button* control, engine::Image* glow, engine::Sequence& pulse,
                   engine::Sequence& blink) {
  // With no pulse running nothing is touched, so this may be called repeatedly. The kill can come
  // at any point of a cycle, hence the scale is put back to 1 by hand.
  if (pulse.IsActive()) {
    pulse.Kill();
    pulse = {};
    if (control != nullptr) control->transform().SetLocalScale(engine::Vector3(1.0f));
    if (glow != nullptr) {
      glow->SetColor(WhiteAlpha(1.0f));
      glow->gameObject().SetActive(false);
    }
  }
  // Checked apart from the pulse, since either sequence can be active without the other.
  if (blink.IsActive()) {
    blink.Kill();
    blink = {};
  }
}

}  // namespace

void GameRoot::OnStart() {
  engine::RectTransform* rect =
      engine::CreateInterfaceObject(gameObject().world(), "clunkImage", &transform());
  rect->transform().SetLocalPosition(engine::Vector3(0.0f));
  // Scale zero keeps the graphic unseen until the first Clunk, which reuses this one object for
  // every tap.
  rect->transform().SetLocalScale(engine::Vector3(0.0f));
  engine::Image* image = rect->gameObject().AddComponent<engine::Image>();
  ShowSprite(*image, "game_clunk");
  image->SetNativeSize();
  // The graphic is drawn over the HUD, so it must not catch presses meant for the controls beneath
  // it.
  image->SetTakesPointerInput(false);
  clunkImage = image;
}

void GameRoot::StartGame() {
  const int level = LevelIndex();
  screens::SetShown(handbookButton, ShowsHandbookButton(level));
  // The bottom group and the tip exclude each other: both follow ShowsTip, one negated.
  screens::SetShown(bottomGroup, !ShowsTip(level));
  screens::SetShown(pressImage, false);
  screens::SetShown(cover, false);
  screens::SetShown(undoButton, true);
  screens::SetShown(resetButton, true);
  screens::SetShown(hintButton, !IsTutorialLevel(level));
  // A notice left from the previous attempt would otherwise stay up over the fresh board.
  HideLostNotice();
  updateText();
  Announcer::Say(Announcer::Spoken({StageCaption(level)}));
  // Hidden first for every level, then shown again below where ShowsTip holds, so a tip from an
  // earlier level does not linger.
  screens::SetShown(tipImage, false);
  if (engine::Image* tip = tipImage.Get(); tip != nullptr && ShowsTip(level)) {
    tip->gameObject().SetActive(true);
    // Starts clear because the fade waits 0.5 s; the tip is fully visible 1 s after the level
    // starts.
    tip->SetColor(WhiteAlpha(0.0f));
    tween::GraphicColor(*tip, WhiteAlpha(1.0f), 0.5f).SetDelay(0.5f);
  }
}

std::string GameRoot::StageCaption(int levelIndex) { return "STAGE\n" + std::to_string(levelIndex + 1); }

void GameRoot::updateText() {
  if (engine::Text* caption = levelText.Get()) caption->SetText(StageCaption(LevelIndex()));
}

void GameRoot::HideBottomGroup() { screens::SetShown(bottomGroup, false); }

void GameRoot::HideTipImage() { screens::SetShown(tipImage, false); }

void GameRoot::HideUndoAndReset() {
  screens::SetShown(undoButton, false);
  screens::SetShown(resetButton, false);
  screens::SetShown(hintButton, false);
}

void GameRoot::ShakeHintButton() {
  engine::Button* control = hintButton.Get();
  if (control == nullptr) return;
  KillIfRunning(hintShakeSeq);
  engine::Transform& shaken = control->transform();
  // A shake cut short by a second press may leave the control tilted, so the new one starts from
  // upright.
  shaken.SetLocalEulerAngles(engine::Vector3(0.0f));
  hintShakeSeq = tween::NewSequence();
  // Five turns of 0.05 s make a shake of 0.25 s. The swings shrink from 12 to 8 degrees, and the
  // closing 0 leaves the control upright.
  for (const float degrees : {12.0f, -12.0f, 8.0f, -8.0f, 0.0f}) {
    hintShakeSeq.Append(tween::LocalRotate(shaken, {0.0f, 0.0f, degrees}, 0.05f));
  }
  hintShakeSeq.SetTarget(shaken);
}

void GameRoot::ShowLostNotice() {
  engine::Image* panel = lostNotice.Get();
  // Repeated calls while the notice is up neither restart its entrance nor announce it again.
  if (panel == nullptr || panel->gameObject().activeSelf()) return;
  panel->gameObject().SetActive(true);
  panel->transform().SetLocalScale(engine::Vector3(0.8f));
  KillIfRunning(lostNoticeSeq);
  // The panel grows from 0.8 to full size, and OutBack carries it slightly past 1 before it
  // settles.
  lostNoticeSeq =
      tween::NewSequence()
          .Append(tween::Scale(panel->transform(), engine::Vector3(1.0f), 0.25f).SetEase(engine::Ease::OutBack))
          .SetTarget(panel->transform());
  Announcer::Say(Announcer::Spoken({screens::ShownWords(lostNoticeText)}));
}

void GameRoot::HideLostNotice() {
  KillIfRunning(lostNoticeSeq);
  screens::SetShown(lostNotice, false);
}

bool GameRoot::IsLostNoticeShown() const {
  const engine::Image* panel = lostNotice.Get();
  return panel != nullptr && panel->gameObject().activeSelf();
}

void GameRoot::HintToPress() {
  if (engine::Image* prompt = pressImage.Get()) {
    // Made clear before it is activated, so the prompt does not flash at full strength during the
    // 1.5 s wait.
    prompt->SetColor(WhiteAlpha(0.0f));
    prompt->gameObject().SetActive(true);
  }
  screens::SetShown(cover, true);
  KillIfRunning(guideWaitSeq);
  // The prompt begins to fade in at 1.5 s. On a tutorial level the finger starts at that moment;
  // on later levels it starts after the further 2 s, at 3.5 s.
  guideWaitSeq = tween::NewSequence()
                     .AppendInterval(1.5f)
                     .AppendCallback([this] {
                       if (engine::Image* prompt = pressImage.Get()) {
                         tween::GraphicColor(*prompt, WhiteAlpha(1.0f), 0.5f);
                       }
                       if (IsTutorialLevel(LevelIndex())) PressEffect();
                     })
                     .AppendInterval(2.0f)
                     .AppendCallback([this] {
                       if (!IsTutorialLevel(LevelIndex())) PressEffect();
                     })
                     .SetTarget(*this);
}

void GameRoot::PressEffect() {
  if (engine::ParticleEffect* burst = guidePressEffect.Get()) burst->gameObject().SetActive(true);
  engine::Image* finger = fingerImage.Get();
  if (finger == nullptr) return;
  // PressEffect is reached from both HintToPress and Press, so a loop already running is ended
  // before another starts. The reduced-motion branch relies on this too, as it returns without a
  // sequence.
  KillIfRunning(guideSeq);
  if (ReducedMotion::IsOn()) {
    // The finger stands pressing, with no loop and no bursts.
    finger->SetColor(WhiteAlpha(1.0f));
    ShowSprite(*finger, "game_hand02");
    return;
  }
  guideSeq = tween::NewSequence()
                 .Append(tween::GraphicColor(*finger, WhiteAlpha(1.0f), 0.2f))
                 .AppendInterval(0.3f)
                 .AppendCallback([this, finger] {
                   ShowSprite(*finger, "game_hand02");
                   if (engine::ParticleEffect* burst = guidePressEffect.Get()) {
                     // Stopped before it is played, so each press of the finger gives a fresh
                     // burst even if the last has not died away.
                     burst->Stop();
                     ReducedMotion::PlayEffect(*burst);
                   }
                 })
                 .AppendInterval(0.3f)
                 .AppendCallback([finger] { ShowSprite(*finger, "game_hand"); })
                 .AppendInterval(1.0f)
                 .SetLoops(-1)
                 .SetTarget(*finger);
}

void GameRoot::Press(bool isComplete) {
  screens::SetShown(pressImage, false);
  // A tap can arrive while the finger loop runs or while the wait for it does, so both sequences
  // are killed.
  KillIfRunning(guideSeq);
  if (engine::ParticleEffect* burst = guidePressEffect.Get()) {
    burst->Stop();
    burst->gameObject().SetActive(false);
  }
  KillIfRunning(guideWaitSeq);
  if (isComplete) return;
  // Each tap restarts the wait: with taps at 0 s and 1.5 s, the finger loop returns at 3.5 s, not
  // at 2 s.
  guideWaitSeq = tween::NewSequence().AppendInterval(2.0f).AppendCallback([this] { PressEffect(); }).SetTarget(*this);
}

void GameRoot::SkipVideo() { screens::RequestVideo(VideoPurpose::SkipLevel, *this); }

bool GameRoot::OffersSkip() const {
  const GameData& progress = GameData::Instance();
  const engine::GameObject* group = bottomGroup.Get();
  // Uses activeInHierarchy, so a hidden parent also withdraws the offer, whereas IsLostNoticeShown
  // looks at the panel's own flag.
  return group != nullptr && group->activeInHierarchy() && progress.getWonLevel() != progress.getLevelNum();
}

void GameRoot::UpdateUndoButton(bool interactable, bool animation) {
  if (engine::Button* control = undoButton.Get()) control->SetInteractable(interactable);
  // A control that cannot be pressed does not pulse, even when `animation` is true; that case
  // falls through to StopAttention.
  if (interactable && animation) {
    // A pulse already running is left alone, so repeated updates do not throw it back to the start
    // of its cycle.
    if (!undoButtonSeq.IsActive()) HintUndo();
    return;
  }
  StopAttention(undoButton.Get(), undoButtonCover.Get(), undoButtonSeq, undoButtonCoverSeq);
}

void GameRoot::UpdateResetButton(bool animation) {
  // Unlike the undo control's update, this leaves the control's interactable state as it is.
  if (animation) {
    if (!resetButtonSeq.IsActive()) HintReset();
    return;
  }
  StopAttention(resetButton.Get(), resetButtonCover.Get(), resetButtonSeq, resetButtonCoverSeq);
}

void GameRoot::HintUndo() {
  if (engine::Button* control = undoButton.Get()) {
    StartAttention(*control, undoButtonCover.Get(), undoButtonSeq, undoButtonCoverSeq);
  }
}

void GameRoot::HintReset() {
  if (engine::Button* control = resetButton.Get()) {
    StartAttention(*control, resetButtonCover.Get(), resetButtonSeq, resetButtonCoverSeq);
  }
}

void GameRoot::Clunk() {
  engine::Image* clunk = clunkImage.Get();
  if (clunk == nullptr) return;
  // Quick taps can overlap, so both earlier sequences are ended before position, scale and colour
  // are reset.
  KillIfRunning(clunkScaleSeq);
  engine::Transform& placed = clunk->transform();
  const int x = engine::Random::Range(-100, 100);
  // The height is always positive, so the graphic lands above the HUD's origin, while x falls on
  // either side of it.
  const int y = engine::Random::Range(50, 250);
  placed.SetLocalPosition({static_cast<float>(x), static_cast<float>(y), 0.0f});
  placed.SetLocalEulerAngles({0.0f, 0.0f, static_cast<float>(engine::Random::Range(-30, 30))});
  placed.SetLocalScale(engine::Vector3(0.0f));
  KillIfRunning(clunkAlphaSeq);
  clunk->SetColor(WhiteAlpha(0.0f));
  const float size = engine::Random::Range(0.7f, 1.5f);
  const AnimationValue& tuning = *AnimationValue::Instance();
  // `size` sets the peak alone: 0.7 gives a peak scale of 1.4 and 1.5 gives 3.0, yet both then
  // shrink to 0.7.
  clunkScaleSeq = tween::NewSequence()
                      .Append(tween::Scale(placed, engine::Vector3(2.0f * size), tuning.ui_clunk_in_time)
                                  .SetEase(tuning.curve_ui_clunk_in_scale))
                      .Append(tween::Scale(placed, engine::Vector3(0.7f), tuning.ui_clunk_out_time)
                                  .SetEase(tuning.curve_ui_clunk_out_scale))
                      .SetTarget(placed);
  // Shares the in and out times of the scale sequence, so the graphic is opaque at its largest and
  // clear when the shrinking ends. It stays active but invisible until the next tap.
  clunkAlphaSeq = tween::NewSequence()
                      .Append(tween::GraphicColor(*clunk, WhiteAlpha(1.0f), tuning.ui_clunk_in_time)
                                  .SetEase(tuning.curve_ui_clunk_in_alpha))
                      .Append(tween::GraphicColor(*clunk, WhiteAlpha(0.0f), tuning.ui_clunk_out_time)
                                  .SetEase(tuning.curve_ui_clunk_out_alpha))
                      .SetTarget(*clunk);
}
