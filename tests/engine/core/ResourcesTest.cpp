// The resource registry, templates, and the process-wide random generator.
#include <gtest/gtest.h>

#include <limits>

#include "engine/app/HeadlessApp.h"
#include "engine/core/Random.h"

namespace engine {
namespace {

// Notes, when it wakes, how many children its object has: a template's tree must be complete.
class ChildCounter : public Component {
 public:
  int childrenAtWake = -1;

 protected:
  void OnWake() override { childrenAtWake = transform().childCount(); }
};

class TextAsset final : public Asset {};

class ResourcesTest : public testing::Test {
 protected:
  void SetUp() override {
    app.engine().resources().Register("Prefabs/Tile", std::make_shared<Template>([](World& world) {
      GameObject* tile = world.CreateObject("tile");
      tile->transform().SetLocalPosition({0, 0, 5});
      tile->AddComponent<ChildCounter>();
      world.CreateObject("stack root", &tile->transform());
      return tile;
    }));
    app.engine().resources().Register("Tables/levels", std::make_shared<TextAsset>());
  }

  HeadlessApp app;
  Resources& resources = app.engine().resources();
};

// GIVEN assets made in a registry of their own WHEN it is absorbed THEN its assets join the
// engine's, replacing one at the same path and keeping the rest.
TEST_F(ResourcesTest, GivenARegistryMadeElsewhere_WhenAbsorbed_ThenItsAssetsJoinAndReplace) {
  Resources made;
  const auto table = std::make_shared<TextAsset>();
  made.Register("Tables/levels", table);
  made.Register("Tables/type_order", std::make_shared<TextAsset>());
  resources.Absorb(std::move(made));
  EXPECT_EQ(resources.Load<TextAsset>("Tables/levels"), table);
  EXPECT_NE(resources.Load<TextAsset>("Tables/type_order"), nullptr);
  EXPECT_NE(resources.Load<Template>("Prefabs/Tile"), nullptr);
}

TEST_F(ResourcesTest, TemplateBuildsAFreshTreeWhoseComponentsWakeWhenItIsComplete) {
  const auto tile = resources.Load<Template>("Prefabs/Tile");
  ASSERT_NE(tile, nullptr);
  GameObject* first = Instantiate(tile);
  GameObject* second = Instantiate(tile);
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->GetComponent<ChildCounter>()->childrenAtWake, 1);
  EXPECT_EQ(app.engine().world().RootObjects().size(), 2u);
}

TEST_F(ResourcesTest, TemplateUnderAParentKeepsItsLocalPlacement) {
  GameObject* board = app.engine().world().CreateObject("board");
  board->transform().SetPosition({10, 0, 0});
  GameObject* tile = Instantiate(resources.Load<Template>("Prefabs/Tile"), &board->transform());
  EXPECT_EQ(tile->transform().parent(), &board->transform());
  EXPECT_EQ(tile->transform().position(), Vector3(10, 0, 5));
}

TEST_F(ResourcesTest, MissingPathOrOtherKindLoadsNothing) {
  EXPECT_EQ(resources.Load<Template>("Prefabs/Nothing"), nullptr);
  EXPECT_EQ(resources.Load<Template>("Tables/levels"), nullptr);
  EXPECT_NE(resources.Load<TextAsset>("Tables/levels"), nullptr);
  EXPECT_EQ(Instantiate(nullptr), nullptr);
}

TEST(RandomTest, SeededDrawsRepeatAndStayInTheirRanges) {
  Random::Seed(42);
  std::vector<int> first;
  for (int i = 0; i < 200; ++i) first.push_back(Random::Range(0, 5));
  Random::Seed(42);
  for (int i = 0; i < 200; ++i) EXPECT_EQ(Random::Range(0, 5), first[static_cast<std::size_t>(i)]);

  // Every value of the half-open range turns up, none outside it.
  std::vector<int> seen(5, 0);
  for (int value : first) {
    ASSERT_GE(value, 0);
    ASSERT_LT(value, 5);
    ++seen[static_cast<std::size_t>(value)];
  }
  for (int count : seen) EXPECT_GT(count, 0);
  EXPECT_EQ(Random::Range(3, 3), 3);

  for (int i = 0; i < 200; ++i) {
    const float value = Random::Range(-1.0f, 1.0f);
    ASSERT_GE(value, -1.0f);
    ASSERT_LE(value, 1.0f);
  }
}

// The draws are the generator's standard output mapped by our own code, so a seed gives the same
// game in every build whatever its standard library: the first outputs of the Mersenne Twister
// under its default seed 5489 are fixed by the C++ standard (3499211612, 581869302, 3890346734).
TEST(RandomTest, ASeedGivesTheSameDrawsInEveryBuild) {
  Random::Seed(5489);
  EXPECT_EQ(Random::Range(0, 1000000), 211612);
  EXPECT_EQ(Random::Range(-500, 500), -500 + 302);
  // The widest range takes the draw as it is, offset from the smallest int.
  EXPECT_EQ(Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()),
            std::numeric_limits<int>::min() + 3890346734LL);
}

}  // namespace
}  // namespace engine
