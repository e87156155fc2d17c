/*
 * Exercises the settings in their two forms, the pop-up with switches and the settings panel, from
 * the tap to the value in force. The tests compare three things: what the screen shows, what the
 * profile, sound system and localization hold, and what is left after a restart. Restarts are
 * played by running the first part in a fresh process and starting again in the test itself. The
 * purchase tests answer the store's dialogue and then look at the profile and the button.
 */
#include "game/economy/IAPs/IAPEvents.h"
#include "game/foundation/core/Profile.h"
#include "game/presentation/SoundFrameWork/SoundSystem.h"
#include "game/presentation/TavloLocalization/Localization.h"
#include "game/presentation/settings/SettingController.h"
#include "game/presentation/settings/SettingsEvents.h"
#include "game/presentation/settings/SettingsPanelController.h"
#include "game/progression/GameFlow/GameFlow.h"
#include "game/progression/GameFlow/LevelSession.h"
#include "support/GameTest.h"
#include "support/Journeys.h"
#include "support/SettingsJourneys.h"
#include "support/Shopping.h"

namespace game {
namespace {

using namespace test;
using testing::ElementsAre;

// The fixture passes itself as the owner when it registers listeners, which is why it is Tracked
// as well.
class Settings : public GameTest, public Tracked {
protected:
    void Open() {
        StartAtMenu(*this);
        OpenSettings(*this);
    }

    /// The switches as the screen shows them, from top to bottom.
    std::vector<bool> Shown() {
        std::vector<bool> states;
        for (const char* name : kSwitches) states.push_back(Find(name).Descendant("On")->ActiveSelf());
        return states;
    }

    // The values that the game really uses, in the order of kSwitches. The tests compare this list
    // with Shown index by index, so a new switch must take the same place in both.
    static std::vector<bool> InForce() {
        return {SoundSystem::i()->MasterSoundVolume() > 0, Player().autoCompleteActive(),
                Player().GestureActive, Player().timeActive, Player().Settings.UseNotifications};
    }

    void AskToRemoveAds(const std::string& button) {
        Tap("NoAds");
        AnswerStore(*this, button);
    }

    static Profile& Player() { return *Profile::instance(); }

