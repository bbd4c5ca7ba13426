// Rotation conventions, world/local conversion and re-parenting of transforms.
#include <gtest/gtest.h>

#include "engine/app/HeadlessApp.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct TurnCase {
  const char* name;
  Vector3 euler;
  Vector3 from;
  Vector3 to;
};

// GIVEN a quarter turn about one axis WHEN it rotates that axis' neighbour THEN it turns toward
// the next axis: about x +y toward +z, about y +z toward +x, about z +x toward +y.
TEST(RotationConvention, QuarterTurnsFollowTheRightHandRule) {
  const TurnCase cases[] = {
      {"x", {90, 0, 0}, kUp, kForward},
      {"y", {0, 90, 0}, kForward, kRight},
      {"z", {0, 0, 90}, kRight, kUp},
      {"-x", {-90, 0, 0}, kForward, kUp},
      {"-z", {0, 0, -90}, kUp, kRight},
  };
  for (const TurnCase& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectNear(QuaternionFromEuler(c.euler) * c.from, c.to);
  }
}

TEST(RotationConvention, EulerAnglesApplyZThenXThenY) {
  const Quaternion composed = AngleAxis(60, kUp) * AngleAxis(30, kRight) * AngleAxis(10, kForward);
  const Quaternion euler = QuaternionFromEuler({30, 60, 10});
  EXPECT_TRUE(SameRotation(euler, composed));
  // A different order gives a different rotation, so the test above can tell them apart.
  EXPECT_FALSE(SameRotation(euler, AngleAxis(10, kForward) * AngleAxis(30, kRight) * AngleAxis(60, kUp)));
}

TEST(RotationConvention, EulerAnglesSurviveTheRoundTrip) {
  const Vector3 cases[] = {{30, 60, 10}, {0, 0, 180}, {300, 45, 270}, {89, 10, 20}, {0, 359, 1}};
  for (const Vector3& euler : cases) {
    SCOPED_TRACE(testing::Message() << euler.x << " " << euler.y << " " << euler.z);
    const Vector3 back = EulerFromQuaternion(QuaternionFromEuler(euler));
    EXPECT_TRUE(SameRotation(QuaternionFromEuler(back), QuaternionFromEuler(euler)));
    ExpectNear(back, euler, 2e-3f);
  }
  // Negative angles come back in [0, 360).
  ExpectNear(EulerFromQuaternion(QuaternionFromEuler({0, 0, -90})), {0, 0, 270}, 2e-3f);
}

class TransformTest : public testing::Test {
 protected:
  HeadlessApp app;
  World& world = app.engine().world();
};

TEST_F(TransformTest, ChildPlacementComposesWithItsParent) {
  GameObject* parent = world.CreateObject("parent");
  parent->transform().SetPosition({1, 2, 3});
  parent->transform().SetLocalEulerAngles({0, 90, 0});
  parent->transform().SetLocalScale(Vector3(2));
  GameObject* child = world.CreateObject("child", &parent->transform());
  child->transform().SetLocalPosition({0, 0, 1});

  // One unit forward of a parent turned a quarter about y, scaled by 2: two units along +x.
  ExpectNear(child->transform().position(), {3, 2, 3});
  ExpectNear(child->transform().forward(), kRight);
  ExpectNear(parent->transform().InverseTransformPoint(child->transform().position()), {0, 0, 1});
}

struct ParentCase {
  const char* name;
  Vector3 euler;
  Vector3 scale;
};

// GIVEN a placed object WHEN it moves under a rotated, scaled parent keeping its world placement
// THEN its world position, rotation and scale are what they were.
TEST_F(TransformTest, ReparentingKeepsWorldPlacement) {
  const ParentCase cases[] = {
      {"rotated, uniform scale", {30, 45, 10}, {2, 2, 2}},
      {"axis-aligned, stretched", {0, 0, 0}, {1, 2, 3}},
      {"turned about z, shrunk", {0, 0, 90}, {0.5f, 0.5f, 0.5f}},
  };
  for (const ParentCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* parent = world.CreateObject("parent");
    parent->transform().SetPosition({-4, 1, 7});
    parent->transform().SetLocalEulerAngles(c.euler);
    parent->transform().SetLocalScale(c.scale);
    GameObject* item = world.CreateObject("item");
    item->transform().SetPosition({1.5f, 0.3f, -2.5f});
    item->transform().SetLocalEulerAngles({0, 0, 180});
    const Quaternion rotationBefore = item->transform().rotation();

    item->transform().SetParent(&parent->transform(), true);

    EXPECT_EQ(item->transform().parent(), &parent->transform());
    ExpectNear(item->transform().position(), {1.5f, 0.3f, -2.5f});
    EXPECT_TRUE(SameRotation(item->transform().rotation(), rotationBefore));
    ExpectNear(item->transform().lossyScale(), Vector3(1));

    // Back out to the root, still in place.
    item->transform().SetParent(nullptr, true);
    ExpectNear(item->transform().position(), {1.5f, 0.3f, -2.5f});
    EXPECT_TRUE(SameRotation(item->transform().rotation(), rotationBefore));
  }
}

TEST_F(TransformTest, ReparentingKeepingLocalValuesMovesTheObject) {
  GameObject* parent = world.CreateObject("parent");
  parent->transform().SetPosition({10, 0, 0});
  GameObject* item = world.CreateObject("item");
  item->transform().SetLocalPosition({0, 1, 0});
  item->transform().SetParent(&parent->transform(), false);
  ExpectNear(item->transform().localPosition(), {0, 1, 0});
  ExpectNear(item->transform().position(), {10, 1, 0});
}

TEST_F(TransformTest, SiblingOrderAndCyclesAreKeptSound) {
  GameObject* parent = world.CreateObject("parent");
  GameObject* a = world.CreateObject("a", &parent->transform());
  GameObject* b = world.CreateObject("b", &parent->transform());
  GameObject* c = world.CreateObject("c", &parent->transform());
  c->transform().SetAsFirstSibling();
  EXPECT_EQ(parent->transform().GetChild(0), &c->transform());
  EXPECT_EQ(parent->transform().GetChild(1), &a->transform());
  EXPECT_EQ(parent->transform().GetChild(2), &b->transform());
  EXPECT_EQ(parent->transform().GetChild(3), nullptr);

  // A parent cannot move under its own child; the hierarchy stays as it was.
  parent->transform().SetParent(&a->transform());
  EXPECT_EQ(parent->transform().parent(), nullptr);
  EXPECT_TRUE(Log::Contains("cannot become a child"));
  EXPECT_EQ(world.RootObjects(), std::vector<GameObject*>{parent});
}

}  // namespace
}  // namespace engine
