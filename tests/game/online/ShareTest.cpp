/*
 * Drives sharing from the win pop-up, the settings and direct calls, and checks what arrives at
 * the desktop share sheet. A screenshot travels as the file share.png in the cache folder; Picture
 * decodes it, so its pixels can be compared with the live screen at the same coordinates. A text
 * share carries an empty file name instead. The tests press ShareOk to end one share before they
 * begin the next.
 */
#include "game/online/services/Share.h"

#include "engine/resources/Resources.h"
#include "game/foundation/Linker/Linker.h"
#include "game/table/GameController.h"
#include "game/toolkit/ui/FadePopUp.h"
#include "support/GameTest.h"
#include "support/SettingsJourneys.h"
#include "support/TableJourneys.h"

namespace test {
namespace {

using namespace game;
using namespace testing;

constexpr const char* kStoreLink = "https://store.example.com/klondike";

class ShareTest : public GameTest {
protected:
    void SetUp() override { StartAtMenu(*this); }

    // The latest request. With no request yet, size() - 1 wraps round to the largest index and
    // at() throws, so a share that never came fails the test instead of reading stray memory.
    const platform::ShareRequest& Shared() {
        return Desktop().ShareSheet.Requests.at(Desktop().ShareSheet.Requests.size() - 1);
    }
    Bitmap Picture() { return Bitmap::Decode(ReadFile(Shared().File).value()).value(); }
    std::filesystem::path CachedFile() { return Desktop().Device.CacheFolder() / "share.png"; }

    // Two frames pass between the call and the tap, since the picture is taken after the call
    // returns; ShareOk then closes the sheet so that captures can follow one another.
    void Capture(const Share::Objects& hidden, int width, int height, int x, int y) {
        Scenes::Find<Share>()->ShareScreenshot(hidden, {}, "subject", "title", "text", width, height, x, y);
        Step(2);
        Tap("ShareOk");
    }
};

TEST_F(ShareTest, TheWinPopUpSharesAPictureOfTheScreen) {
    ResumeAt(*this, kNearlyWon);
    WinByAutoComplete(*this);
    Wait(1);
    // A point a little inside the button's corner, read from the screen before sharing. Finding
    // the same colour there in the picture shows that the pop-up is in it and that nothing is
    // shifted or scaled.
    const Vec2 button = AreaOf("NextLevel").Min() + Vec2(30, 12);
    const Color shown = Screenshot().At(button.x, button.y);
    Tap("Share");
    WaitFor("ShareOk");

    EXPECT_EQ(Shared().File, CachedFile());
    EXPECT_EQ(Shared().Subject, "Klondike");
    EXPECT_THAT(Shared().Text, AllOf(StartsWith("I just won"), EndsWith(kStoreLink)));
    const Bitmap picture = Picture();
    EXPECT_EQ(Vec2(picture.Width, picture.Height), Vec2(540, 960));
    EXPECT_EQ(picture.At(button.x, button.y), shown);

    Tap("ShareOk");
    Answer(*this, "NextLevel");
    ArriveAtTable(*this);
    EXPECT_EQ(CurrentSession().LevelID(), 2);
}

TEST_F(ShareTest, ThePictureOfAWinShowsTheTableThatHasFadedBehindThePanel) {
    ResumeAt(*this, kNearlyWon);
    WinByAutoComplete(*this);
    Wait(4);
    Object& cover = GameController::i()->EnterAnimFade->Owner();
    const Vec2 felt = AreaOf("Status/Level").Center();
    const Color covered = Screenshot().At(felt.x, felt.y);
    // Switching the cover off for one screenshot gives the colour of the bare table. The ASSERT
    // below makes sure the two colours differ, or the later comparisons would prove nothing.
    cover.SetActive(false);
    const Color table = Screenshot().At(felt.x, felt.y);
    cover.SetActive(true);
    ASSERT_NE(covered, table);

    Tap("Share");
    WaitFor("ShareOk");
    EXPECT_EQ(Picture().At(felt.x, felt.y), table);
    Tap("ShareOk");
    EXPECT_TRUE(cover.ActiveSelf());
    EXPECT_EQ(Screenshot().At(felt.x, felt.y), covered);
}

TEST_F(ShareTest, TheSettingsShareTheLinkAlone) {
    OpenSettings(*this);
    Tap("Share");
    // The address stands on a line of its own, where no wrapping breaks it.
    EXPECT_THAT(TextOf("ShareText"),
                AllOf(StartsWith("I'm playing"), EndsWith("\n" + std::string(kStoreLink))));
    EXPECT_EQ(Shared().File, "");
    EXPECT_FALSE(Share::Sharing);
    Back();
    ClosePopUp(*this);
    EXPECT_THAT(Desktop().Analytics.Events.Summary(), Contains("Share_Settings").Times(1));
}

TEST_F(ShareTest, ACaptureIsCutToTheScreen) {
    const struct {
        int width, height, x, y;
        // On a 540 by 960 screen, width 5000 is cut to 540 and height 0 means the full 960. An
        // origin outside the screen still yields the whole 100 by 50, while 200 by 200 from (500,
        // 900) keeps 540 - 500 = 40 by 960 - 900 = 60.
        Vec2 size;
    } cases[] = {{5000, 0, 0, 0, {540, 960}}, {100, 50, -5, 9000, {100, 50}}, {200, 200, 500, 900, {40, 60}}};
    for (const auto& [width, height, x, y, size] : cases) {
        Capture({}, width, height, x, y);
        EXPECT_EQ(Vec2(Picture().Width, Picture().Height), size);
    }

    const Rect area = AreaOf("Play");
    Scenes::Find<Share>()->ShareScreenshot({}, {}, "", "", "", Find("Play"), true);
    Step(2);
    EXPECT_EQ(Shared().File, Folder.Path() / "share.png");
    EXPECT_NEAR(Picture().Width, area.width, 2);
}

TEST_F(ShareTest, WhatIsHiddenForThePictureComesBackEvenWhenItCannotBeSaved) {
    const Vec2 point = AreaOf("Play").Center();
    const Color shown = Screenshot().At(point.x, point.y);
    Capture({&Find("Play")}, 0, 0, 0, 0);
    EXPECT_NE(Picture().At(point.x, point.y), shown);
    ASSERT_TRUE(Sees("Play"));

    std::filesystem::remove(CachedFile());
    // A folder with something in it now holds the picture's name, so no file can be written there.
    // The request must then go out without a file, and the hidden button must still return.
    std::filesystem::create_directories(CachedFile() / "obstacle");
    Capture({&Find("Play")}, 0, 0, 0, 0);
    EXPECT_EQ(Shared().File, "");
    EXPECT_TRUE(Sees("Play"));
}

TEST_F(ShareTest, TextsAreSharedWithoutTheLinksPlugin) {
    Linker_Template::i()->Destroy();
    Step();
    Share::ShareFromSettings();
    EXPECT_THAT(Shared().Text, EndsWith("too! "));
    Answer(*this, "ShareOk");

    Share::DoShareTEXT("");
    EXPECT_THAT(Shared().Text, EndsWith("This link is BAD!"));
    // Sharing stays set for as long as this sheet is open and is cleared by the answer.
    EXPECT_TRUE(Share::Sharing);
    Answer(*this, "ShareOk");
    EXPECT_FALSE(Share::Sharing);
    EXPECT_THAT(Desktop().Analytics.Events.Summary(), Contains("Share_Normal"));
}

}  // namespace
}  // namespace test
