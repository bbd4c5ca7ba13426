// Ray queries against box colliders: layers, lengths, the own-collider rule, which colliders count,
// and the order of hits through transformed objects.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>

#include "engine/app/HeadlessApp.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

constexpr int kTileLayer = 9;

class RaycastTest : public testing::Test {
 protected:
  // An object at `position` on `layer` with a collider of `size` about its origin.
  GameObject* Box(const std::string& name, Vector3 position, int layer = 0, Transform* parent = nullptr,
                  Vector3 size = Vector3(1.0f)) {
    GameObject* object = world.CreateObject(name, parent);
    object->transform().SetLocalPosition(position);
    object->SetLayer(layer);
    object->AddComponent<BoxCollider>(Vector3(0.0f), size);
    return object;
  }

  // The names of every object hit from the centre of `from`, nearest first.
  static std::string NamesAlong(const GameObject& from, Vector3 direction, float length) {
    std::string names;
    for (const RaycastHit& hit : Physics::RaycastAll({from.transform().position(), direction}, length)) {
      names += (names.empty() ? "" : " ") + hit.collider->gameObject().name();
    }
    return names;
  }

  static std::string NameOf(const std::optional<RaycastHit>& hit) {
    return hit ? hit->collider->gameObject().name() : "nothing";
  }

  HeadlessApp app;
  World& world = app.engine().world();
};

// Two 1 × 1 tiles side by side on layer 9, as on the board: the left one at x = −1.5, the right
// one at x = −0.5 (their shared edge at x = −1).
class TileRayTest : public RaycastTest {
 protected:
  void SetUp() override {
    left = Box("left", {-1.5f, 0.0f, 2.5f}, kTileLayer, nullptr, {1.0f, 0.2f, 1.0f});
    right = Box("right", {-0.5f, 0.0f, 2.5f}, kTileLayer, nullptr, {1.0f, 0.2f, 1.0f});
  }
  std::optional<RaycastHit> FromLeft(Vector3 direction, float length = 0.5f,
                                     LayerMask mask = LayerMask(512)) const {
    return Physics::Raycast(left->transform().position(), direction, length, mask);
  }

  GameObject* left = nullptr;
  GameObject* right = nullptr;
};

struct TileRayCase {
  const char* name;
  Vector3 direction;
  float length;
  LayerMask mask;
  const char* expected;
};

std::string CaseName(const testing::TestParamInfo<TileRayCase>& tested) { return tested.param.name; }
void PrintTo(const TileRayCase& tested, std::ostream* out) { *out << tested.name; }

class TileRayCases : public TileRayTest, public testing::WithParamInterface<TileRayCase> {};

