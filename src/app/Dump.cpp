// Reading the game's state into the dump.
#include "Dump.h"

#include <cmath>
#include <limits>
#include <type_traits>

#include "board/BoardCursor.h"
#include "board/BoardTaps.h"
#include "board/GameManager.h"
#include "data/GameData.h"
#include "host/Platform.h"
#include "presentation/Announcer.h"
#include "engine/media/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "presentation/ReducedMotion.h"
#include "screens/LoadingScene.h"
#include "screens/UIManager.h"

namespace flipcase {
namespace {

using nlohmann::json;

// Floats as the short decimals they were meant to be (0.3 rather than 0.30000001192092896), and
// a negative zero as zero.
double Tidy(double value) {
  // Rounds to five decimals: 0.30000001192092896 times 1e5 is 30000.0012, which rounds to 30000
  // and divides back to 0.3. Differences smaller than about 0.000005 therefore don't show in the
  // dump.
  const double rounded = std::round(value * 1e5) / 1e5;
  // A value such as -0.000001 rounds to -0.0, which compares equal to 0.0, so this returns the
  // positive zero and the JSON text carries no minus sign.
  return rounded == 0.0 ? 0.0 : rounded;
}

json VectorJson(engine::Vector3 vector) { return json::array({Tidy(vector.x), Tidy(vector.y), Tidy(vector.z)}); }

json ColorJson(engine::Color color) {
  return json::array({Tidy(color.r), Tidy(color.g), Tidy(color.b), Tidy(color.a)});
}

// An empty reference gives an empty name, so callers can pass references whose tile may be gone.
std::string NameOf(const engine::Ref<TouchArea>& tile) { return tile ? tile->gameObject().name() : ""; }

json NamesOf(const std::vector<engine::Ref<TouchArea>>& tiles) {
  json names = json::array();
  // An empty reference still adds "", so the names keep the length and order of the list they come
  // from.
  for (const engine::Ref<TouchArea>& tile : tiles) names.push_back(NameOf(tile));
  return names;
}

json TileJson(const GameManager& board, TouchArea& tile) {
  // Stays an empty object when the tile has no stack root. A root without a parent differs from
  // that: it has a "parent" key holding "".
  json stack = json::object();
  if (engine::Transform* root = tile.parentTransform.Get()) {
    const engine::Transform* parent = root->parent();
    stack["parent"] = parent != nullptr ? parent->gameObject().name() : "";
    stack["localPosition"] = VectorJson(root->localPosition());
    stack["localEuler"] = VectorJson(root->localEulerAngles());
  }
  // These three arrays run in parallel: entry i of each describes the same arrival, so they must
  // be filled together in the loop below.
  json sources = json::array();
  json addThickness = json::array();
  json addCount = json::array();
  for (const Arrival& arrival : tile.arrivalList()) {
    // An arrival holds its source as a cell, so the board looks up the tile there, and the dump
    // shows a name that can be matched with the "name" of a tile entry.
    sources.push_back(NameOf(engine::Ref<TouchArea>(board.TileOf(tile, arrival.sourceCell))));
    addThickness.push_back(Tidy(arrival.additionalThickness));
    addCount.push_back(arrival.additionalCubeCount);
  }
  // The JSON library turns a braced list into an object only when all its elements are pairs that
  // start with a string. One element of another shape would make the whole list an array.
  return {
      {"name", tile.gameObject().name()},
      {"row", static_cast<int>(tile.Index().first)},
      {"col", static_cast<int>(tile.Index().second)},
      {"suitcase", tile.IsSuitcase()},
      {"type", tile.Type()},
      {"empty", tile.IsEmpty()},
      {"closed", tile.IsClosed()},
      {"thickness", Tidy(tile.Thickness())},
      {"count", tile.CubeCount()},
      {"sources", sources},
      {"addThickness", addThickness},
      {"addCount", addCount},
      {"stack", stack},
      {"targetTouches", tile.target_touch_num},
  };
}

json ArgumentJson(const HostArgument& argument) {
  // The argument is a variant, and the generic lambda builds JSON from whichever type it holds, so
  // a number stays a number and a string a string. A new alternative must be convertible to JSON
  // for this to compile.
  return std::visit([](const auto& value) { return json(value); }, argument);
}

// The keyboard's cursor (off, or on a tile with or without a picked stack) and the tile a tap picked.
void AddPlayWithoutSwipes(json& dump, const GameManager& board) {
  // Both helpers are looked up as components on the board's own object. Without the component its
  // key is left out of the dump, which differs from a cursor that is present but hidden.
  const engine::GameObject& root = board.gameObject();
  if (const auto* cursor = root.GetComponent<BoardCursor>()) {
    // The cell is turned into a row and column only while the cursor is shown; a hidden cursor
    // reports -1 for both.
    const int cell = cursor->cell();
    dump["cursor"] = {
        {"shown", cursor->shown()},
        {"row", cursor->shown() ? BoardState::RowOf(cell) : -1},
        {"col", cursor->shown() ? BoardState::ColumnOf(cell) : -1},
        {"picked", cursor->picked()},
    };
  }
  if (const auto* taps = root.GetComponent<BoardTaps>()) {
    const int cell = taps->picked();
    // A negative cell means that no tile is picked, and the dump then holds null instead of a row
    // and column.
    dump["selected"] = cell < 0 ? json(nullptr) : json{{"row", BoardState::RowOf(cell)}, {"col", BoardState::ColumnOf(cell)}};
  }
}

void AddBoard(json& dump) {
  GameManager* board = GameManager::Instance();
  // With no board, as when no game scene has built one, the board's keys are absent rather than
  // null or zero.
  if (board == nullptr) return;
  dump["level"] = board->level().level_num;
  dump["complete"] = board->getGameComplete();
  dump["restoring"] = board->getRestoring();
  dump["slidingIn"] = board->level().isSlidingIn;
  dump["guidePutBack"] = board->motion().isGuidePutBack;
  json tiles = json::array();
  for (const engine::Ref<TouchArea>& tile : board->level().touchAreaList) {
    // Empty references are skipped here, so an index into "tiles" need not equal the index in
    // touchAreaList. The row and col in the entry say which tile it is.
    if (tile) tiles.push_back(TileJson(*board, *tile));
  }
  dump["tiles"] = tiles;
  dump["record"] = NamesOf(board->touchRecordList());
  // The hand drawn now, under the name of what asked for it: the tutorial or the hint control.
  const bool drawn = static_cast<bool>(board->tutorial().guideGroup);
  // Writes the same three keys whether or not the hand is shown. When it is not, the tutorial's
  // area and direction are not read and both come out as "", so values left from an earlier hand
  // can't appear.
  const auto hand = [&](bool shown) {
    return json{
        {"shown", shown},
        {"tile", shown ? NameOf(board->tutorial().guideArea) : ""},
        {"direction", shown ? DirectionName(board->tutorial().guideDirection) : ""},
    };
  };
  // The two conditions test fromHintControl in opposite ways, so at most one of "guide" and "hint"
  // is shown, and neither is when no hand is drawn.
  dump["guide"] = hand(drawn && !board->tutorial().fromHintControl);
  dump["hint"] = hand(drawn && board->tutorial().fromHintControl);
  // Whether the hand drawn now plays its endless swipe (with reduced motion it stands still).
  dump["handLoop"] = drawn && board->tutorial().guideSeq.IsActive();
  AddPlayWithoutSwipes(dump, *board);
}

void AddCamera(json& dump) {
  engine::Camera* camera = engine::Camera::Main();
  // Without a main camera the "camera" key is left out.
  if (camera == nullptr) return;
  dump["camera"] = {
      {"position", VectorJson(camera->transform().position())},
      {"euler", VectorJson(camera->transform().eulerAngles())},
      {"fov", Tidy(camera->fieldOfView())},
      {"background", ColorJson(camera->backgroundColor())},
  };
}

// A game object is asked directly and a component through the object it sits on; the compile-time
// branch means a widget type needs only the calls of its own case. An empty reference counts as
// not shown. The answer is the object's own active switch, so a button can read as shown while the
// screen holding it is hidden.
template <class Widget>
bool Shown(const engine::Ref<Widget>& widget) {
  if constexpr (std::is_same_v<Widget, engine::GameObject>) {
    return widget && widget->activeSelf();
  } else {
    return widget && widget->gameObject().activeSelf();
  }
}

void AddHud(json& dump, const GameRoot& hud) {
  // A missing undo button is reported as not interactable, the same as a disabled one.
  const engine::Button* undo = hud.undoButton.Get();
  dump["hud"] = {
      {"levelText", hud.levelText ? hud.levelText->text() : ""},
      {"undoInteractable", undo != nullptr && undo->interactable()},
      {"undoPulse", hud.undoButtonSeq.IsActive()},
      {"resetPulse", hud.resetButtonSeq.IsActive()},
      {"undoButton", Shown(hud.undoButton)},
      {"resetButton", Shown(hud.resetButton)},
      {"bottomGroup", Shown(hud.bottomGroup)},
      {"handbookButton", Shown(hud.handbookButton)},
      {"hintButton", Shown(hud.hintButton)},
      {"tipImage", Shown(hud.tipImage)},
      {"pressImage", Shown(hud.pressImage)},
  };
  dump["deadNotice"] = hud.IsLostNoticeShown();
}

std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->text() : ""; }

void AddCompleteScreen(json& dump, const CompleteRoot& complete) {
  // The numbers come from the screen's fields while the praise and rewardText come from the text
  // objects, so a script can compare what was worked out with what is displayed.
  dump["completeScreen"] = {
      {"reward", complete.additional_gem_num},
      {"target", complete.target_num},
      {"multiple", complete.multiple_num},
      {"praise", TextOf(complete.congratulationsText)},
      {"claimShown", Shown(complete.cliamButton)},
      {"claimedShown", Shown(complete.cliamedButton)},
      {"rewardText", TextOf(complete.addCoinNumText)},
  };
}

std::string SpriteName(const engine::Ref<engine::Image>& image) {
  // Either link may be missing, the image or the sprite set on it, and both cases give an empty
  // name.
  const engine::Sprite* sprite = image ? image->sprite().sprite : nullptr;
  return sprite != nullptr ? sprite->name : "";
}

void AddGift(json& dump, const GiftPopRoot& gift) {
  const engine::GameObject* holder = gift.cubeParent.Get();
  // itemShown asks activeInHierarchy, unlike the other flags here, so the item counts as shown
  // only when the objects above it are active too. Missing parts fall back to 0.0 or false, so the
  // keys stay the same.
  dump["gift"] = {
      {"shown", gift.gameObject().activeSelf()},
      {"type", gift.unlockedType},
      {"name", TextOf(gift.nameText)},
      {"giftTimes", gift.gift_times},
      {"videoShown", Shown(gift.videoGroup)},
      {"groupAlpha", gift.group ? Tidy(gift.group->alpha()) : 0.0},
      {"itemShown", static_cast<bool>(gift.cube) && gift.cube->activeInHierarchy()},
      {"spinZ", holder != nullptr ? Tidy(holder->transform().localEulerAngles().z) : 0.0},
      {"boxActive", gift.giftAni && gift.giftAni->gameObject().activeSelf()},
  };
}

void AddSettings(json& dump, const SettingsRoot& settings) {
  const GameData& progress = GameData::Instance();
  // The sfx and vibrate values are read from the saved progress and the sprite names from the
  // images on the screen, so a switch that changed without its picture following can be seen in
  // the dump.
  dump["settings"] = {
      {"shown", settings.gameObject().activeSelf()},
      {"sfx", progress.getSfxSwitch()},
      {"vibrate", progress.getVibrateSwitch()},
      {"sfxSprite", SpriteName(settings.sfxSwitch)},
      {"vibrateSprite", SpriteName(settings.vibrateSwitch)},
      {"reducedMotion", ReducedMotion::IsOn()},
      {"motionSprite", SpriteName(settings.motionSwitch)},
      {"boardX", settings.board ? Tidy(settings.board->rectTransform()->anchoredPosition().x) : 0.0},
  };
}

json Vector2Json(engine::Vector2 vector) { return json::array({Tidy(vector.x), Tidy(vector.y)}); }

// The handbook: its counters, its draw button and every card, by slot (none before it was first
// shown, which builds them).
void AddHandbook(json& dump, const HandbookRoot& handbook) {
  const engine::Button* draw = handbook.drawButton.Get();
  const engine::Image* board = handbook.board.Get();
  json cards = json::array();
  const GameData& progress = GameData::Instance();
  for (std::size_t slot = 0; slot < handbook.sprite_bgs.size(); ++slot) {
    const engine::Image* card = handbook.sprite_bgs[slot].Get();
    // A missing card is skipped without renumbering the rest, which is why an entry carries its
    // own slot.
    if (card == nullptr) continue;
    // The slot is a position in the handbook and the type is the item displayed there. If the
    // display order began with 7, slot 0 would be dumped with type 7.
    const int type = progress.getDisplayOrder().at(slot);
    cards.push_back({
        {"slot", slot},
        {"type", type},
        {"name", progress.getDisplayName(type)},
        {"unlocked", HandbookRoot::SlotUnlocked(static_cast<int>(slot))},
        {"size", Vector2Json(card->rectTransform()->sizeDelta())},
        {"position", Vector2Json(card->rectTransform()->anchoredPosition())},
    });
  }
  // drawCost is the number the handbook holds and drawCostText the words displayed for it.
  // coinsFlying is true as long as the handbook's list of gems has an entry.
  dump["handbook"] = {
      {"shown", handbook.gameObject().activeSelf()},
      {"gemText", TextOf(handbook.gemNumText)},
      {"drawCost", handbook.draw_cost},
      {"drawCostText", TextOf(handbook.drawCostText)},
      {"progress", handbook.unlockProgress ? Tidy(handbook.unlockProgress->value()) : 0.0},
      {"progressText", TextOf(handbook.unlockProgessText)},
      {"drawInteractable", draw != nullptr && draw->interactable()},
      {"drawCoverShown", Shown(handbook.drawButtonCover)},
      {"additionalNumText", TextOf(handbook.additionalNumText)},
      {"countingUp", handbook.countingUp()},
      {"coinsFlying", !handbook.gems.empty()},
      {"boardX", board != nullptr ? Tidy(board->rectTransform()->anchoredPosition().x) : 0.0},
      {"cards", cards},
  };
}

// Each screen of the screen manager by its field name: shown or not.
void AddScreens(json& dump) {
  const UIManager* screens = UIManager::Instance();
  if (screens == nullptr) return;
  // A screen's details are written whenever the screen exists, even while it is hidden, so a
  // script must check its shown flag before taking them as what the player sees.
  if (const GameRoot* hud = screens->gameRoot.Get()) AddHud(dump, *hud);
  if (const CompleteRoot* complete = screens->completeRoot.Get()) AddCompleteScreen(dump, *complete);
  if (const GiftPopRoot* gift = screens->giftPopRoot.Get()) AddGift(dump, *gift);
  if (const SettingsRoot* settings = screens->settingsRoot.Get()) AddSettings(dump, *settings);
  if (const HandbookRoot* handbook = screens->handbookRoot.Get()) AddHandbook(dump, *handbook);
  // Nothing focused is written as null, so the "focus" key is present whenever the screen manager
  // is.
  const engine::Button* focused = screens->focus().focused();
  dump["focus"] = focused != nullptr ? json(focused->gameObject().name()) : json(nullptr);
  dump["screens"] = {
      {"gameRoot", Shown(screens->gameRoot)},
      {"completeRoot", Shown(screens->completeRoot)},
      {"settingsRoot", Shown(screens->settingsRoot)},
      {"handbookRoot", Shown(screens->handbookRoot)},
      {"exitPopRoot", Shown(screens->exitPopRoot)},
      {"ratePopRoot", Shown(screens->ratePopRoot)},
      {"preRatePopRoot", Shown(screens->preRatePopRoot)},
      {"feedbackPopRoot", Shown(screens->feedbackPopRoot)},
      {"notReadyPopRoot", Shown(screens->notReadyPopRoot)},
      {"giftPopRoot", Shown(screens->giftPopRoot)},
      {"adRoot", Shown(screens->adRoot)},
  };
}

// The object names from the root down to `object`, joined by "/".
std::string PathOf(const engine::GameObject& object) {
  const engine::Transform* parent = object.transform().parent();
  // Climbs to the root first and adds names on the way back, giving for example
  // "Canvas/Panel/Label". Siblings that share a name get the same path.
  return parent != nullptr ? PathOf(parent->gameObject()) + "/" + object.name() : object.name();
}

// The screen box of a text's lines (pixels from the bottom-left), cut to its clip.
engine::Rect LinesOnScreen(const engine::DrawItem& item) {
  // The box starts inside out, so the first corner replaces both bounds. The upper bound needs
  // lowest(), because min() for a float is the smallest positive value and would be wrong for
  // negative coordinates.
  engine::Vector2 min(std::numeric_limits<float>::max());
  engine::Vector2 max(std::numeric_limits<float>::lowest());
  for (const engine::TextLine& line : item.lines) {
    // All four corners are needed because the transform may rotate. Turned by 45 degrees, a unit
    // square's corners (0,0) and (1,1) land on x = 0 and would give a box without width; the other
    // two land at x = -0.707 and 0.707.
    for (const engine::Vector2 corner : {line.box.min(), line.box.max(), engine::Vector2(line.box.xMin(), line.box.yMax()),
                                         engine::Vector2(line.box.xMax(), line.box.yMin())}) {
      // The fourth component of 1 makes the matrix's translation apply; z and w are dropped
      // afterwards.
      const engine::Vector2 onScreen(item.localToScreen * engine::Vector4(corner, 0.0f, 1.0f));
      min = glm::min(min, onScreen);
      max = glm::max(max, onScreen);
    }
  }
  if (item.clip) {
    min = glm::max(min, item.clip->min());
    // The upper bound is kept from falling below the lower one, so text wholly outside its clip
    // gets an empty box, not a negative size. With text from x = 10 to 20 and a clip from 30 to
    // 50, min becomes 30 and max is raised from 20 to 30.
    max = glm::max(min, glm::min(max, item.clip->max()));
  }
  return engine::Rect::FromMinMax(min, max);
}

json RectJson(engine::Rect rect) {
  return json::array({Tidy(rect.x), Tidy(rect.y), Tidy(rect.width), Tidy(rect.height)});
}

// Every text the interface draws, in draw order: its words, the box its lines take on the screen
// (pixels from the bottom-left), its colour as drawn (the alpha times the alpha groups' above
// it), its outline as drawn (width in pixels), and `under`: the first element drawn over the
// middle of its lines that takes the pointer (a popup's backdrop over the HUD), empty when none
// is, so that the words are not what a player reads and presses there.
void AddTexts(json& dump, engine::Engine& engine) {
  const std::vector<engine::DrawItem> items = engine::InterfaceDrawList(engine.world());
  json texts = json::array();
  for (std::size_t index = 0; index < items.size(); ++index) {
    const engine::DrawItem& item = items[index];
    // Only texts get an entry, but the other items must stay in the list, since the search below
    // looks through them for what covers a text.
    if (item.text == nullptr) continue;
    const engine::Rect box = LinesOnScreen(item);
    std::string under;
    // Later items are drawn on top, so the search starts just after the text and stops at the
    // first cover. For a list of HUD label, backdrop and popup text, the label gets the backdrop's
    // path and the popup text gets "".
    for (std::size_t later = index + 1; later < items.size() && under.empty(); ++later) {
      const engine::DrawItem& over = items[later];
      const engine::RectTransform* area = over.image != nullptr ? over.image->rectTransform() : nullptr;
      // Only the middle point of the box is tested, so an element that overlaps just an edge of
      // the words doesn't count. The point must also lie inside the covering image's clip, because
      // the part cut away hides nothing.
      if (area != nullptr && over.image->takesPointerInput() && area->WorldRect().Contains(box.center()) &&
          (!over.clip || over.clip->Contains(box.center()))) {
        under = PathOf(over.image->gameObject());
      }
    }
    const engine::TextOutline& outline = item.text->outline();
    engine::Color outlineColor = outline.color;
    // The outline fades with its text: an outline alpha of 0.5 under a drawn alpha of 0.5 is
    // reported as 0.25.
    outlineColor.a *= item.color.a;
    // The matrix's first column is where one local unit along x ends up, so its length is the
    // horizontal scale in pixels, whatever the rotation. A font size of 40 at a scale of 1.5 is
    // reported as 60.
    const float pixelsPerUnit = glm::length(engine::Vector3(item.localToScreen[0]));
    texts.push_back({
        {"path", PathOf(item.text->gameObject())},
        {"text", item.text->text()},
        {"rect", RectJson(box)},
        {"color", ColorJson(item.color)},
        {"fontSize", Tidy(item.text->fontSize() * pixelsPerUnit)},
        {"outline", {{"color", ColorJson(outlineColor)}, {"width", Tidy(outline.width * pixelsPerUnit)}}},
        {"under", under},
    });
  }
  dump["texts"] = texts;
}

// Every host call, and the milliseconds of every vibration among them.
void AddHost(json& dump, const SimHost* host) {
  static const std::vector<HostCall> kNone;
  json calls = json::array();
  json vibrations = json::array();
  // Without a host the loop runs over the empty list, so "hostCalls" and "vibrations" are still
  // written, as empty arrays.
  for (const HostCall& call : host != nullptr ? host->calls() : kNone) {
    json arguments = json::array();
    for (const HostArgument& argument : call.arguments) arguments.push_back(ArgumentJson(argument));
    calls.push_back({{"method", call.method}, {"arguments", arguments}});
    // Takes the first argument as the duration. The check for arguments comes first because
    // front() must not be called on an empty array; such a call still appears in "hostCalls".
    if (call.method == "vibrate" && !call.arguments.empty()) vibrations.push_back(arguments.front());
  }
  dump["hostCalls"] = calls;
  dump["vibrations"] = vibrations;
}

// While the loading scene runs: the scene, the percentage the bar shows, its fill and the game
// scene's load progress (0 before the load has begun).
void AddLoading(json& dump, engine::Engine& engine) {
  const LoadingScene* loading = engine.world().FindFirst<LoadingScene>();
  // The "loading" key exists only while a LoadingScene is found in the world, so its absence tells
  // a script that loading is over or has not begun.
  if (loading == nullptr) return;
  const engine::Image* bar = loading->filled_image.Get();
  dump["loading"] = {
      {"scene", engine.scenes().activeName()},
      {"display", loading->displayProgress},
      {"fill", Tidy(bar != nullptr ? bar->fillAmount() : 0.0f)},
      {"progress", Tidy(loading->op ? loading->op->progress() : 0.0f)},
  };
}

}  // namespace

