#pragma once

#include "game/foundation/core/Singleton.h"
#include "game/online/Rate/RateSettings.h"

namespace game {

/// Holds the rate prompt's settings for the run, and offers a prompt in two steps that first asks whether
/// the player likes the game.
class RateManager_Template : public SingletonNonPersistant<RateManager_Template> {
public:
    static constexpr const char* prefsPathFromResources = "RateSettings";

    /// The first record stays.
    virtual void Initialize(std::shared_ptr<const RateSettings> mySettings);
    bool HasSettings() const { return settings_ != nullptr; }
    /// Empty without a record.
    const RateSettings& settings() const;

    const std::vector<int>& LevelsToShowRatePopUp() const { return settings().RateLevels; }
    const std::string& FirstPopUp_PresetAlias() const { return settings().PopUpPreset_first; }
    const std::string& SecondPopUp_PresetAlias_Android() const {
        return settings().PopUpPreset_second_Android;
    }
    const std::string& SecondPopUp_PresetAlias_IOS() const { return settings().PopUpPreset_second_IOS; }

    /// A prompt was shown during this session.
    virtual bool RatePopUpOnThisLevel() const = 0;
    virtual void SetRatePopUpOnThisLevel(bool shown) = 0;
    virtual int CurrentLevelID() const = 0;
    virtual bool NewSession() const = 0;
    /// The player is never asked again.
    virtual bool RatePopUpSeen() const = 0;
    virtual void SetRatePopUpSeen(bool seen) = 0;

    /// Shows the two-step prompt if it is due, and answers whether it did. Without `ShowPopUp` it only
    /// answers whether the current level is one for it.
    virtual bool CheckRatePopup(bool ShowPopUp);
    /// The player agreed to rate: ends the prompts and opens the store page.
    void Rate();

private:
    void AskForRating();

    std::shared_ptr<const RateSettings> settings_;
};

}  // namespace game
