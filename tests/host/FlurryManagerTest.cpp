// The analytics logger hands every event to the host's "flurryLogEventMap" unchanged.
#include <gtest/gtest.h>

#include <memory>

#include "host/FlurryManager.h"
#include "host/Platform.h"

namespace {

class FlurryManagerTest : public testing::Test {
 protected:
  void SetUp() override { Platform::SetHost(host); }
  void TearDown() override { Platform::SetHost(nullptr); }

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

TEST_F(FlurryManagerTest, GivenNoHost_WhenLogging_ThenTheEventIsDroppedQuietly) {
  Platform::SetHost(nullptr);
  FlurryManager::Instance().Log(FlurryManager::ADS_SHOW, "Ads_show_interstitial", "Ads_show_interstitial");
  Platform::SetHost(host);
  FlurryManager::Instance().Log(FlurryManager::ADS_SHOW_SUCCESS, "Ads_show_success_interstitial", "x");
  ASSERT_EQ(host->calls().size(), 1u);
  EXPECT_EQ(std::get<std::string>(host->calls()[0].arguments[0]), "Ads_Show_Success");
}

}  // namespace
