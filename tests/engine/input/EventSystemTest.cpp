// Which object each pointer event reaches: hit order across the interface and 3-D colliders, the
// handler search, drags and their threshold, clicks, and handlers that change the scene meanwhile.
#include <functional>
#include <string>
#include <vector>

#include "InputFixture.h"
#include "engine/ui/Button.h"

namespace engine {
namespace {

// Two overlapping widgets, the front one above; below them a hint that takes no pointer input.
// Behind the widgets two boxes (the far one made first), behind the hint a floor box. Every one of
// them records what it receives.
struct Layered : InputScene {
  Image* back = ImageElement("back", {200, 200}, {0, 200});
  Image* front = ImageElement("front", {100, 100}, {-50, 200});
  Image* hint = ImageElement("hint", {200, 200}, {0, -200});
  GameObject* far = BoxAt("far", ScreenPoint({-50, 200}), 10);
  GameObject* near = BoxAt("near", ScreenPoint({-50, 200}), 5);
  GameObject* floor = BoxAt("floor", ScreenPoint({0, -200}), 8);
  Recorder* frontRecorder = Record(front->gameObject(), "front");

  Layered() {
    hint->SetTakesPointerInput(false);
    Record(back->gameObject(), "back");
    Record(hint->gameObject(), "hint");
    Record(*far, "far");
    Record(*near, "near");
    Record(*floor, "floor");
  }

  static inline const Vector2 kOnFront = ScreenPoint({-50, 200});
  static inline const Vector2 kOnBackOnly = ScreenPoint({50, 200});