// Builds the whole dump anew from the sources, any of which may be null. The keys written directly
// here are present even before the game starts, with values such as time 0, an empty scene name
// and videoAdsType -1, while those added by the helpers for the board, camera, screens and loading
// depend on what exists at that moment.
nlohmann::json DumpState(const DumpSources& sources) {
  json dump = json::object();
  engine::Engine* engine = sources.engine;
  // Rounded to the microsecond so that sums of 1/60 s read as the seconds a script waited.
  dump["time"] = engine != nullptr ? std::round(engine->time().time() * 1e6) / 1e6 : 0.0;
  dump["scene"] = engine != nullptr ? engine->scenes().activeName() : "";
  dump["quit"] = engine != nullptr && engine->quitRequested();
  // These helpers read the running game's world and its shared instances, so they are called only
  // with an engine. They write to separate keys, so their order doesn't matter.
  if (engine != nullptr) {
    AddBoard(dump);
    AddCamera(dump);
    AddScreens(dump);
    AddTexts(dump, *engine);
    AddLoading(dump, *engine);
  }
  json store = json::object();
  // The store is read independently of the engine, so values set before the game starts are dumped
  // too.
  if (sources.store != nullptr) {
    for (const auto& entry : sources.store->Entries()) {
      // A stored value is a variant, and the visit writes it with the type it holds, so a number
      // is not turned into text.
      std::visit([&store, &key = entry.first](const auto& held) { store[key] = held; }, entry.second);
    }
  }
  dump["store"] = store;
  // The pending video's purpose is the running engine's bridge's; none before the game starts.
  dump["videoAdsType"] = engine != nullptr ? VideoPurposeNumber(Platform::VideoAdsType) : -1;
  dump["events"] = sources.events != nullptr ? json(*sources.events) : json::array();
  // What the game announced for screen readers, oldest first.
  dump["announcements"] = engine != nullptr ? json(Announcer::Said()) : json::array();
  AddHost(dump, sources.host);
  // The sounds started, by resource path.
  dump["sounds"] = sources.sounds != nullptr ? json(engine::RecordingAudioOutput::Started(*sources.sounds))
                                              : json::array();
  return dump;
}

}  // namespace flipcase
