// The analytics logger hands every event to the host's "flurryLogEventMap" unchanged, and names
// level events after their block of fifty levels.
#include <gtest/gtest.h>

#include <memory>

#include "EventRecorder.h"
#include "host/FlurryManager.h"
#include "host/Platform.h"
#include "engine/app/HeadlessApp.h"

namespace {

class FlurryManagerTest : public testing::Test {
 protected:
  void SetUp() override { Platform::SetHost(host); }

  engine::HeadlessApp app;
  std::shared_ptr<SimHost> host = std::make_shared<SimHost>();
};

TEST_F(FlurryManagerTest, GivenAHost_WhenLoggingBothForms_ThenEachTripleReachesTheHostInOrder) {
  FlurryManager::Instance().Log(FlurryManager::LEVEL, "level_play_51_100", "level_58");
  FlurryManager::Instance().Log(FlurryManager::VIEWS, "Ads_skip");
  EXPECT_EQ(host->calls(), (std::vector<HostCall>{
                               {"flurryLogEventMap", {"Level", "level_play_51_100", "level_58"}},
                               {"flurryLogEventMap", {"Views", "Views", "Ads_skip"}},
                           }));
}

// GIVEN no host WHEN logging THEN the host call is dropped quietly, and a listener still hears the
// event as it was logged.
TEST_F(FlurryManagerTest, GivenNoHost_WhenLogging_ThenTheEventIsDroppedButStillHeard) {
  const EventRecorder heard;
  Platform::SetHost(nullptr);
  FlurryManager::Instance().Log(FlurryManager::ADS_SHOW, "Ads_show_interstitial", "Ads_show_interstitial");
  Platform::SetHost(host);
  FlurryManager::Instance().Log(FlurryManager::ADS_SHOW_SUCCESS, "Ads_show_success_interstitial", "x");
  ASSERT_EQ(host->calls().size(), 1u);
  EXPECT_EQ(std::get<std::string>(host->calls()[0].arguments[0]), "Ads_Show_Success");
  EXPECT_EQ(heard.events, (std::vector<EventRecorder::Event>{{"Ads_Show", "Ads_show_interstitial", "Ads_show_interstitial"},
                                                             {"Ads_Show_Success", "Ads_show_success_interstitial", "x"}}));
}

TEST(LevelBlockTest, GivenLevelIndices_ThenBlocksOfFiftyCountFromOneAndValuesAreTheLevelSeen) {
  struct Case {
    int level;
    const char* block;
    const char* value;
  };
  for (const Case& tested : {Case{0, "1_50", "level_1"}, Case{49, "1_50", "level_50"}, Case{50, "51_100", "level_51"},
                             Case{299, "251_300", "level_300"}, Case{300, "301_350", "level_301"}}) {
    EXPECT_EQ(FlurryManager::LevelBlock(tested.level), tested.block) << tested.level;
    EXPECT_EQ(FlurryManager::LevelValue(tested.level), tested.value) << tested.level;
  }
}

}  // namespace
