/*
 * Keeps the catalogue and reads or changes the alias stored in the profile. Whoever shows a
 * background asks GetCurrentBackgroundItem, which also repairs a lost choice, and listens to the
 * two signals for news.
 */
#include "game/presentation/BackgroundCanvas/BackgroundCanvasManager.h"

#include "game/foundation/core/Profile.h"
#include "game/foundation/core/Trace.h"

namespace game {

void BackgroundCanvasManager::Initialize(std::shared_ptr<const BackgroundCanvasSettings> record) {
    settings = std::move(record);
    // Raised after settings is stored, because listeners ask for the current item at once.
    OnBackgroundInitialized.Raise();
}

bool BackgroundCanvasManager::Ready() {
    return settings && !settings->backgrounds.empty() && Profile::instance();
}

std::string BackgroundCanvasManager::CurrentAlias() {
    if (!Ready()) return "";
    std::string& chosen = Profile::instance()->SelectedBackground_string;
    // Written straight into the profile, without raising OnBackgroundChanged.
    if (chosen.empty()) chosen = settings->backgrounds.front().Alias;
    return chosen;
}

void BackgroundCanvasManager::SetCurrentAlias(std::string alias) {
    if (!Ready()) return;
    if (alias.empty() || !settings->isAliasPresent(alias)) alias = settings->backgrounds.front().Alias;
    // exchange answers the old alias, so choosing the same background twice raises nothing the
    // second time.
    if (std::exchange(Profile::instance()->SelectedBackground_string, alias) != alias) {
        OnBackgroundChanged.Raise(alias);
    }
}

const Background_Item* BackgroundCanvasManager::GetCurrentBackgroundItem() {
    if (!Ready()) return nullptr;
    if (const Background_Item* chosen = settings->GetBackground(CurrentAlias())) return chosen;
    // Never null here: Ready has made sure of at least one background, and GetDefaultBG falls back
    // to the first.
    const Background_Item* fallback = settings->GetDefaultBG();
    Trace::LogWarning("BG Canvas: CurrentAlias: " + CurrentAlias() +
                      " not in BG List. Switchin user to default BG: " + fallback->Alias);
    // Comes after the warning, which still names the lost alias. Listeners run inside this call,
    // and find a valid choice if they ask again.
    SetCurrentAlias(fallback->Alias);
    return fallback;
}

std::vector<Background_Item> BackgroundCanvasManager::GetAllBGItems() {
    return settings ? settings->backgrounds : std::vector<Background_Item>();
}

const Background_Item* BackgroundCanvasManager::GetBackgroundItem(const std::string& alias) {
    const Background_Item* item = settings ? settings->GetBackground(alias) : nullptr;
    if (!item) Trace::LogError("BG Canvas: Error Background not found for alias '" + alias + "'");
    return item;
}

}  // namespace game
