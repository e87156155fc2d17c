/*
 * Gives callers of the pop-up manager constants for the aliases of full-screen pop-ups, and adds
 * no behaviour to its base.
 */
#pragma once

#include "game/toolkit/PopUps/PopUp_Template.h"

namespace game {

/// The game's pop-up manager, with the aliases of its full-screen pop-ups.
class PopUp : public PopUp_Template {
public:
    // The table's pop-ups are not listed here; each carries its alias as `kAlias` in its own
    // class.
    static constexpr const char* QUEST_ADV_POPUP = "QuestPopUp";
    static constexpr const char* MARKET_ADV_POPUP = "MarketPopUp";
    static constexpr const char* SETTINGS_ADV_POPUP = "SettingsPopUp";
    static constexpr const char* DAILYGIFT_ADV_POPUP = "DailyGiftPopUp";
    static constexpr const char* CURRENCYADS_ADV_POPUP = "CurrencyAdsPopUp";
    static constexpr const char* CHEST_ADV_POPUP = "ChestPopUp";
    static constexpr const char* ROULETTE_ADV_POPUP = "RoulettePopUp";
    static constexpr const char* BG_SELECTOR_POPUP = "BGSelectorPopUp";
};

}  // namespace game
