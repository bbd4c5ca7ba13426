// The object pool: its cap, reuse order, double recycling, objects from outside and clearing.
#include "presentation/SimplePool.h"

#include <gtest/gtest.h>

namespace {

// A pool of numbered objects that journals what it makes and destroys.
class SimplePoolTest : public testing::Test {
 protected:
  void SetUp() override {
    pool.Reset([this](const void*) -> std::optional<int> { return made.emplace_back(next++); },
               [this](const int& object) { destroyed.push_back(object); }, 5);
  }

  SimplePool<int> pool;
  int next = 1;
  std::vector<int> made;
  std::vector<int> destroyed;
};

TEST_F(SimplePoolTest, GivenACapOf5_ThenFiveGetsMakeObjectsAndTheSixthGivesNothingUntilOneIsRecycled) {
  for (int expected = 1; expected <= 5; ++expected) EXPECT_EQ(pool.Get(), expected);
  EXPECT_EQ(pool.Get(), std::nullopt);
  pool.Recycle(3);
  EXPECT_EQ(pool.Get(), 3);
  EXPECT_EQ(made, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(pool.EnableObjList(), (std::vector<int>{1, 2, 4, 5, 3}));
}

TEST_F(SimplePoolTest, GivenRecycledObjects_ThenTheyComeBackFirstRecycledFirstAndATwiceRecycledOneOnce) {
  for (int count = 0; count < 3; ++count) pool.Get();
  pool.Recycle(2);
  pool.Recycle(1);
  pool.Recycle(2);
  EXPECT_EQ(pool.DisableObjList(), (std::vector<int>{2, 1}));
  EXPECT_EQ(pool.Get(), 2);
  EXPECT_EQ(pool.Get(), 1);
  EXPECT_EQ(pool.Get(), 4);
  EXPECT_TRUE(destroyed.empty());
}

// GIVEN a full pool WHEN objects that never came from it arrive THEN the first stays once more
// and any further one is destroyed.
TEST_F(SimplePoolTest, GivenAFullPool_WhenStrangersAreRecycled_ThenOneMoreIsKeptAndTheNextDestroyed) {
  for (int count = 0; count < 5; ++count) pool.Get();
  for (int object = 1; object <= 5; ++object) pool.Recycle(object);
  pool.Recycle(100);
  pool.Recycle(101);
  EXPECT_EQ(pool.DisableObjList(), (std::vector<int>{1, 2, 3, 4, 5, 100}));
  EXPECT_EQ(destroyed, (std::vector<int>{101}));
}

TEST_F(SimplePoolTest, ClearDestroysEveryHeldObjectOnceWhileSimpleClearAndResetDestroyNothing) {
  for (int count = 0; count < 4; ++count) pool.Get();
  pool.Recycle(2);
  pool.Clear();
  EXPECT_EQ(destroyed, (std::vector<int>{1, 3, 4, 2}));
  EXPECT_TRUE(pool.EnableObjList().empty() && pool.DisableObjList().empty());

  destroyed.clear();
  pool.Get();
  pool.Get();
  pool.Recycle(5);
  pool.SimpleClear();
  pool.Get();
  pool.Reset(nullptr, nullptr, 2);
  EXPECT_TRUE(destroyed.empty());
  EXPECT_TRUE(pool.EnableObjList().empty() && pool.DisableObjList().empty());
  EXPECT_EQ(pool.Get(), std::nullopt);  // no make callback
}

}  // namespace
