#pragma once

#include "game/Ads/Core/GDPRAnswerEnum.h"
#include "game/foundation/core/Data.h"
#include "game/foundation/core/PlayerConfig.h"
#include "game/foundation/core/SerializableDictionary.h"
#include "game/progression/GameFlow/LevelProfile.h"

namespace game {

struct GameBehaviour;
class Profile;

using SerializedCurrencyDictionary = SerializableDictionary<std::string, int>;
using SerializedAmountOfAnalyticDictionary = SerializableDictionary<std::string, int>;

/// The part of the player's lasting state that any level-based game has, and the progression rules that
/// follow from the level history. The rules that take no threshold or settings read the flow controller's.
/// A field's initial value here is what it reads as when a file lacks it.
class Profile_Template : public Data<Profile> {
public:
    /// The flow forced a new profile or found it to be of another version.
    bool UpdateBD = false;
    /// The data version that the profile was made or last adapted for.
    int VersionCode = 0;
    /// The first-run setup is still to come.
    bool NewProfile = false;
    bool FirstLevelStarted = false;
    std::string ProfileName;
    PlayerConfig Settings;
    /// In the order recorded. `AddToHistory` appends to it.
    std::vector<LevelProfile> LevelHistory;
    bool CookiesSeen = false;
    SerializedCurrencyDictionary Currency;
    bool NoAds = false;
    ZorvanGDPR::GDPRAnswerEnum GDPRAnswer = ZorvanGDPR::GDPRAnswerEnum::NoAnswer;
    bool RatePopUpSeen = false;
    /// The tile whose unlocking the level map has yet to show; -1 for none.
    int UnlockTileAnimation = 0;
    std::vector<std::string> TutorialsCompleted;
    SerializedAmountOfAnalyticDictionary AnalyticsCount;

    std::string SAVE_FILE() const override { return "ProfileFile.dat"; }
    void Fields(Archive& ar);

    bool IsTutorialCompleted(const std::string& tutorialAlias) const;
    /// False when it had been completed before.
    bool CompleteTutorial(const std::string& tutorialAlias);

    /// Appends `entry` as the newest one, also when the device's clock has been set back.
    void AddToHistory(LevelProfile entry);

    // An entry is won at a threshold when its result reaches it and it was not aborted. A pointer to an entry
    // is null for none, and valid until the history changes.

    std::vector<LevelProfile> GetHistory_LevelsAboveBeated(float threshold) const;
    /// Counts wins: a level that was won twice counts twice.
    int GetHistory_DistinctLevelsCompleted(float threshold) const;
    const LevelProfile* GetHistory_MostRecentBeated(float threshold) const;
    const LevelProfile* GetHistory_MostRecentBeated_OnTile(int tile, float threshold) const;
    std::optional<int> GetHistory_GreaterLevelEverBeated(float BeatedThreshold) const;
    /// These two go by the result alone, so aborted entries count.
    bool GetHistory_IsTileUnlocked(int tile, const GameBehaviour& gb) const;
    bool GetHistory_IsLevelBeated(int levelID, const GameBehaviour& gb) const;

    /// The last level of a finite table has been won.
    bool GameBeated() const;
    /// The level to play next, or a level number of `GoToGameParameters`. `StraightNext` says that the player
    /// comes straight from a level. Past the last level this ends the game, which may clear the history.
    int GetNextLevel_ID(bool StraightNext);
    int GetNextLevel_AfterLastLevel(bool isStraightNext);
    int GetNextLevel_Endgame() const;
    void EndGame();
    /// The levels won and the one after the greatest of them, ascending.
    std::vector<int> GetLevelsAvalaible() const;
    std::vector<int> GetAllLevelsInLevelParameters() const;

protected:
    Profile_Template() = default;
    explicit Profile_Template(int version);

    virtual void EndGameHappened() = 0;

private:
    bool gameBeated_ = false;  // Only keeps its place in the file.
};

}  // namespace game
