// Asking the host for a rewarded video on behalf of a screen's control, and whether the screen
// that asked still waits for it.
#include "screens/Widgets.h"

#include <string>

#include "data/GameData.h"
#include "engine/core/Log.h"
#include "host/Platform.h"
#include "screens/UIManager.h"

// The request records the level index of this moment, so a later WaitsForVideo can tell that the
// player has moved on. In the check just below that index matches by construction, and only the
// screen and its offer decide.
void screens::RequestVideo(VideoPurpose purpose, engine::Component& screen) {
  VideoRequest request{.purpose = purpose, .screen = &screen, .level = GameData::Instance().getLevelNum()};
  if (!WaitsForVideo(request)) {
    engine::Log::Info("video: " + screen.gameObject().name() + " offers no video of purpose " +
                      std::to_string(VideoPurposeNumber(purpose)) + " now");
    return;
  }
  // Asked only after the offer check, so a control whose offer is over does not bring up the
  // not-ready popup.
  if (!Platform::IsVideoAdsReady()) {
    if (UIManager* manager = UIManager::Instance()) manager->NotReady();
    return;
  }
  // The request is moved away here, so it must not be read after this line.
  Platform::ShowVideoAds(std::move(request));
}

engine::Component* screens::VideoScreen(VideoPurpose purpose) {
  const UIManager* manager = UIManager::Instance();
  if (manager == nullptr) return nullptr;
  switch (purpose) {
    case VideoPurpose::SkipLevel:
      return manager->gameRoot.Get();
    case VideoPurpose::MultiplyReward:
      return manager->completeRoot.Get();
    case VideoPurpose::HandbookCoins:
      return manager->handbookRoot.Get();
    case VideoPurpose::ExtraUnlock:
      return manager->giftPopRoot.Get();
    case VideoPurpose::None:
      break;
  }
  return nullptr;
}

bool screens::WaitsForVideo(const VideoRequest& request) {
  const engine::Component* asking = request.screen.Get();
  // Compares the very component, not its type. Passing this test also proves that the manager
  // exists and that its reference for this purpose is set, because VideoScreen returned that
  // non-null screen; the unchecked dereferences below rest on it. A request without a purpose
  // stops here, as VideoScreen gives nullptr for it.
  if (asking == nullptr || asking != VideoScreen(request.purpose) || request.level != GameData::Instance().getLevelNum()) {
    return false;
  }
  const UIManager& manager = *UIManager::Instance();
  // A purpose added to the enum needs a case both here and in VideoScreen; with either one
  // missing, its requests are refused.
  switch (request.purpose) {
    case VideoPurpose::SkipLevel:
      return manager.gameRoot->OffersSkip();
    case VideoPurpose::MultiplyReward:
      return manager.completeRoot->OffersClaim();
    case VideoPurpose::HandbookCoins:
      return manager.handbookRoot->OffersVideo();
    case VideoPurpose::ExtraUnlock:
      return manager.giftPopRoot->OffersVideo();
    case VideoPurpose::None:
      break;
  }
  return false;
}
