/*
 * Pins down how quest conditions count towards a goal and how the quest pop-up opens, scrolls,
 * colours and closes. The condition tests feed values straight to a condition and read its
 * counter, moving the wall clock where days matter. The pop-up tests start the game, open the
 * pop-up from the map or directly, and then advance game time, because its appearance and its
 * routines move on only with the frames.
 */
#include "game/foundation/core/DateTime.h"
#include "game/progression/Quests/Quest.h"
#include "game/progression/Quests/QuestConditions.h"
#include "game/progression/Quests/QuestUIManager.h"
#include "game/progression/levelmap/LevelsMenuManager.h"
#include "game/toolkit/PopUps/PopUp.h"
#include "support/GameTest.h"
#include "support/MapJourneys.h"

namespace game {
namespace {

using namespace std::chrono_literals;

/// With a goal of 3, four validations and a reset. Each gives the counter, then "!" when the goal is met or
/// "+" when progress was announced.
template <class Kind>
std::string Course() {
    Kind condition;
    condition._Re_Set_Parameters(3, 0);
    bool announced = false;
    condition.OnProgressChange.AddUnowned([&] { announced = true; });
    std::string course;
    for (const auto& [number, flagged] : {std::pair{1, true}, {4, false}, {2, true}, {3, true}}) {
        const bool met = condition.Validate_Condition({.ParameterInt1 = number, .ParameterBool1 = flagged});
        course += fmt::format("{}{}{} ", condition.GetIntCurrent(), met ? "!" : "",
                              std::exchange(announced, false) ? "+" : "");
    }
    // Set by hand so that the last part of the course shows whether the reset clears the flag as
    // well as the counter.
    condition.isCompleted = true;
    condition.ResetCondition();
    return course + fmt::format("| {}{}", condition.GetIntCurrent(), condition.isCompleted ? "!" : "");
}

// The inputs are 1, 4 (unflagged), 2 and 3. Levels counts flagged calls, so the 4 leaves it at 1.
// Money takes over the number itself and is met by 4 as well as 3, while Tile is met by 3 but not
// by 4. KillEnemies adds up to 1, 5, 7 and 10. Shop leaves its counter at 0 and is met by the flag
// alone.
TEST(QuestConditions, EachKindCountsInItsOwnWay) {
    EXPECT_EQ(Course<QuestCondition_Levels>(), "1+ 1 2+ 3! | 0");
    EXPECT_EQ(Course<QuestCondition_Money>(), "1 4! 2 3! | 3");
    EXPECT_EQ(Course<QuestCondition_Tile>(), "1 4 2 3! | 3");
    EXPECT_EQ(Course<QuestCondition_SuperFlash>(), "1+ 1 2+ 3! | 0");
    EXPECT_EQ(Course<QuestCondition_Hint>(), "1 2 3! 4! | 0");
    EXPECT_EQ(Course<QuestCondition_KillEnemies>(), "1+ 5! 7! 10! | 0!");
    EXPECT_EQ(Course<QuestCondition_Rush>(), "1+ 1 2+ 3! | 0");
    EXPECT_EQ(Course<QuestCondition_Shop>(), "0! 0 0! 0! | 0");
    EXPECT_EQ(Course<QuestCondition_HasSwordEquipped>(), "0! 0 0! 0! | 0");
}

TEST(QuestConditions, ADayCountsOnceByItsNumberInTheYearAlsoWhenItMeetsTheGoal) {
    Time::SetWallClock(DateTime::FromCalendar({2025, 3, 1, 12}).ToWallClock());
    QuestCondition_Play days;
    days.Parameter1 = 3;
    struct Visit {
        std::chrono::hours after;
        int counted;
    };
    // A year on, 2 March 2026 has the number of 2 March 2025.
    for (const auto [after, counted] : {Visit{0h, 1}, {0h, 1}, {24h, 2}, {365 * 24h, 2}, {24h, 3}, {0h, 3}}) {
        Time::SetWallClock(Time::WallClock() + after);
        // The last two visits fall on the same day with the counter at 3, so a repeated day must
        // still report the goal as met.
        EXPECT_EQ(days.Validate_Condition({}), counted == 3);
        EXPECT_EQ(days.GetIntCurrent(), counted) << DateTime::Now().Format("%F");
    }
}

TEST(QuestConditions, ARushForgetsWinsOfADayAgoAndSurvivesSavingAndCopying) {
    Time::SetWallClock(Time::WallClock());
    QuestCondition_Rush rush;
    rush.SET_QuestCondition(7, "unique", "Rush", nullptr, "<A>", "<B>", 3, 0);
    // The wins fall at 0, 12 and 24 hours. By the third, the first is a full day old and dropped,
    // which leaves two of the three needed.
    for (const auto pause : {0h, 12h, 12h}) {
        Time::SetWallClock(Time::WallClock() + pause);
        rush.ValidateNoEvent({.ParameterBool1 = true});
    }
    EXPECT_FALSE(rush.isCompleted);
    EXPECT_EQ(FromJson<QuestCondition_Rush>(ToJson(rush)).HoraDeNivelesPasados, rush.HoraDeNivelesPasados);

    QuestCondition_Rush copy = rush;
    // The first win takes the copy from 2 to 3 and completes it, the second changes nothing. The
    // original stays at 2, so the two do not share their wins.
    for (int again = 0; again < 2; ++again) copy.ValidateNoEvent({.ParameterBool1 = true});
    EXPECT_TRUE(copy.isCompleted);
    EXPECT_EQ(copy.GetIntCurrent(), 3) << "a completed condition is not validated again";
    EXPECT_EQ(copy.UniqueID, "");
    EXPECT_EQ(rush.GetIntCurrent(), 2);
}

using QuestPopUpTest = test::GameTest;

TEST_F(QuestPopUpTest, ClosesOnlyOnceItIsInAndReusesItsSlates) {
    test::StartAtMenu(*this);
    test::OpenMap(*this);
    Scenes::ActiveRoot().AddChild("Quests").Add<QuestManager>();
    for (int opening = 0; opening < 2; ++opening) {
        Scenes::Find<LevelsMenuManager>()->LoadQuestUIScene();
        QuestUIManager& popUp = *QuestUIManager::i();
        for (int slate = 0; slate < 8; ++slate) ASSERT_TRUE(popUp.DameUnQuestSlateLibre());
        // This comes before the pop-up has finished appearing and must be ignored: half a second
        // later the close button is still there.
        popUp.ClosePopUp();
        Wait(0.5f);
        // Eight on the second opening too, because the slates of the first are handed out again.
        EXPECT_EQ(popUp.Pool.size(), 8u);
        EXPECT_TRUE(Sees("QuestPopUp/Close"));
        Tap("QuestPopUp/Close");
        Wait(0.5f);
        EXPECT_FALSE(PopUp::IsAnyPopUpActive());
    }
}

TEST_F(QuestPopUpTest, ScrollsToTheTopOnlyInASceneWithQuests) {
    test::StartAtMenu(*this);
    test::OpenMap(*this);
    // The case without quests has to come first, as the QuestManager added for the other one stays
    // in the scene.
    for (const bool withQuests : {false, true}) {
        if (withQuests) Scenes::ActiveRoot().AddChild("Quests").Add<QuestManager>();
        Scenes::Find<LevelsMenuManager>()->LoadQuestUIScene();
        QuestUIManager& popUp = *QuestUIManager::i();
        for (int slate = 0; slate < 8; ++slate) popUp.DameUnQuestSlateLibre();
        popUp.ScrollView->SetProgress({0, 1});
        ASSERT_EQ(popUp.ScrollView->Progress().y, 1);
        Step();
        EXPECT_EQ(popUp.ScrollView->Progress().y, withQuests ? 0 : 1);
        // A close is ignored until the pop-up is in, so without this wait the next round would
        // start with it still open.
        Wait(0.5f);
        popUp.ClosePopUp();
        Wait(0.5f);
    }
}

// State 7 has no colour of its own and falls back to the active one. The routine must not have run
// after 0.9 seconds and must have run after 1.1.
TEST_F(QuestPopUpTest, ShowsEveryOtherStateInTheActiveColourAndWaitsOnGameTime) {
    test::StartAtMenu(*this);
    PopUp::ShowAdvancedPopUp(PopUp::QUEST_ADV_POPUP);
    QuestUIManager& popUp = *QuestUIManager::i();
    popUp.QuestCompletedColor = Color::Hex(0x111111);
    popUp.QuestActiveColor = Color::Hex(0x222222);
    popUp.QuestToCollectColor = Color::Hex(0x333333);
    for (const auto& [state, colour] : {std::pair{0, 0x111111}, {1, 0x222222}, {2, 0x333333}, {7, 0x222222}})
        EXPECT_EQ(popUp.GetColorByState(static_cast<QuestSlateState>(state)), Color::Hex(colour)) << state;

    bool ran = false;
    popUp.StartRoutine(popUp.WaitFor(1, [&ran] { ran = true; }));
    Wait(0.9f);
    EXPECT_FALSE(ran);
    Wait(0.2f);
    EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace game