  void Press(Vector2 at) {
    input.PointerDown(at.x, at.y);
    Frame();
  }
  void MoveTo(Vector2 at) {
    input.PointerMove(at.x, at.y);
    Frame();
  }
  void Release(Vector2 at) {
    input.PointerUp(at.x, at.y);
    Frame();
  }
};

std::string Describe(const std::vector<PointerHit>& hits) {
  std::string text;
  for (const PointerHit& hit : hits) {
    if (!text.empty()) text += " ";
    text += (hit.object ? hit.object->name() : "destroyed") + (hit.interface ? "(ui)" : "(3d)");
  }
  return text;
}

struct PressCase {
  const char* name;
  Vector2 point;
  std::string receiver;  // empty: nothing receives
};

// GIVEN the layered scene WHEN the pointer is pressed and released at a point in one frame THEN the
// nearest hit that takes input gets down, up and click, in that order, and nothing else gets any.
TEST(EventSystem, APressGoesToTheNearestHitThatTakesInput) {
  const PressCase cases[] = {
      {"the upper of two overlapping widgets", Layered::kOnFront, "front"},
      {"the lower widget where it is alone", Layered::kOnBackOnly, "back"},
      {"a collider behind a widget that takes no input", ScreenPoint({0, -200}), "floor"},
      {"nothing there", ScreenPoint({300, -500}), ""},
  };
  for (const PressCase& c : cases) {
    SCOPED_TRACE(c.name);
    Layered scene;
    scene.PressAndRelease(c.point);
    const Journal expected =
        c.receiver.empty() ? Journal{} : Journal{c.receiver + ".down", c.receiver + ".up", c.receiver + ".click"};
    EXPECT_EQ(scene.journal, expected);
  }
}

// GIVEN the layered scene WHEN the front widget is pressed THEN its event lists every hit: the
// widgets topmost first, then the boxes nearest first, whatever order they were made in.
TEST(EventSystem, TheHitListHasInterfaceHitsThenCollidersNearestFirst) {
  Layered scene;
  scene.Press(Layered::kOnFront);
  ASSERT_EQ(scene.frontRecorder->events.size(), 1u);
  const PointerEvent& event = scene.frontRecorder->events.front();
  EXPECT_EQ(Describe(event.hits), "front(ui) back(ui) near(3d) far(3d)");
  ASSERT_EQ(event.hits.size(), 4u);
  EXPECT_LT(event.hits[2].distance, event.hits[3].distance);
  EXPECT_EQ(event.pressedObject.Get(), &scene.front->gameObject());
  EXPECT_EQ(Describe(EventSystem::HitsAt(Layered::kOnFront)), Describe(event.hits));
}

struct ThresholdCase {
  const char* name;
  Vector2 move;  // pixels from the press point
  bool drags;
};

// GIVEN a press on the front widget WHEN the pointer moves THEN beyond 10 pixels from the press
// point begin drag and the first drag arrive in that frame: the begin drag where the move crossed
// the 10 pixels, the drag at the move's end, their deltas adding up to the move; at 10 pixels
// exactly nothing does.
TEST(EventSystem, ADragBeginsBeyondTenPixelsWithItsFirstDragInTheSameFrame) {
  const ThresholdCase cases[] = {
      {"10 pixels along x", {10, 0}, false},
      {"10 pixels on a slant", {6, -8}, false},
      {"10.6 pixels on a slant", {7, 8}, true},
      {"10.5 pixels down", {0, -10.5f}, true},
  };
  for (const ThresholdCase& c : cases) {
    SCOPED_TRACE(c.name);
    Layered scene;
    scene.Press(Layered::kOnFront);
    scene.journal.clear();
    scene.MoveTo(Layered::kOnFront + c.move);
    const Journal expected = c.drags ? Journal{"front.beginDrag", "front.drag"} : Journal{};
    EXPECT_EQ(scene.journal, expected);
    const auto& events = scene.frontRecorder->events;  // the down, then what the move brought
    if (!c.drags) continue;
    ASSERT_EQ(events.size(), 3u);
    const Vector2 crossing = c.move * (EventSystem::kDragThreshold / glm::length(c.move));
    ExpectNear(events[1].position, Layered::kOnFront + crossing);
    ExpectNear(events[1].delta, crossing);
    ExpectNear(events[2].position, Layered::kOnFront + c.move);
    ExpectNear(events[2].delta, c.move - crossing);
    EXPECT_TRUE(events[1].dragging);
    EXPECT_TRUE(events[2].dragging);
  }
}

// GIVEN a drag begun on the front widget WHEN the pointer leaves it, crosses the back widget, goes
// off every widget and is released back over the back widget THEN every drag (the release's move
// included), the up and the end drag still go to the front widget, no click follows, and the back
// widget gets nothing.
TEST(EventSystem, DragsKeepGoingToTheObjectThatBeganTheDrag) {
  Layered scene;
  scene.Press(Layered::kOnFront);
  scene.MoveTo(Layered::kOnFront + Vector2(30, 0));
  scene.MoveTo(Layered::kOnBackOnly);
  scene.MoveTo(ScreenPoint({300, -500}));
  scene.Release(Layered::kOnBackOnly);
  EXPECT_EQ(scene.journal, (Journal{"front.down", "front.beginDrag", "front.drag", "front.drag", "front.drag",
                                    "front.drag", "front.up", "front.endDrag"}));
  ExpectNear(scene.frontRecorder->events.back().position, Layered::kOnBackOnly);
}

// GIVEN a label without handlers inside the front widget WHEN it is pressed THEN the events go up to
// the front widget; delivered to the label itself they reach nobody, to the widget they reach it.
TEST(EventSystem, TheHandlerSearchWalksUpButDeliveryToOneObjectDoesNot) {
  Layered scene;
  Image* label = scene.ImageElement("label", {50, 50}, {0, 0}, scene.front->rectTransform());
  scene.PressAndRelease(Layered::kOnFront);
  EXPECT_EQ(scene.journal, (Journal{"front.down", "front.up", "front.click"}));
  EXPECT_EQ(scene.frontRecorder->events.front().currentObject(), &label->gameObject());

  scene.journal.clear();
  const PointerEvent event = scene.frontRecorder->events.front();
  EXPECT_FALSE(EventSystem::ExecuteOn(&label->gameObject(), PointerEventKind::Down, event));
  EXPECT_EQ(scene.journal, Journal{});
  EXPECT_EQ(EventSystem::HandlerFor(&label->gameObject(), PointerEventKind::Down), &scene.front->gameObject());
  EXPECT_TRUE(EventSystem::ExecuteOn(&scene.front->gameObject(), PointerEventKind::Down, event));
  EXPECT_EQ(scene.journal, Journal{"front.down"});
}

// GIVEN the front widget with a second recorder and a disabled third WHEN it is dragged THEN both
// enabled recorders receive every event, in the order they were added; the disabled one nothing.
TEST(EventSystem, EveryEnabledHandlerOnTheObjectReceivesTheEvent) {
  Layered scene;
  scene.Record(scene.front->gameObject(), "front2");
  scene.Record(scene.front->gameObject(), "front3")->SetEnabled(false);
  scene.Press(Layered::kOnFront);
  scene.MoveTo(Layered::kOnFront + Vector2(0, 30));
  scene.Release(Layered::kOnFront + Vector2(0, 30));
  EXPECT_EQ(scene.journal, (Journal{"front.down", "front2.down", "front.beginDrag", "front2.beginDrag", "front.drag",
                                    "front2.drag", "front.up", "front2.up", "front.endDrag", "front2.endDrag"}));
}

struct ButtonCase {
  const char* name;
  bool interactable;
  Vector2 release;  // design units from the centre; the button is pressed at its centre
  int clicks;
};

// GIVEN a button over a panel that records events WHEN the button is pressed and released THEN it
// acts only when interactable and released over it, and the panel behind gets nothing either way.
TEST(EventSystem, OnlyAnInteractableButtonReleasedOverItClicks) {
  const ButtonCase cases[] = {
      {"interactable, released over it", true, {0, 0}, 1},
      {"not interactable", false, {0, 0}, 0},
      {"released over the panel beside it", true, {150, 0}, 0},
  };
  for (const ButtonCase& c : cases) {
    SCOPED_TRACE(c.name);
    InputScene scene;
    scene.Record(scene.ImageElement("panel", {400, 400})->gameObject(), "panel");
    auto* button = scene.ImageElement("undoButton", {120, 80})->gameObject().AddComponent<Button>();
    button->SetInteractable(c.interactable);
    int clicks = 0;
    button->AddOnClick([&] { ++clicks; });

    scene.input.PointerDown(kScreenCentre.x, kScreenCentre.y);
    scene.Frame();
    const Vector2 release = ScreenPoint(c.release);
    scene.input.PointerUp(release.x, release.y);
    scene.Frame();
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(scene.journal, Journal{});
  }
}

struct ChangeCase {
  const char* name;
  const char* when;  // the front recorder's event on which the change is made
  std::function<void(Layered&)> change;
  Journal journal;
};

// GIVEN the front widget with a second recorder WHEN a handler destroys or deactivates things while
// a press is delivered THEN what is gone or inactive receives nothing from then on, and the rest of
// the press goes on safely.
TEST(EventSystem, HandlersMayDestroyOrDeactivateDuringDelivery) {
  const ChangeCase cases[] = {
      {"down destroys its object at once", "down",
       [](Layered& s) { s.world.DestroyImmediate(&s.front->gameObject()); }, {"front.down"}},
      {"down deactivates its object", "down", [](Layered& s) { s.front->gameObject().SetActive(false); },
       {"front.down"}},
      {"down disables the other recorder", "down",
       [](Layered& s) { s.front->gameObject().GetComponents<Recorder>()[1]->SetEnabled(false); },
       {"front.down", "front.beginDrag", "front.drag", "front.drag", "front.up", "front.endDrag"}},
      {"begin drag destroys its object at the end of the frame", "beginDrag",
       [](Layered& s) { s.world.Destroy(&s.front->gameObject()); },
       {"front.down", "front2.down", "front.beginDrag", "front2.beginDrag", "front.drag", "front2.drag"}},
      {"down destroys the back widget, which its hit list holds", "down",
       [](Layered& s) { s.world.DestroyImmediate(&s.back->gameObject()); },
       {"front.down", "front2.down", "front.beginDrag", "front2.beginDrag", "front.drag", "front2.drag", "front.drag",
        "front2.drag", "front.up", "front2.up", "front.endDrag", "front2.endDrag"}},
  };
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Layered scene;
    scene.Record(scene.front->gameObject(), "front2");
    scene.frontRecorder->onEvent = [&, done = false](const std::string& kind) mutable {
      if (done || kind != c.when) return;
      done = true;
      c.change(scene);
    };
    scene.Press(Layered::kOnFront);
    scene.MoveTo(Layered::kOnFront + Vector2(30, 0));
    scene.MoveTo(Layered::kOnBackOnly);
    scene.Release(Layered::kOnBackOnly);
    EXPECT_EQ(scene.journal, c.journal);
  }
}

}  // namespace
}  // namespace engine
