#pragma once

#include "game/foundation/core/SerializableDictionary.h"

namespace game {

/// Whether an event's name carries the language code. `Both` sends it without, and then with.
enum class AnalyticsLocalizeType { Yes, No, Both };

/// The order of a name's parts: N is the base text, X the amount and L the language code.
enum class AnalyticsOrder { N_X_L, L_N_X, X_L_N, L_X_N };

/// A slot: how one kind of event is named, and which of its amounts are sent.
struct SingleAnalyticConfig {
    bool Use = false;
    /// The amount is written into the name instead of being sent as a parameter.
    bool LegacyAnalytic = false;
    std::string Text;
    std::string ParameterName;
    AnalyticsLocalizeType Localize = AnalyticsLocalizeType::Yes;
    /// An amount in the name is padded to this. Larger amounts raise it for the rest of the run.
    int AmountOfDigits = 0;
    AnalyticsOrder FormatOrder = AnalyticsOrder::N_X_L;
    /// Only multiples of this are sent.
    int ModuleTo = 1;
    /// Only amounts within the bounds are sent.
    bool Constrained = false;
    int MinConstrain = 0;
    int MaxConstrain = 1;

    /// Whether an event with this amount is sent. A bound of 0 or less is open.
    bool Admits(int amount) const;
    /// Whether this is the slot for the amount among several. Only a bound below 0 is open.
    bool Covers(int amount) const;

    void Fields(Archive& ar) {
        RECORD_FIELDS(ar, Use, LegacyAnalytic, Text, ParameterName, Localize, AmountOfDigits, FormatOrder,
                      ModuleTo, Constrained, MinConstrain, MaxConstrain);
    }
};

/// A slot that counts its events for each player.
struct SingleAnalyticConfig_x : SingleAnalyticConfig {
    /// The key of its counter.
    std::string UniqueID;

    void Fields(Archive& ar) {
        SingleAnalyticConfig::Fields(ar);
        RECORD_FIELDS(ar, UniqueID);
    }
};

using SpecialGroupingAnalyticDictionary_int = SerializableDictionary<std::string, int>;

/// A slot whose names tell which group an amount falls into.
struct SingleAnaltticConfig_SpecialGrouping : SingleAnalyticConfig {
    /// From a group's text to its least amount.
    SpecialGroupingAnalyticDictionary_int SpecialGroupingDic;

    /// Empty below the lowest group.
    std::string GroupOf(int amount) const;

    void Fields(Archive& ar) {
        SingleAnalyticConfig::Fields(ar);
        RECORD_FIELDS(ar, SpecialGroupingDic);
    }
};

struct AnalyticsSettings {
    SingleAnalyticConfig NewUser;
    /// An interstitial opened; an ad granted its reward.
    SingleAnalyticConfig_x Interstitial_X, Rewarded_X;
    /// The milestones: three ranges of the number of sessions that the player has started.
    SingleAnalyticConfig Level_X_1, Level_X_26, Level_X_101;
    SingleAnalyticConfig Start, Win, Lose, Restart;
    /// A rewarded ad unlocked hint and undo.
    SingleAnalyticConfig AdPanel_Reward;
    /// A pacing check is about to show an interstitial.
    SingleAnalyticConfig Interstitial_Check;
    SingleAnalyticConfig Notification, Share;

    void Fields(Archive& ar) {
        RECORD_FIELDS(ar, NewUser, Interstitial_X, Rewarded_X, Level_X_1, Level_X_26, Level_X_101, Start, Win,
                      Lose, Restart, AdPanel_Reward, Interstitial_Check, Notification, Share);
    }
};

}  // namespace game
