/*
 * Starts the localization from the profile: it loads the settings record, passes it on with the
 * profile's language, and reports completion through the callback.
 */
#include "game/presentation/TavloLocalization/LocalizationInitializer.h"

#include "game/presentation/TavloLocalization/Localization.h"
#include "game/presentation/TavloLocalization/LocalizationPrefs.h"
#include "game/progression/GameFlow/GameFlow.h"

namespace game {

void LocalizationInitializer::Initialize(const ZorvanInitParameters& parameters) {
    // The callback is called even without a `GameFlow`, so that the caller still learns that this
    // step has ended.
    if (GameFlow::isInstaceNull()) return Call(parameters.Callback);
    const std::shared_ptr<Profile> profile = GameFlow::i()->Profile;
    // Holds the profile by shared pointer, because it runs after this method may have returned.
    // `Localization::Initialize` calls it only for a new profile.
    const auto keepLanguage = [profile](DeviceLanguage language) {
        profile->Settings.ChosenLanguage = language;
        profile->SaveInBackground();
    };
    parameters.SettingsLoader.Load<LocalizationPrefs>(LocalizationPrefs::kResourceName, [=](auto prefs) {
        Localization::Initialize(prefs, profile->Settings.ChosenLanguage, profile->NewProfile, keepLanguage);
        Call(parameters.Callback);
    });
}

}  // namespace game
