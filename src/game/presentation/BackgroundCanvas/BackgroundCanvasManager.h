#pragma once

#include "game/presentation/BackgroundCanvas/BackgroundCanvasSettings.h"

namespace game {

/// The player's choice of background. It lives in the profile, which the flow saves later. The items that
/// it answers live as long as the catalogue.
class BackgroundCanvasManager {
public:
    /// With the new alias.
    static inline Signal<const std::string&> OnBackgroundChanged;
    /// The catalogue has arrived, or turned out to be missing.
    static inline Signal<> OnBackgroundInitialized;

    static void Initialize(std::shared_ptr<const BackgroundCanvasSettings> record);
    /// There is a profile and at least one background. Until then there is no choice to read or change.
    static bool Ready();

    /// A profile without a choice gets the first background.
    static std::string CurrentAlias();
    /// An alias that the catalogue lacks chooses the first background.
    static void SetCurrentAlias(std::string alias);
    /// A choice that the catalogue has lost is changed to the default one. Null unless `Ready`.
    static const Background_Item* GetCurrentBackgroundItem();

    static std::vector<Background_Item> GetAllBGItems();
    /// Null, and an error, for an alias that the catalogue lacks.
    static const Background_Item* GetBackgroundItem(const std::string& alias);

private:
    static inline std::shared_ptr<const BackgroundCanvasSettings> settings;
};

}  // namespace game
