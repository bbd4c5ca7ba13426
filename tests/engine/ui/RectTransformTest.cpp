// Rectangles from anchors, pivots and sizes, through nested, scaled and turned parents.
#include "UiFixture.h"

namespace engine {
namespace {

// The child's rectangle as its parent sees it.
Rect InParent(const RectTransform& rect) {
  const Rect own = rect.rect();
  const Vector3 local = rect.transform().localPosition();
  return {local.x + own.x, local.y + own.y, own.width, own.height};
}

struct LayoutCase {
  const char* name;
  Vector2 anchorMin;
  Vector2 anchorMax;
  Vector2 pivot;
  Vector2 anchoredPosition;
  Vector2 sizeDelta;
  Rect inParent;  // in the space of a 400 × 200 parent centred on its origin
};

// GIVEN a 400 × 200 panel at the canvas's centre WHEN a child is laid out by anchors, pivot,
// position and size delta THEN its rectangle lands where the anchors and pivot put it, on the
// screen too (1.5 pixels per design unit), and the anchored position reads back as set.
TEST(RectTransformTest, AnchorsAndPivotPlaceTheRectangle) {
  UiScene ui;
  const LayoutCase cases[] = {
      {"point anchors, centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {50, 30}, {-15, 5, 50, 30}},
      {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {50, 30}, {-195, 65, 50, 30}},
      {"top centre, a card", {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {-76, -137}, {254, 254}, {-203, -164, 254, 254}},
      {"stretched, with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {-190, -80, 380, 160}},
      {"stretched along the bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 40}, {-200, -90, 400, 40}},
      {"right middle, pivot bottom-right", {1, 0.5f}, {1, 0.5f}, {1, 0}, {0, 0}, {60, 20}, {140, 0, 60, 20}},
      {"stretched, pivot off-centre", {0, 0}, {1, 1}, {0.25f, 0.75f}, {0, 0}, {0, 0}, {-200, -100, 400, 200}},
  };
  RectTransform* panel = ui.Element("panel", {400, 200});
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform* child = ui.Element(c.name, {0, 0}, {0, 0}, panel);
    child->SetAnchors(c.anchorMin, c.anchorMax);
    child->SetPivot(c.pivot);
    child->SetSizeDelta(c.sizeDelta);
    child->SetAnchoredPosition(c.anchoredPosition);
    ExpectRectNear(InParent(*child), c.inParent);
    ExpectNear(child->anchoredPosition(), c.anchoredPosition);
    ExpectRectNear(child->WorldRect(), {ScreenPoint(c.inParent.min()).x, ScreenPoint(c.inParent.min()).y,
                                        c.inParent.width * kScale, c.inParent.height * kScale});
  }
}

// GIVEN a stretched child (with a stretched grandchild) and a corner-anchored child WHEN the parent
// grows or moves its pivot THEN the stretched ones grow with it and every child keeps its anchored
// position, so all of them move with the parent's edges.
TEST(RectTransformTest, ChildrenFollowTheirParentsRectangle) {
  UiScene ui;
  RectTransform* panel = ui.Element("panel", {400, 200});
  RectTransform* stretched = ui.Element("stretched", {-20, -20}, {0, 0}, panel);
  stretched->SetAnchors({0, 0}, {1, 1});
  RectTransform* filling = ui.Element("filling", {0, 0}, {0, 0}, stretched);
  filling->SetAnchors({0, 0}, {1, 1});
  RectTransform* corner = ui.Element("corner", {50, 30}, {0, 0}, panel);
  corner->SetAnchors({0, 1}, {0, 1});
  corner->SetPivot({0, 1});
  corner->SetAnchoredPosition({5, -5});

  panel->SetSizeDelta({600, 300});
  ExpectRectNear(InParent(*stretched), {-290, -140, 580, 280});
  ExpectRectNear(filling->WorldRect(), stretched->WorldRect());
  ExpectRectNear(InParent(*corner), {-295, 115, 50, 30});
  ExpectNear(corner->anchoredPosition(), {5, -5});

  // With the pivot at its bottom-left the panel's rectangle starts at its origin.
  panel->SetPivot({0, 0});
  ExpectNear(panel->anchoredPosition(), {0, 0});
  ExpectRectNear(panel->WorldRect(), {kScreenCentre.x, kScreenCentre.y, 600 * kScale, 300 * kScale});
  ExpectRectNear(InParent(*stretched), {10, 10, 580, 280});
  ExpectRectNear(filling->WorldRect(), stretched->WorldRect());
  ExpectRectNear(InParent(*corner), {5, 265, 50, 30});
}

// GIVEN a panel turned a quarter about z and scaled by 2, and a small child inside it WHEN screen
// points are tested THEN the test follows the turned and scaled rectangles, not their unturned
// bounds.
TEST(RectTransformTest, PointTestFollowsTurnedAndScaledParents) {
  UiScene ui;
  RectTransform* panel = ui.Element("panel", {100, 40});
  panel->transform().SetLocalEulerAngles({0, 0, 90});
  panel->transform().SetLocalScale({2, 2, 1});
  RectTransform* child = ui.Element("child", {20, 20}, {30, 0}, panel);

  // The panel now spans 40 · 2 · 1.5 = 120 pixels across and 100 · 2 · 1.5 = 300 up.
  EXPECT_TRUE(panel->ContainsScreenPoint(kScreenCentre + Vector2(50, 140)));
  EXPECT_FALSE(panel->ContainsScreenPoint(kScreenCentre + Vector2(70, 0)));
  ExpectRectNear(panel->WorldRect(), {kScreenCentre.x - 60, kScreenCentre.y - 150, 120, 300});
  // The child's local +x points up the screen: its centre is 30 · 3 = 90 pixels above the centre.
  EXPECT_TRUE(child->ContainsScreenPoint(kScreenCentre + Vector2(0, 90)));
  EXPECT_FALSE(child->ContainsScreenPoint(kScreenCentre + Vector2(90, 0)));
}

}  // namespace
}  // namespace engine
