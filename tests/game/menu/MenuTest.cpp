/*
 * Checks what the main menu offers and where its buttons lead, depending on the rules in
 * GameBehaviour and the player's progress. Most tests change a rule or the progress, enter the
 * menu and look at what it shows. A change made while the menu is open is followed by a second
 * entry through Reenter.
 */
#include "engine/resources/Resources.h"
#include "game/foundation/BasicTools/DebugPanel.h"
#include "game/foundation/ScriptableBBDD/DBReader.h"
#include "game/foundation/core/Profile.h"
#include "game/progression/GameFlow/GameFlow.h"
#include "game/progression/GameFlow/LevelSession.h"
#include "game/table/GameController_Template.h"
#include "support/GameTest.h"
#include "support/Journeys.h"
#include "support/SettingsJourneys.h"

namespace game {
namespace {

using namespace test;

class Menu : public GameTest {
protected:
    Menu() {
        // Empty scenes are enough, since the tests only check that the menu leads there.
        for (const char* scene : {"Game", "LevelsMenu"}) Scenes::Register(scene, [](Object&) {});
    }

    void Reenter() {
        GameFlow::i()->ChangeScene("Menu", LoadingMode::Sync);
        Step(4);
    }

    void WinUpTo(int level) {
        Scenes::ActiveRoot().AddChild("Cheat", false).Add<DebugPanel>().FakeLevels(level);
        Reenter();
    }

    // The menu has to see the changes made through this pointer, so the tests rely on the loaded
    // resource being shared rather than copied.
    std::shared_ptr<GameBehaviour> Rules = Resources::Load<GameBehaviour>("GameBehaviour");
};

TEST_F(Menu, PlayNamesTheLevelThatItStartsAlsoRightAfterAWin) {
    Rules->HandleStartSession = true;
    StartAtMenu(*this);
    EXPECT_EQ(TextOf("NextLevel"), "Level 1");
    EXPECT_FALSE(Sees("Levels"));
    Tap("Play");
    ArriveAt(*this, "Game");
    EXPECT_EQ(GameFlow::i()->CurrentSession->LevelID(), 1);

    // Marks the running level as won without playing it, so the menu must move on to level 2 by
    // itself.
    GameFlow::i()->CurrentSession->FinishedSession = true;
    Reenter();
    EXPECT_EQ(TextOf("NextLevel"), "Level 2");
}

TEST_F(Menu, TheMapIsReachedByItsButtonOrByPlay) {
    Rules->PlayButtonTakesToGame = false;
    StartAtMenu(*this);
    for (const char* button : {"Map", "Play"}) {
        Tap(button);
        ArriveAt(*this, "LevelsMenu");
        Reenter();
    }
}

TEST_F(Menu, TheMapButtonFollowsTheRulesAndGoesWithTheLastLevel) {
    StartAtMenu(*this);
    const auto offersMap = [&](ButtonToMapEnum rule, bool newPlayer) {
        Rules->ButtonToMap = rule;
        Profile::instance()->NewProfile = newPlayer;
        Reenter();
        EXPECT_EQ(Sees("Welcome"), newPlayer);
        return Sees("Map");
    };
    EXPECT_FALSE(offersMap(ButtonToMapEnum::Never, false));
    EXPECT_FALSE(offersMap(ButtonToMapEnum::DisabledOnFirstPlay, true));
    EXPECT_TRUE(offersMap(ButtonToMapEnum::DisabledOnFirstPlay, false));
    EXPECT_TRUE(offersMap(ButtonToMapEnum::Always, true));
    // The rule is still Always from the case above, so it is the lack of further levels that hides
    // the button.
    WinUpTo(DBReader::GetMaxLevel());
    EXPECT_FALSE(Sees("Map"));
    EXPECT_FALSE(Sees("NextLevel"));
}

TEST_F(Menu, TheSelectorOffersTheLevelsReachedAndStartsTheChosenOne) {
    Rules->UseMenuLevels = false;
    Rules->UseLevelSelector = Rules->HandleStartSession = true;
    StartAtMenu(*this);
    // With four levels won, the fifth is the highest on offer.
    WinUpTo(4);
    EXPECT_EQ(TextOf("Levels"), "Level 5");
    Tap("Levels");
    EXPECT_FALSE(Sees("Level 6"));
    Tap("Level 3");
    Tap("Play");
    EXPECT_EQ(GameFlow::i()->CurrentSession->LevelID(), 3);
}

TEST_F(Menu, BackQuitsOnlyOnASecondPressInTimeAndNeverFromAPopUp) {
    StartAtMenu(*this);
    OpenSettings(*this);
    Back();
    // The first press closes the settings. This one follows at once and must not count as a first
    // press on the menu.
    Back();
    Wait(0.5f);
    EXPECT_FALSE(Sees("Press back again to exit"));
    EXPECT_TRUE(CanTap("Play"));

    Back();
    Wait(0.5f);
    EXPECT_TRUE(Sees("Press back again to exit"));
    // By now 3.1 seconds have passed since the notice was called up, so the next press is a first
    // one again. The press after that comes 2.5 seconds later, still in time, and quits.
    Wait(2.6f);
    Back();
    Wait(2.5f);
    ASSERT_TRUE(Running());
    Back();
    EXPECT_FALSE(Running());
}

TEST_F(Menu, AnyButtonAcceptsTheCookiesNoticeForGood) {
    // Stays set for both starts, so the banner is missing from the second only because the
    // acceptance was saved.
    Options.Eu = true;
    InFreshProcess([&] {
        StartAtMenu(*this);
        EXPECT_TRUE(Sees("CookiesBanner"));
        Tap("Roulette");
        EXPECT_FALSE(Sees("CookiesBanner"));
        EXPECT_EQ(GameController_Template::LastIDLevel, 1);
        Quit();
    });
    StartAtMenu(*this);
    EXPECT_FALSE(Sees("CookiesBanner"));
}

}  // namespace
}  // namespace game
