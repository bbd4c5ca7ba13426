// Laying out the settings screen's switches and binding the panel's drag.
#include "content/SettingsScreen.h"

#include <functional>

#include "engine/input/DragTrigger.h"

namespace {

using content::InterfaceBuilder;
using engine::RectTransform;
using engine::Vector2;

// The rows, below the panel's top edge and as wide as most of the panel; design units.
constexpr float kFirstRowY = -270.0f;
constexpr float kRowGap = 150.0f;
constexpr Vector2 kRowSize{500.0f, 124.0f};
constexpr float kSwitchScale = 1.2f;  // the switch a little larger than its sprite

struct SwitchRow {
  engine::Image* shown;
  engine::Image* change;
};

// One row of the panel: the icon, the name and, at its right end, the switch, a control named
// `control`, with the overlay over it. The whole row takes the switch's press, so a finger that
// lands on the name or the icon turns it as well.
SwitchRow Row(InterfaceBuilder& builder, RectTransform& panel, const char* control, float y, const char* icon,
              const char* words, std::function<void()> action) {
  RectTransform* row = builder.Element("row", panel.transform());
  row->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  row->SetAnchoredPosition({0.0f, y});
  builder.Picture(*row, "common_inset", false, true);
  row->SetSizeDelta(kRowSize);

  RectTransform* badge = builder.Element("icon", row->transform());
  badge->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
  badge->SetAnchoredPosition({62.0f, 0.0f});
  builder.Picture(*badge, "common_btn_blue", false, true);
  badge->SetSizeDelta({84.0f, 88.0f});
  RectTransform* mark = builder.Element(icon, badge->transform());
  mark->SetAnchoredPosition({0.0f, 4.0f});
  builder.Picture(*mark, icon, false);

  RectTransform* name = builder.Element("label", row->transform());
  name->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
  name->SetPivot({0.0f, 0.5f});
  name->SetAnchoredPosition({120.0f, 0.0f});
  name->SetSizeDelta({200.0f, 70.0f});
  InterfaceBuilder::Words(*name, words, 36.0f, content::kInk)->SetAlignment(engine::TextAlignment::MiddleLeft);

  RectTransform* knob = builder.Element(control, row->transform());
  knob->SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
  knob->SetAnchoredPosition({-88.0f, 0.0f});
  engine::Image* shown = builder.Control(*knob, SettingsRoot::kSwitchOnSprite, std::move(action))->gameObject().GetComponent<engine::Image>();
  knob->SetSizeDelta(knob->sizeDelta() * kSwitchScale);
  RectTransform* overlay = builder.Element("switchChange", knob->transform());
  engine::Image* change = builder.Picture(*overlay, SettingsRoot::kSwitchOnSprite, false);
  overlay->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  overlay->SetSizeDelta({0.0f, 0.0f});
  overlay->SetAnchoredPosition({0.0f, 0.0f});
  const engine::Rect rowArea = row->rect();
  const Vector2 switchAt(knob->transform().localPosition());
  builder.HitArea(*knob, {rowArea.x - switchAt.x, rowArea.y - switchAt.y, rowArea.width, rowArea.height});
  return {shown, change};
}

}  // namespace

void LayOutSettingsScreen(InterfaceBuilder& builder, SettingsRoot& screen) {
  const engine::Ref<SettingsRoot> shown(&screen);
  const auto on = [shown](void (SettingsRoot::*operation)()) {
    return [shown, operation] {
      if (SettingsRoot* open = shown.Get()) (open->*operation)();
    };
  };
  RectTransform& panel = *screen.board->rectTransform();
  const SwitchRow sound = Row(builder, panel, "sfxButton", kFirstRowY, "icon_sound_on", "Sound", on(&SettingsRoot::ChangeSfx));
  screen.sfxSwitch = sound.shown;
  screen.sfxSwitchChange = sound.change;
  const SwitchRow vibration = Row(builder, panel, "vibrateButton", kFirstRowY - kRowGap, "icon_vibrate_on", "Vibration",
                                  on(&SettingsRoot::ChangeVibrate));
  screen.vibrateSwitch = vibration.shown;
  screen.vibrateSwitchChange = vibration.change;
  const SwitchRow motion = Row(builder, panel, "motionButton", kFirstRowY - 2.0f * kRowGap, "icon_motion_on", "Motion",
                               on(&SettingsRoot::ChangeMotion));
  screen.motionSwitch = motion.shown;
  screen.motionSwitchChange = motion.change;

  // The suitcase low on the panel, for the room the rows leave.
  RectTransform* logo = builder.Element("logo", panel.transform());
  logo->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
  logo->SetAnchoredPosition({0.0f, 240.0f});
  builder.Picture(*logo, "load_logo", false);

  auto* drag = panel.gameObject().AddComponent<engine::DragTrigger>();
  drag->AddOnBeginDrag(on(&SettingsRoot::Begin_Drag));
  drag->AddOnDrag(on(&SettingsRoot::Drag));
  drag->AddOnEndDrag(on(&SettingsRoot::PointUp));
}
