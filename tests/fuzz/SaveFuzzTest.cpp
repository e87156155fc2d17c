/*
 * Saved sessions and profiles are damaged and read back, and whatever is accepted must survive
 * real play. The samples are written as JSON by a booted game; a round damages one, leaves early
 * if it is refused, and otherwise plays on, saves and reads once more. Both tests count the
 * accepted texts, since a run that refused everything would prove nothing.
 */
#include "fuzz/Mutator.h"
#include "game/Klondike/FirstHintPlayer.h"
#include "support/FlowTest.h"
#include "support/LogCapture.h"
#include "support/Positions.h"

namespace game {
namespace {

class SaveFuzz : public test::FlowTest, public test::Mutator {
protected:
    /// Null when the text does not fit, as for a file.
    template <class Record>
    static std::shared_ptr<Record> Read(const std::string& json) try {
        // Only a JsonError counts as a refusal. Any other exception leaves this function and fails
        // the test.
        auto record = std::make_shared<Record>();
        Archive::Read(json, *record);
        return record;
    } catch (const JsonError&) {
        return nullptr;
    }

    static void PlayHints(Klondike_Tableau& tableau, int moves) {
        const Attendant attendant(tableau);
        while (moves-- > 0) FirstHintPlayer::Play(tableau, tableau.GetHints(false).GetNextHint());
    }

    /// Refusals are reported, and would fill the output.
    test::LogCapture Log;
    int Accepted = 0;
};

TEST_F(SaveFuzz, ASessionIsRefusedOrCanBePlayedUndoneAndSavedAgain) {
    Boot();
    std::vector<std::string> samples;
    for (const DrawModeEnum draw : {DrawModeEnum::One, DrawModeEnum::Three}) {
        // The mode has to be set before StartLevel, so that the samples cover a game of each kind.
        Player().DrawMode = draw;
        StartLevel();
        PlayHints(*Session().KlondikeTableau, 14);
        samples.push_back(ToJson(Session()));
    }
    test::Fuzz(300, [&] {
        const std::string json = DamageJson(Chance.Pick(samples));
        const auto session = Read<LevelSession>(json);
        // The tableau is dereferenced below, so a null, new or broken session has to leave here.
        if (!session || session->NewSession || session->IsBroken()) return;
        ++Accepted;
        SCOPED_TRACE(json);
        Klondike_Tableau& tableau = *session->KlondikeTableau;
        PlayHints(tableau, Chance.Between(0, 6));
        EXPECT_GE(tableau.TotalMoves(), 0);
        const auto again = Read<LevelSession>(ToJson(*session));
        EXPECT_TRUE(again && !again->IsBroken());
        while (tableau.UndoLastMove()) continue;
        // Checked once UndoLastMove() has nothing more to take back, so a damaged history that
        // undoes wrongly shows up here.
        EXPECT_TRUE(IsConsistent(tableau));
    });
    EXPECT_GT(Accepted, 0);
    fmt::print("{} were accepted\n", Accepted);
}

TEST_F(SaveFuzz, AProfileIsRefusedOrCanWinALevelAndBeSavedAgain) {
    Boot();
    RecordWins({1, 2, 3});
    Player().Sale();
    Player().CompleteTutorial("Intro");
    // Taken once as text, so that a win in one round does not reach the next round's sample.
    const std::string sample = ToJson(Player());
    test::Fuzz(300, [&] {
        const std::string json = DamageJson(sample);
        const auto profile = Read<Profile>(json);
        if (!profile) return;
        ++Accepted;
        SCOPED_TRACE(json);
        // The flow must hold the damaged profile before StartLevel, or the level would be played
        // with another one.
        Flow->Profile = profile;
        profile->Saveable = Session().Saveable = false;
        profile->GetLevelsAvalaible();
        EXPECT_TRUE(profile->GetMyCurrentAnverso());
        StartLevel();
        EXPECT_FALSE(Session().IsBroken());
        Session().SetCoinsGained(5);
        WinLevel();
        EXPECT_TRUE(Read<Profile>(ToJson(*profile)));
    });
    EXPECT_GT(Accepted, 0);
    fmt::print("{} were accepted\n", Accepted);
}

}  // namespace
}  // namespace game
