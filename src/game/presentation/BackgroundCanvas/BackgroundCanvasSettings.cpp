/*
 * Looks backgrounds up by alias in the list; the answers point into it, so they hold only while it
 * stays unchanged.
 */
#include "game/presentation/BackgroundCanvas/BackgroundCanvasSettings.h"

namespace game {

std::vector<std::string> BackgroundCanvasSettings::GetAllAlias() const {
    std::vector<std::string> aliases;
    for (const Background_Item& item : backgrounds) aliases.push_back(item.Alias);
    return aliases;
}

const Background_Item* BackgroundCanvasSettings::GetBackground(const std::string& alias) const {
    // Searching from the back makes the last duplicate win: among A, B, A, the third is found for
    // A.
    const auto found =
        std::ranges::find(backgrounds.rbegin(), backgrounds.rend(), alias, &Background_Item::Alias);
    return found == backgrounds.rend() ? nullptr : &*found;
}

const Background_Item* BackgroundCanvasSettings::GetDefaultBG() const {
    const Background_Item* named = GetBackground(DefaultBackground);
    return named || backgrounds.empty() ? named : &backgrounds.front();
}

}  // namespace game
