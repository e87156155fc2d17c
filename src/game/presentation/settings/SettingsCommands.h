#pragma once

#include "game/Prelude.h"
#include "game/presentation/TavloLocalization/DeviceLanguage.h"

namespace game {

class Profile;

/// What both settings screens ask and do.
namespace SettingsCommands {

/// The no-ads product, or its twin while the player's sale is on.
std::string NoAdsKey(Profile& profile);
/// The player has ads, and their removal can be bought right now. A product that the catalogue or the store
/// lacks is reported.
bool NoAdsAvailable(Profile& profile);

/// Selects the language and notes it in the profile.
void ChooseLanguage(Profile& profile, DeviceLanguage language);
void RestorePurchases();
void AskForConsent();
void ShowGestures();

/// Shows or hides those of the objects that exist.
void ShowAll(const std::vector<Ref<Object>>& objects, bool shown);

}  // namespace SettingsCommands
}  // namespace game
