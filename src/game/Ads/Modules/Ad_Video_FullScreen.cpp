#include "game/Ads/Modules/Ad_Video_FullScreen.h"

#include "game/Ads/Core/AdManager_Template.h"
#include "game/foundation/core/Trace.h"

namespace game::ZorvanAds {

void Ad_Video_FullScreen::NewAd(platform::AdFormat format, platform::AdListener listener) {
    listener.Loaded = [this, then = listener.Loaded] {
        LoadSucceeded();
        then();
        if (std::exchange(playOnLoad, false) && GetLoaded()) Show();
    };
    listener.FailedToLoad = [this, then = listener.FailedToLoad](const AdError& error) {
        LoadFailed();
        then(error);
    };
    listener.FailedToShow = [this, then = listener.FailedToShow](const AdError& error) {
        showing = false;
        then(error);
    };
    ad_ = platform::Get<platform::AdService>().NewFullScreenAd(format, ID,
                                                               OnMainThread(*this, std::move(listener)));
}

void Ad_Video_FullScreen::ShowOrLoad(const std::string& name, bool playAfterLoad) {
    if (GetLoaded()) {
        Trace::Log("Ads: Visualizando " + name + "...");
        Internal::AdManager_Template::MinimizedForAd = true;
        showing = true;
        ad_->Show();
    } else if (!loading()) {
        LoadAd(playAfterLoad);
    } else if (!playAfter_loaded) {
        Trace::Log("Ads: el " + name + " no está cargado. Mostrará tras la carga");
        playOnLoad = true;
    }
}

}  // namespace game::ZorvanAds
