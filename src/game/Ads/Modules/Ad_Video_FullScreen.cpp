/*
 * Wraps a concrete ad's callbacks so that the shared state is updated before they run, and decides
 * whether a show happens now, waits or starts a load. ShowOrLoad sets playOnLoad, and the Loaded
 * wrapper from NewAd takes it back and calls ShowOnLoad.
 */
#include "game/Ads/Modules/Ad_Video_FullScreen.h"

#include "game/Ads/Core/AdManager_Template.h"
#include "game/foundation/core/Trace.h"

namespace game::ZorvanAds {

void Ad_Video_FullScreen::NewAd(platform::AdFormat format, platform::AdListener listener) {
    // The three wrapped callbacks are called without a check, so the caller must set them all.
    listener.Loaded = [this, then = listener.Loaded] {
        LoadSucceeded();
        then();
        // A show after the load may have spent the ad already.
        if (std::exchange(playOnLoad, false) && GetLoaded()) ShowOnLoad();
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

void Ad_Video_FullScreen::ShowOrLoad(const char* shownLine, const char* waitingLine, bool playAfterLoad) {
    if (GetLoaded()) {
        ShowNow(shownLine);
    } else if (!loading()) {
        LoadAd(playAfterLoad);
    } else if (!playAfter_loaded && !playOnLoad) {
        // Reached only during a load for which no show waits yet, so repeated calls queue one
        // show.
        Trace::Log(waitingLine);
        playOnLoad = true;
    }
}

void Ad_Video_FullScreen::ShowNow(const char* line) {
    Trace::Log(line);
    Internal::AdManager_Template::MinimizedForAd = true;
    showing = true;
    ad_->Show();
}

}  // namespace game::ZorvanAds
