/*
 * Decides once at start whether the banner shows, and records its closing in the profile.
 * Following the link counts as closing too.
 */
#include "game/foundation/Linker/Cookies.h"

#include "game/Ads/Core/EuUserCheck.h"
#include "game/foundation/Linker/Linker.h"
#include "game/foundation/core/Profile.h"

namespace game {

void Cookies::OnCreate() {
    if (!ClaimInstance(this)) Owner().Destroy();
}

void Cookies::OnStart() {
    const Profile* profile = Profile::instance();
    CookiesGO->SetActive(profile && !profile->CookiesSeen && EuUserCheck::isEuUser());
}

void Cookies::CloseCookies() {
    // A call while the banner is hidden must not mark the notice as seen.
    if (!CookiesGO->ActiveSelf()) return;
    CookiesGO->SetActive(false);
    if (Profile* profile = Profile::instance()) profile->CookiesSeen = true;
}

void Cookies::OpenCookiesURL() {
    if (Linker_Template* linker = Linker::i()) linker->OPEN_COOKIES_LINK();
    CloseCookies();
}

}  // namespace game
