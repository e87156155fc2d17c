/*
 * Pictures the rating prompt and the notice that follows sharing, from the settings and after a
 * win. The share tests go through StopAtShareNotice instead of Stop, because the notice has to be
 * closed and opened again for each picture.
 */
#include "engine/input/Screen.h"
#include "game/presentation/TavloLocalization/Localization.h"
#include "support/Rating.h"
#include "support/SettingsJourneys.h"
#include "support/Tour.h"

namespace test {
namespace {

using namespace game;

class OnlineTour : public TourTest {
protected:
    /// The notice holds the game and keeps its words, so it is opened anew for each orientation and language.
    void StopAtShareNotice(const std::string& name) {
        // Two orientations and three languages make six pictures. Portrait and EN come last, so
        // that is how the game is left.
        for (const bool landscape : {true, false}) {
            Turn(landscape);
            for (const char* language : {"RU", "AR", "EN"}) {
                Localization::ChangeLanguage(language);
                Answer(*this, "Share");
                WaitFor("ShareOk");
                // The language changes before the notice opens, so its title must match the
                // translation made now.
                EXPECT_EQ(TextOf("ShareTitle"), Localization::Translate("<SHARE_COPIED>"));
                EXPECT_LT(AreaOf("ShareNotice").height, Screen::Height());
                EXPECT_LE(AreaOf("ShareNotice").width, Screen::Width());
                Shot(name + "-" + language + (landscape ? "-landscape" : "-portrait"));
                Tap("ShareOk");
            }
        }
    }
};

TEST_F(OnlineTour, RatePrompt) {
    StartAtMenu(*this);
    // Must come before Play is answered, as the prompt shows up on the way from the menu to the
    // table.
    MakeRatingDue();
    Answer(*this, "Play");
    WaitFor("YesButton");
    Wait(0.5f);
    Stop("rate-prompt");
}

TEST_F(OnlineTour, ShareFromTheSettings) {
    StartAtMenu(*this);
    OpenSettings(*this);
    StopAtShareNotice("share-text");
}

TEST_F(OnlineTour, ShareAWin) {
    StartAtMenu(*this);
    ResumeAt(*this, kNearlyWon);
    WinByAutoComplete(*this);
    StopAtShareNotice("share-picture");
}

}  // namespace
}  // namespace test
