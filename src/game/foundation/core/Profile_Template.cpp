/*
 * Builds a new player's base record, lists its fields for the archive and keeps the list of
 * completed tutorials.
 */
#include "game/foundation/core/Profile_Template.h"

#include <algorithm>

#include "game/foundation/core/Profile.h"
#include "game/foundation/core/Trace.h"

namespace game {

Profile_Template::Profile_Template(int version)
    : VersionCode(version), NewProfile(true), ProfileName("DefualtProfile"), UnlockTileAnimation(-1) {}

// Where a name is spelled out, the key in the file differs from the member's name. Renaming such a
// key would leave the value in existing files unread, and the field would keep its initial value.
void Profile_Template::Fields(Archive& ar) {
    Data::Fields(ar);
    RECORD_FIELDS(ar, UpdateBD, VersionCode, NewProfile, FirstLevelStarted, ProfileName, Settings);
    ar.Field("_LevelHistory", LevelHistory);
    RECORD_FIELDS(ar, CookiesSeen, Currency, NoAds, GDPRAnswer, RatePopUpSeen);
    ar.Field("_UnlockTileAnimation", UnlockTileAnimation);
    ar.Field("_GameBeated", gameBeated_);
    ar.Field("_TutorialsCompleted", TutorialsCompleted);
    ar.Field("_AnalyticsCount", AnalyticsCount);
}

bool Profile_Template::IsTutorialCompleted(const std::string& tutorialAlias) const {
    return std::ranges::find(TutorialsCompleted, tutorialAlias) != TutorialsCompleted.end();
}

// The check before the append keeps each alias in the list once.
bool Profile_Template::CompleteTutorial(const std::string& tutorialAlias) {
    if (IsTutorialCompleted(tutorialAlias)) {
        Trace::Log("This tutorial was already completed");
        return false;
    }
    TutorialsCompleted.push_back(tutorialAlias);
    return true;
}

}  // namespace game
