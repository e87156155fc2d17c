/*
 * Opens outside pages in two steps. The app links go through `Attempt`, which starts `OpenShare`:
 * it opens the first address, waits, and opens the second unless `OnAppPause` has set `isAppLeft_`
 * meanwhile. The cookies page skips this and opens directly.
 */
#include "game/foundation/Linker/Linker.h"

#include "game/foundation/core/Trace.h"
#include "platform/Device.h"

namespace game {
namespace {

void Open(const std::string& url) {
    platform::Get<platform::Device>().OpenUrl(url);
}

}  // namespace

const LinkerSettings& Linker_Template::Settings() const {
    // One default record for the whole run, so the returned reference stays valid and the link
    // methods can build their strings before `Attempt` checks the settings.
    static const LinkerSettings none;
    return settings_ ? *settings_ : none;
}

void Linker_Template::OPEN_FB_LINK() {
    Attempt(Settings().FBInAppPreURL + Settings().FBInAppPostURL, Settings().FBBrowserURL);
}

void Linker_Template::OPEN_TWITTER_LINK() {
    Attempt(Settings().TWInAppURL + Settings().TWUsername, Settings().TwitterBrosserURL);
}

void Linker_Template::OPEN_MARKET_LINK() {
    Attempt(Settings().AndroidInAppPreURL + Settings().AndroidInAppBundleId, Settings().AndroidBrowserURL);
}

void Linker_Template::OPEN_COOKIES_LINK() {
    if (settings_) Open(settings_->CookiesAndroid);
}

void Linker_Template::Attempt(std::string firstURL, std::string secondURL) {
    if (!settings_ || sharing_.Running()) return;
    RestartRoutine(sharing_, OpenShare(std::move(firstURL), std::move(secondURL), settings_->WaitForSecond));
}

// The parameters are taken by value because the routine runs on after `Attempt` has returned.
Routine Linker_Template::OpenShare(std::string firstURL, std::string secondURL, float wait) {
    isAppLeft_ = false;  // An earlier pause says nothing about this link.
    Open(firstURL);
    Trace::Log("Linker: Trying To Go To: " + firstURL);
    co_await Seconds(wait);
    Trace::LogFormat("Linker: Waited {0} seconds", wait);
    if (isAppLeft_) {
        Trace::Log("Linker: User is Out of App, First Link worked!");
    } else {
        Trace::Log("Linker: First Link Failed!, using Second URL: " + secondURL);
        Open(secondURL);
    }
}

}  // namespace game
