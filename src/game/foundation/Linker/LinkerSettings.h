#pragma once

#include "game/Prelude.h"

namespace game {

/// The addresses of the game's pages. An app link is a prefix followed by an id.
struct LinkerSettings {
    static constexpr const char* kResourceName = "LinkerSettings";

    std::string FBInAppPreURL = "fb://page/", FBInAppPostURL, FBBrowserURL;
    std::string TWInAppURL = "twitter://user?screen_name=", TWUsername, TwitterBrosserURL;
    std::string AndroidInAppPreURL = "market://details?id=", AndroidInAppBundleId, AndroidBrowserURL;
    std::string IOSInAppPreURL, IOSInAppId, IOSBrowserURL;
    /// The terms and cookies page.
    std::string CookiesAndroid, CookiesIOS;
    /// Seconds of game time that an app link gets before the browser address opens.
    float WaitForSecond = 1;

    void Fields(Archive& ar) {
        RECORD_FIELDS(ar, FBInAppPreURL, FBInAppPostURL, FBBrowserURL, TWInAppURL, TWUsername,
                      TwitterBrosserURL, AndroidInAppPreURL, AndroidInAppBundleId, AndroidBrowserURL,
                      IOSInAppPreURL, IOSInAppId, IOSBrowserURL, CookiesAndroid, CookiesIOS, WaitForSecond);
    }
};

}  // namespace game
