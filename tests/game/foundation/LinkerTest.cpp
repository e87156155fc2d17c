/*
 * Presses the link buttons and reads the device's list of opened addresses, in order. A pause and
 * return of the app stands for another app taking the link over, which keeps the web address from
 * following. The banner test builds a new banner object for each visit to the menu and changes the
 * player's region and profile between visits.
 */
#include "game/foundation/Linker/Linker.h"

#include "game/foundation/Linker/Cookies.h"
#include "game/foundation/Linker/LinkerInitialize.h"
#include "support/PluginTest.h"

namespace game {
namespace {

using testing::ElementsAre;

class Links : public test::PluginTest {
protected:
    Links() { StartPlugin<LinkerInitialize>(); }

    static void LeaveAndReturn() {
        App::NotifyPause(true);
        App::NotifyPause(false);
    }
    static Cookies& EnterMenu() {
        // The former instance is destroyed and a frame run before the next one is added, so that
        // the two do not overlap.
        if (Cookies* old = Cookies::i()) old->Owner().Destroy();
        test::RunFrames();
        Object& object = Scenes::ActiveRoot().AddChild("Cookies");
        Cookies& cookies = object.Add<Cookies>();
        cookies.CookiesGO = object.AddChild("Banner");
        test::RunFrames();
        return cookies;
    }

    const std::vector<std::string>& opened = Desktop.Device.OpenedUrls;
};

TEST_F(Links, TheBrowserStaysShutWhenTheAppTakesOver) {
    Linker::i()->OPEN_MARKET_LINK();
    // The second press adds no address of its own; the list ends with one entry for both.
    Linker::i()->OPEN_MARKET_LINK();
    LeaveAndReturn();
    test::RunFor(2);
    EXPECT_THAT(opened, ElementsAre("market://details?id=com.example.klondike"));
}

TEST_F(Links, TheBrowserOpensAfterTheWaitDespiteAnEarlierPause) {
    // This pause comes before the link is opened, so it must not count as a takeover.
    LeaveAndReturn();
    Linker::i()->OPEN_FB_LINK();
    test::RunFor(0.9f);
    // The wait ends between 0.9 and 1.1 seconds: so far only the app's address is open, and the
    // web address follows before the next link is pressed.
    EXPECT_EQ(opened.size(), 1u);
    test::RunFor(0.2f);
    Linker::i()->OPEN_TWITTER_LINK();
    test::RunFor(1.1f);
    EXPECT_THAT(opened, ElementsAre("fb://page/com.example.klondike", "https://social.example.com/klondike",
                                    "twitter://user?screen_name=com.example.klondike",
                                    "https://news.example.com/klondike"));
}

TEST_F(Links, TheCookiesBannerShowsToEuPlayersUntilTheyAccept) {
    Desktop.Bridge.EuUser = true;
    EXPECT_FALSE(EnterMenu().CookiesGO->ActiveSelf()) << "there is no flow";

    const Profile& profile = AddFlow();
    Desktop.Bridge.EuUser = false;
    EXPECT_FALSE(EnterMenu().CookiesGO->ActiveSelf());
    // Closing a banner that was not shown must not mark the cookies as seen, or the visit below
    // would not show it.
    Cookies::i()->CloseCookies();
    EXPECT_FALSE(profile.CookiesSeen);

    Desktop.Bridge.EuUser = true;
    Cookies& cookies = EnterMenu();
    EXPECT_TRUE(cookies.CookiesGO->ActiveSelf());
    // Opening the terms counts as accepting: the banner hides at once and stays hidden on the next
    // visit.
    cookies.OpenCookiesURL();
    EXPECT_THAT(opened, ElementsAre("https://example.com/klondike/terms"));
    EXPECT_FALSE(cookies.CookiesGO->ActiveSelf());
    EXPECT_FALSE(EnterMenu().CookiesGO->ActiveSelf());
}

}  // namespace
}  // namespace game
