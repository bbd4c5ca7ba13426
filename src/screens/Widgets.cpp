// Asking the host for a rewarded video on behalf of a screen's control.
#include "screens/Widgets.h"

#include "host/Platform.h"
#include "screens/UIManager.h"

void screens::RequestVideo(VideoPurpose purpose) {
  if (!Platform::IsVideoAdsReady()) {
    if (UIManager* manager = UIManager::Instance()) manager->NotReady();
    return;
  }
  Platform::VideoAdsType = purpose;
  Platform::ShowVideoAds();
}
