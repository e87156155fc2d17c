#pragma once

#include "engine/render/Sprite.h"
#include "game/Klondike/KlondikeEnums.h"
#include "game/foundation/core/Profile_Template.h"
#include "game/progression/GameFlow/CardGame_Mode.h"

namespace game {

class IAP_Sale;
class LevelSession;
struct PokerDeckStore;

/// The player's lasting state, saved as "ProfileFile.dat". The flow controller owns and saves the one profile
/// of the run. A copy carries every saved field and shares the sale.
class Profile : public Profile_Template {
public:
    enum class SmallPopupResponseEnum { None, Unknown, Yes, No, Cancel };

    /// How many level sessions have been started.
    int Played_Levels = 0;
    bool Player_Levels_Should_Increase = false;
    std::vector<int> LevelsRateWasShown;
    /// Keys of the card catalogue, each once: the face sets (anversos) and the backs (reversos).
    std::vector<std::string> UnlockedAnversos;
    std::vector<std::string> UnlockedReversos;
    std::vector<std::string> UnlockedBackgrounds;
    std::string SelectedBackground_string;
    /// The answer to the first-play question.
    SmallPopupResponseEnum Level1Choice = SmallPopupResponseEnum::None;
    CardGame_Mode CurrentSelectedGameMode = CardGame_Mode::Klondike;
    DrawModeEnum DrawMode = DrawModeEnum::One;
    DifficultyEnum DiffMode = DifficultyEnum::Easy;
    /// The game timer is shown.
    bool timeActive = false;
    bool GestureActive = false;
    std::vector<int> ScheduledNotificationIDs;
    std::int64_t NotificationScheduledTime = 0;
    /// The reward for the first share has been given.
    bool FirstTimeShare = false;
    /// The store's transactions whose rewards have been granted, so that a replayed one grants nothing.
    std::vector<std::string> CreditedTransactions;

    /// An empty record to read a file into.
    Profile() = default;
    /// A new player's profile.
    explicit Profile(int version);
    Profile(std::string profileName, const PlayerConfig& settings, std::vector<LevelProfile> levels,
            int version);

    /// The flow controller's profile; null while there is none.
    static Profile* instance();
    /// How many entries of its history have a result above 0.
    static int TotalLevelID();
    /// How many entries its history has.
    static int PlayedLevels();

    /// Reading mends choices that the game cannot serve, such as a deck that the catalogue lacks.
    void Fields(Archive& ar);

    // Selecting what is not unlocked, or unlocking what the catalogue lacks, does nothing.

    int SelectedAnverso() const { return selectedAnverso_; }
    std::shared_ptr<PokerDeckStore> GetMyCurrentAnverso() const;
    std::string GetMyCurrentAnverso_key() const;
    void SetSelectedAnverso(int index);
    void SetSelectedAnverso(const std::string& key);
    void AddUnlockedAnverso(const std::string& key);

    int SelectedReverso() const { return selectedReverso_; }
    Sprite GetMyCurrentReverso() const;
    std::string GetMyCurrentReverso_key() const;
    void SetSelectedReverso(int index);
    void SetSelectedReverso(const std::string& key);
    void AddUnlockedReverso(const std::string& key);

    int SelectedBackground() const { return selectedBackground_; }

    bool autoCompleteActive() const { return autoCompleteActive_; }
    /// Switching it on lets the current level offer autocomplete again.
    void SetAutoCompleteActive(bool active);

    /// Made on first use.
    const std::shared_ptr<IAP_Sale>& Sale();

    /// Adds a session's gains to the balances; coins fly from the position when there is one. Does not save.
    void MergeSessionResults(const std::shared_ptr<LevelSession>& sessionResults,
                             std::optional<Vec2> WinButton_Reference_Position = {});
    /// The player shared the game. The first time earns coins, which fly from the position when asked to.
    void Shared(bool DoAnimate, std::optional<Vec2> ClickPosition = {});

private:
    void EndGameHappened() override;
    void MendChoices();

    int selectedAnverso_ = 0;
    int selectedReverso_ = 0;
    int selectedBackground_ = 0;
    bool autoCompleteActive_ = false;
    std::shared_ptr<IAP_Sale> sale_;
};

}  // namespace game