    static constexpr const char* kSwitches[] = {"Switches/Sound", "Switches/AutoComplete",
                                                "Switches/Gestures", "Switches/Timer",
                                                "Switches/Notifications"};
};

TEST_F(Settings, AFirstStartSpeaksTheDevicesLanguageOrElseEnglish) {
    const std::pair<const char*, const char*> cases[] = {
        {"es_MX", "Jugar"}, {"ar_EG", "الخريطة"}, {"th_TH", "Play"}};
    // Each locale gets its own data folder and process, because the device's language counts only
    // on a first start. Thai is not among the languages on offer, so that case ends in English.
    for (const auto& [locale, text] : cases) {
        Options.Locale = locale;
        Options.DataDir = Folder.Path() / locale;
        InFreshProcess([&, text = text] {
            StartAtMenu(*this);
            EXPECT_TRUE(Sees(text)) << text;
        });
    }
}

TEST_F(Settings, EachSwitchActsAtOnceAndSurvivesARestart) {
    // Only text comes back from the other process, so the states are printed there and compared as
    // strings after the restart.
    const std::string left = FromFreshProcess([&] {
        Open();
        std::vector<bool> expected = InForce();
        for (std::size_t index = 0; index < expected.size(); ++index) {
            Tap(kSwitches[index]);
            expected[index].flip();
            // The whole list is compared after each tap, so a switch that also moved another one
            // would be caught.
            EXPECT_EQ(Shown(), expected);
            EXPECT_EQ(InForce(), expected);
        }
        Quit();
        return testing::PrintToString(expected);
    });
    Open();
    EXPECT_EQ(testing::PrintToString(Shown()), left);
    EXPECT_EQ(InForce(), Shown());
}

TEST_F(Settings, TheLanguageCyclesBothWaysShowsAtOnceAndSurvivesARestart) {
    InFreshProcess([&] {
        Open();
        // From English, one step back is Chinese. Two steps forward then pass English again and
        // reach Spanish.
        Tap("PreviousLanguage");
        EXPECT_TRUE(Sees("设置"));
        Tap("NextLanguage");
        Tap("NextLanguage");
        EXPECT_EQ(TextOf("LanguageName"), "ESPAÑOL");
        EXPECT_EQ(TextOf("NextLevel"), "Nivel 1");
        Quit();
    });
    Open();
    EXPECT_TRUE(Sees("Sonido"));
    EXPECT_THAT(SettingController::i()->PossibleLanguages,
                testing::UnorderedElementsAreArray(Localization::GetAllSystemLanguages()));
}

TEST_F(Settings, EachLanguageIsCalledByItsOwnName) {
    Open();
    std::map<DeviceLanguage, std::string> names;
    // One full round of the languages, each name stored under the language selected at that
    // moment.
    for (std::size_t step = 0; step < SettingController::i()->PossibleLanguages.size(); ++step) {
        names[Localization::SelectedLanguage()] = TextOf("LanguageName");
        Tap("NextLanguage");
    }
    std::set<std::string> distinct;
    for (const auto& [language, name] : names) {
        EXPECT_FALSE(name.empty()) << ToString(language);
        EXPECT_TRUE(distinct.insert(name).second) << name;
    }
    using enum DeviceLanguage;
    const std::pair<DeviceLanguage, const char*> named[] = {{ChineseSimplified, "简体中文"},
                                                            {Dutch, "NEDERLANDS"},
                                                            {Ukrainian, "УКРАЇНСЬКА"},
                                                            {German, "DEUTSCH"}};
    // A language that the round never reached gives an empty name here and fails the comparison.
    for (const auto& [language, name] : named) EXPECT_EQ(names[language], name) << ToString(language);
}

TEST_F(Settings, TheGesturesHelpOpensOverThemAtOnceAndLeavesThemOpen) {
    for (const bool panel : {false, true}) {
        // Separate folders keep the first variant's saved data out of the second one's start.
        Options.DataDir = Folder.Path() / (panel ? "panel" : "settings");
        InFreshProcess([&] {
            if (panel) UseTheSettingsPanel();
            Open();
            OpenPopUp(*this, "GesturesInfo");
            EXPECT_TRUE(CanTap("GotIt")) << panel;
            EXPECT_FALSE(CanTap("GesturesInfo")) << panel;
            Tap("GotIt");
            Wait(1);
            // The button can be tapped again, so closing the help has left the settings open
            // beneath it.
            EXPECT_TRUE(CanTap("GesturesInfo")) << panel;
        });
    }
}

TEST_F(Settings, ClosingReportsOnlyWhatEndedUpDifferent) {
    std::vector<std::string> heard;
    GEvent_Settings_SettingChanged::RegisterListener(
        this, [&](const auto& change) { heard.push_back(change.SettingName + (change.Active ? "+" : "-")); });
    SettingController::CloseClicked.Add(this, [&] { heard.push_back("closing"); });
    SettingController::AfterClose.Add(this, [&] { heard.push_back("closed"); });
    StartAtMenu(*this);
    Player().timeActive = false;
    OpenSettings(*this);
    // Gestures is tapped twice and ends where it began, so it is not reported. Timer goes from off
    // to on and Sound from on to off.
    for (const char* name : {"Timer", "Gestures", "Sound", "Gestures"}) Tap(std::string("Switches/") + name);
    ClosePopUp(*this);
    OpenSettings(*this);
    ClosePopUp(*this);
    // The changes are reported between the two closing events, sound first although the timer was
    // tapped before it. The second visit changes nothing and gives the closing events alone.
    EXPECT_THAT(heard, ElementsAre("closing", "Sound-", "Time+", "closed", "closing", "closed"));
}

TEST_F(Settings, TheListIsRoundedOffAtItsEnds) {
    Open();
    for (const char* shape : {"Sound/Top", "Gestures/Middle", "Notifications/Bottom"})
        EXPECT_TRUE(Sees(shape));
    EXPECT_FALSE(Sees("Sound/Middle"));
}

TEST_F(Settings, LinksOpenTheirPages) {
    Open();
    Tap("Terms");
    Tap("Rate");
    // Rate accounts for two of the three entries, the store app's link and then the web page. The
    // wait gives the second one time to open.
    Wait(1.1f);
    EXPECT_THAT(Desktop().Device.OpenedUrls,
                ElementsAre("https://example.com/klondike/terms", "market://details?id=com.example.klondike",
                            "https://store.example.com/klondike"));
}

TEST_F(Settings, NoAdsIsOfferedOnlyWhileItCanBeBought) {
    StartAtMenu(*this);
    Desktop().Device.Online = false;
    OpenSettings(*this);
    EXPECT_FALSE(Sees("NoAds"));
    // The settings are closed and opened again so that the button is judged anew with the device
    // online.
    ClosePopUp(*this);

    Desktop().Device.Online = true;
    OpenSettings(*this);
    AskToRemoveAds("StoreCancel");
    // Tapping the button a second time also shows that a cancelled purchase leaves it on offer.
    AskToRemoveAds("StoreBuy");
    EXPECT_TRUE(Player().NoAds);
    EXPECT_FALSE(Sees("NoAds"));
}

TEST_F(Settings, DuringASaleNoAdsCostsTheSalePrice) {
    std::string bought;
    GEvent_IAPS_PurchaseStatus::RegisterListener(this, [&](const auto& status) { bought = status.Product; });
    StartAtMenu(*this);
    // The sale has to be running before the settings open. The product bought then tells which
    // price was used.
    Player().Sale()->SetSale(IAP_SaleType::Sale50percent, std::chrono::hours(1));
    OpenSettings(*this);
    AskToRemoveAds("StoreBuy");
    EXPECT_EQ(bought, "noads_sale");
    EXPECT_TRUE(Player().NoAds);
}

class SettingsPanel : public Settings {
protected:
    SettingsPanel() { UseTheSettingsPanel(); }
    // Works only while the panel is in the scene, so the settings must be opened first.
    static SettingsPanelController& Panel() { return *Scenes::Find<SettingsPanelController>(); }
};

TEST_F(SettingsPanel, TheSoundTickIsNotUndoneByALaterCommit) {
    StartAtMenu(*this);
    Player().Settings.SetMasterSoundVolume(0.4f);
    OpenSettings(*this);
    // The panel knows only on and off: on opening, a volume of 0.4 becomes 0 and the tick is
    // missing.
    EXPECT_EQ(Player().Settings.MasterSoundVolume(), 0);
    EXPECT_FALSE(Sees("Sound/Box/Tick"));

    Tap("Sound");
    // A second commit from another switch. It must not write the old sound value back over the one
    // just ticked.
    Panel().Button_Not(false);
    Wait(0.3f);
    EXPECT_TRUE(Sees("Sound/Box/Tick"));
    EXPECT_EQ(SoundSystem::i()->MasterSoundVolume(), 1);
    EXPECT_FALSE(Player().Settings.UseNotifications);
}

TEST_F(SettingsPanel, PendingChangesWaitForTheCloseAndANewLanguageEndsTheLevel) {
    Open();
    // With this off, the highlight follows the taps while the language, the music and the running
    // level stay as they are until the panel closes.
    Panel().autoCommit = false;
    GameFlow::i()->CurrentSession->StartSession(1, 1, 1, false);
    Tap("German");
    Panel().Button_Music(false);
    EXPECT_TRUE(Sees("German/Highlight"));
    EXPECT_FALSE(Sees("English/Highlight"));
    EXPECT_EQ(Localization::SelectedLanguage(), DeviceLanguage::English);
    EXPECT_TRUE(GameFlow::i()->CurrentSession->IsRunning());

    ClosePopUp(*this);
    EXPECT_TRUE(Sees("Spielen"));
    EXPECT_EQ(Player().Settings.ChosenLanguage, DeviceLanguage::German);
    EXPECT_EQ(SoundSystem::i()->MasterMusicVolume(), 0);
    // The level was still running before the close, so it is the applied language that ends it.
    EXPECT_FALSE(GameFlow::i()->CurrentSession->IsRunning());
}

TEST_F(SettingsPanel, ItSeesThePurchaseThroughWhateverTheAnswer) {
    Open();
    AskToRemoveAds("StoreCancel");
    EXPECT_TRUE(Sees("NoAds"));
    AskToRemoveAds("StoreBuy");
    EXPECT_TRUE(Player().NoAds);
    EXPECT_FALSE(Sees("NoAds"));
    ClosePopUp(*this);
}

// The widths are 1.78, 2.085 and 2.66 times the height. Dividing 16:9 by the last would give 0.67,
// outside the tolerance around 0.7, so the scale does not follow the ratio all the way down.
TEST_F(SettingsPanel, ItShrinksOnScreensWiderThanSixteenToNine) {
    StartAtMenu(*this);
    for (const auto& [size, scale] :
         {std::pair{Vec2(960, 540), 1.0f}, {{2085, 1000}, 0.85f}, {{2600, 977}, 0.7f}}) {
        Resize(size.x, size.y);
        Step(3);
        OpenSettings(*this);
        EXPECT_NEAR(Panel().Owner().Child("SafeArea")->Scale.x, scale, 0.005f);
        ClosePopUp(*this);
    }
}

}  // namespace
}  // namespace game