// GIVEN two neighbouring tiles on layer 9 WHEN the left one casts a ray from its centre THEN it
// finds its neighbour only along +x, within the length (a hit at exactly 0.5 counts), on layer 9,
// and never its own collider, which holds the ray's origin.
TEST_P(TileRayCases, RayFromTheLeftTileCentre) {
  const TileRayCase& c = GetParam();
  EXPECT_EQ(NameOf(FromLeft(c.direction, c.length, c.mask)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Tiles, TileRayCases,
    testing::Values(TileRayCase{"TowardTheNeighbourOnLayer9", kRight, 0.5f, LayerMask(512), "right"},
                    TileRayCase{"TowardTheNeighbourOnEveryOtherLayer", kRight, 0.5f, ~LayerMask::Of(kTileLayer),
                                "nothing"},
                    TileRayCase{"TowardTheNeighbourOnLayer0", kRight, 0.5f, LayerMask::Of(0), "nothing"},
                    TileRayCase{"ShortOfTheSharedEdge", kRight, 0.499f, LayerMask(512), "nothing"},
                    TileRayCase{"AwayFromTheNeighbour", -kRight, 0.5f, LayerMask(512), "nothing"},
                    TileRayCase{"UpOutOfItsOwnCollider", kUp, 0.5f, LayerMask::Everything(), "nothing"},
                    TileRayCase{"UnnormalisedDirection", Vector3(3.0f, 0.0f, 0.0f), 0.5f, LayerMask(512),
                                "right"},
                    TileRayCase{"ZeroDirection", Vector3(0.0f), 0.5f, LayerMask(512), "nothing"}), CaseName);

// GIVEN the neighbouring tiles WHEN the ray along +x reaches exactly the shared edge THEN the hit
// lies on that edge, at the full length, facing back along the ray.
TEST_F(TileRayTest, HitAtExactlyTheLengthLiesOnTheSharedEdge) {
  const auto hit = FromLeft(kRight);
  ASSERT_TRUE(hit);
  EXPECT_FLOAT_EQ(hit->distance, 0.5f);
  EXPECT_FLOAT_EQ(hit->point.x, -1.0f);
  EXPECT_FLOAT_EQ(hit->point.z, 2.5f);
  EXPECT_FLOAT_EQ(hit->normal.x, -1.0f);
}

// GIVEN the neighbour's collider WHEN it is disabled, its object deactivated or destroyed THEN the
// ray no longer finds it; enabled and active again, it does.
TEST_F(TileRayTest, OnlyEnabledCollidersOfActiveObjectsCount) {
  auto* collider = right->GetComponent<BoxCollider>();
  collider->SetEnabled(false);
  EXPECT_EQ(NameOf(FromLeft(kRight)), "nothing");
  collider->SetEnabled(true);
  EXPECT_EQ(NameOf(FromLeft(kRight)), "right");

  right->SetActive(false);
  EXPECT_EQ(NameOf(FromLeft(kRight)), "nothing");
  right->SetActive(true);
  EXPECT_EQ(NameOf(FromLeft(kRight)), "right");

  // A collider under an inactive parent counts once it hangs under an active one.
  GameObject* hidden = world.CreateObject("hidden");
  hidden->transform().SetLocalPosition({0.0f, 0.0f, 2.5f});
  hidden->SetActive(false);
  GameObject* beyond = Box("beyond", {1.0f, 0.0f, 0.0f}, kTileLayer, &hidden->transform());
  EXPECT_EQ(NamesAlong(*left, kRight, 3.0f), "right");
  beyond->transform().SetParent(&right->transform());
  EXPECT_EQ(NamesAlong(*left, kRight, 3.0f), "right beyond");

  world.Destroy(right);
  EXPECT_EQ(NameOf(FromLeft(kRight)), "right");  // destruction waits for the end of the frame
  app.RunFrames(1);
  EXPECT_EQ(NameOf(FromLeft(kRight, 10.0f)), "nothing");
}

// GIVEN boxes along +z, one of them turned 45° about y under a parent scaled by (2, 3, 2), and one
// on a layer outside the mask WHEN every hit of a ray along +z is asked for THEN they come nearest
// first with the distances of the transformed boxes: the turned one is a square of side 2 standing
// on its corner, entered through its rotated +x face.
TEST_F(RaycastTest, AllHitsComeNearestFirstThroughARotatedScaledObject) {
  Box("far", {0.0f, 0.0f, 10.0f});
  GameObject* parent = world.CreateObject("scaled");
  parent->transform().SetLocalPosition({0.0f, 0.0f, 6.0f});
  parent->transform().SetLocalScale({2.0f, 3.0f, 2.0f});
  GameObject* turned = Box("turned", Vector3(0.0f), 0, &parent->transform());
  turned->transform().SetLocalEulerAngles({0.0f, 45.0f, 0.0f});
  Box("other layer", {0.0f, 0.0f, 8.0f}, 3);
  Box("behind", {0.0f, 0.0f, -3.0f});
  Box("near", {0.0f, 0.0f, 2.0f});

  const Ray ray{{0.25f, 0.0f, 0.0f}, kForward};
  const auto hits = Physics::RaycastAll(ray, Physics::kInfinity, LayerMask::Of(0));
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider->gameObject().name(), "near");
  EXPECT_EQ(hits[1].collider->gameObject().name(), "turned");
  EXPECT_EQ(hits[2].collider->gameObject().name(), "far");
  EXPECT_FLOAT_EQ(hits[0].distance, 1.5f);
  EXPECT_NEAR(hits[1].distance, 6.25f - std::sqrt(2.0f), 1e-5f);
  EXPECT_FLOAT_EQ(hits[2].distance, 9.5f);
  EXPECT_NEAR(hits[1].point.z, 6.25f - std::sqrt(2.0f), 1e-5f);
  EXPECT_NEAR(hits[1].normal.x, std::sqrt(0.5f), 1e-5f);
  EXPECT_NEAR(hits[1].normal.z, -std::sqrt(0.5f), 1e-5f);

  // The nearest hit alone, and a length that stops before the turned box.
  EXPECT_EQ(NameOf(Physics::Raycast(ray, Physics::kInfinity, LayerMask::Of(0))), "near");
  EXPECT_EQ(Physics::RaycastAll(ray, 4.0f, LayerMask::Of(0)).size(), 1u);
  EXPECT_EQ(Physics::RaycastAll(ray, Physics::kInfinity, LayerMask::Everything()).size(), 4u);
}

}  // namespace
}  // namespace engine
