/*
 * Checks what the player's profile writes to disk, how it repairs bad values on loading, and which
 * changes to it are announced or refused. The fixture replaces the deck resource with a small
 * known one, because stored deck choices are checked against that list. Tests then either change a
 * live profile and read its file, or write a file first and boot from it.
 */
#include "game/Klondike/GamePokerDecks.h"
#include "game/economy/IAPs/IAP_Sale.h"
#include "game/foundation/core/ProfileEvents.h"
#include "support/FlowTest.h"
#include "support/SaveFiles.h"

namespace game {
namespace {

using namespace test;
using testing::ElementsAre;

class PlayerProfile : public FlowTest {
protected:
    // Keys and their order matter here: "plain" is the anverso a profile starts with, and "red",
    // the fifth reverso, is the one used when no valid choice is stored.
    PlayerProfile() {
        auto decks = std::make_shared<GamePokerDecks>();
        for (const char* key : {"plain", "fancy"})
            decks->Anversos.Add(key, std::make_shared<PokerDeckStore>());
        for (const char* key : {"1", "2", "3", "4", "red", "blue"}) decks->Reversos.Add(key, {});
        Resources::Override("Decks/GameDecks", decks);
    }
};

TEST_F(PlayerProfile, KeepsItsFileFormat) {
    LoadData();
    RecordWins({1});
    Player().Sale()->TypeOfSale = IAP_SaleType::Sale50percent;
    Player().CreditedTransactions = {"order-1"};
    Player().Settings.SetMasterMusicVolume(0.3f);
    EXPECT_TRUE(Player().CompleteTutorial("map"));
    EXPECT_FALSE(Player().CompleteTutorial("map"));
    Player().Save();

    const Json file = Json::Parse(SavedText("ProfileFile.dat"));
    // Names are compared in file order, so renaming, moving or adding a saved field fails here
    // before it can change the format that existing saves use.
    EXPECT_EQ(
        MemberNames(file),
        "Save_Time_Binary Saveable FirstSave UpdateBD VersionCode NewProfile FirstLevelStarted ProfileName "
        "Settings _LevelHistory CookiesSeen Currency NoAds GDPRAnswer RatePopUpSeen _UnlockTileAnimation "
        "_GameBeated _TutorialsCompleted _AnalyticsCount played_levels played_levels_should_increase "
        "_levelsRateWasShown _unlockedAnversos _selectedAnverso _unlockedReversos _selectedReverso "
        "_unlockedBackgrounds _selectedBackground _selectedBackground_string Level1Choice "
        "_currentSelectedGameMode _DrawMode _DiffMode _autoComplete_Active _time_Active _gesturesActive "
        "_sale "
        "ScheduledNotificationIDs NotificationScheduledTime _firstTimeShare _creditedTransactions");
    EXPECT_EQ(MemberNames(file["Settings"]),
              "ChosenLanguage _masterSoundVolume _masterMusicVolume _useNotifications");
    EXPECT_EQ(MemberNames(file["_LevelHistory"].Items().at(0)),
              "Beated LevelAborted Parameters Level Tile _sessionStarted_binary _sessionFinished_binary");
    EXPECT_EQ(ToJson(*std::make_shared<Profile>(1)->Load()), ToJson(Player()));
}

TEST_F(PlayerProfile, ImpossibleOrMissingChoicesAreMendedWithoutLosingProgress) {
    // The selected anverso is an index into the stored list of four, so 3 means "fancy". Dropping
    // the unknown "gone" and the second "plain" leaves two entries, and the choice must still be
    // "fancy", now at index 1. Numbers out of range go to a valid value: volume 7 becomes 1 and
    // difficulty 9 becomes Hard.
    WriteSave("ProfileFile.dat",
              R"({"FirstSave":true,"VersionCode":-2147483648,"Settings":{"_masterSoundVolume":7},
        "_LevelHistory":[{"Beated":1,"Parameters":{"ID":8}}],"_DrawMode":0,"_DiffMode":9,"_selectedReverso":-4,
        "_unlockedAnversos":["gone","plain","plain","fancy"],"_selectedAnverso":3})");
    Boot();
    EXPECT_EQ(Player().GetNextLevel_ID(false), 9);
    EXPECT_THAT(Player().UnlockedAnversos, ElementsAre("plain", "fancy"));
    EXPECT_EQ(Player().GetMyCurrentAnverso_key(), "fancy");
    EXPECT_EQ(Player().GetMyCurrentReverso_key(), "red");
    EXPECT_EQ(Player().Settings.MasterSoundVolume(), 1);
    EXPECT_EQ(Player().DrawMode, DrawModeEnum::One);
    EXPECT_EQ(Player().DiffMode, DifficultyEnum::Hard);
    EXPECT_FALSE(Player().Sale()->isOnSale());
}

TEST_F(PlayerProfile, OnlyKnownDecksUnlockAndOnlyUnlockedOnesAreSelected) {
    std::vector<std::string> heard;
    GEvent_Profile_UnlockedDeckAdded::RegisterListener(
        &Scenes::World(), [&](const auto& e) { heard.push_back("+" + e.Deck_Key_New); });
    GEvent_Profile_SelectedDeckChanged::RegisterListener(
        &Scenes::World(), [&](const auto& e) { heard.push_back(e.Deck_Key_Old + ">" + e.Deck_Key_New); });
    Profile profile(1);
    // These ten calls give five events. Choosing a locked deck, an index past the list, an unknown
    // key or one already unlocked stays silent, and "fancy" is no reverso. Choosing index 0 again
    // is still announced, as "plain>plain".
    profile.SetSelectedAnverso("fancy");
    profile.SetSelectedAnverso(1);
    profile.SetSelectedAnverso(0);
    for (const char* key : {"unknown", "fancy", "fancy"}) profile.AddUnlockedAnverso(key);
    profile.SetSelectedAnverso("fancy");
    for (const char* key : {"fancy", "blue"}) profile.AddUnlockedReverso(key);
    profile.SetSelectedReverso("blue");
    EXPECT_THAT(heard, ElementsAre("plain>plain", "+fancy", "plain>fancy", "+blue", "red>blue"));
}

TEST_F(PlayerProfile, OnlyTheFirstShareEarnsCoins) {
    LoadData();
    Player().Shared(false);
    Player().Shared(false);
    EXPECT_EQ(Player().Currency.At("Money"), kStartingCoins + 50);
}

TEST_F(PlayerProfile, SwitchingAutocompleteOnLetsTheLevelOfferItAgain) {
    LoadData();
    Session().DontShowAutoCompleteAgain = true;
    // Off has to come first: the flag starts true and must survive switching off, whereas
    // switching on clears it.
    for (const bool on : {false, true}) {
        Player().SetAutoCompleteActive(on);
        EXPECT_EQ(Session().DontShowAutoCompleteAgain, !on);
    }
}

}  // namespace
}  // namespace game
