// Each round starts the whole game on something damaged. It must be playable, whatever it makes of that.

#include "fuzz/Mutator.h"
#include "game/online/RemoteConfig/RemoteConfigSettings.h"
#include "monkey/Monkey.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"
#include "support/SaveFiles.h"
#include "support/TableJourneys.h"

namespace game {
namespace {

constexpr int kFramesOfPlay = 900;
constexpr int kValuesChanged = 10;

// Joins the fixture that runs the game with the Mutator, which supplies `Chance` and the damage.
// The tests differ in what they damage and how that reaches the game.
class GameFuzz : public test::GameTest, public test::Mutator {
protected:
    /// On an empty data folder, lets `arrange` put `input` in the game's way, and then plays at random.
    void PlayWith(const std::string& input, const Action& arrange) {
        // Files left by the round before would otherwise mix with this round's input.
        for (const auto& file : std::filesystem::directory_iterator(Folder.Path())) remove_all(file);
        // Drawn outside the fresh process, so that the Chance of this one moves on from round to
        // round.
        const int seed = Chance.Between(1, 1'000'000);
        test::InFreshProcess([&] {
            monkey::Tally tally;
            monkey::Monkey player(*this, seed, {.Faults = false}, tally);
            arrange();
            player.Play(kFramesOfPlay);
            if (Running()) player.FindWayOn();
            Quit();
        });
        EXPECT_FALSE(HasFailure()) << input;
    }

    /// The profile and the session of a player who has won one level and is in the middle of the next.
    Json SavesOfAPlayer() {
        // The saves are made in another process and come back as text: an object that holds each
        // file's content as a string under the file's name. They are read after Quit, so what is
        // written on the way out is included.
        return Json::Parse(test::FromFreshProcess([&] {
            test::StartAtMenu(*this);
            Profile::instance()->AddToHistory({1, LevelParameters(1, "Game", 1, 1), 1, 1});
            test::ResumeAt(*this, test::kNearlyWon, 2);
            Quit();
            Json saves = Json::EmptyObject();
            for (const char* file : {kProfile, kSession}) saves.Set(file, test::SavedText(file));
            return saves.Dump();
        }));
    }

    static constexpr const char* kProfile = "ProfileFile.dat";
    static constexpr const char* kSession = "SessionFile.dat";
};

TEST_F(GameFuzz, Profile) {
    const Json saves = SavesOfAPlayer();
    test::Fuzz(3, [&] {
        const std::string profile = ChangeValues(*saves[kProfile].AsString(), kValuesChanged);
        // About half the rounds add the undamaged session, so that a damaged profile also meets a
        // level in play.
        const bool inLevel = Chance.OneIn(2);
        PlayWith(profile, [&] {
            test::WriteSave(kProfile, profile);
            if (inLevel) test::WriteSave(kSession, *saves[kSession].AsString());
        });
    });
}

TEST_F(GameFuzz, Session) {
    const Json saves = SavesOfAPlayer();
    test::Fuzz(3, [&] {
        const std::string session = ChangeValues(*saves[kSession].AsString(), 4);
        PlayWith(session, [&] {
            // The profile stays whole here, so the session is the one damaged thing.
            test::WriteSave(kProfile, *saves[kProfile].AsString());
            test::WriteSave(kSession, session);
        });
    });
}

TEST_F(GameFuzz, RemoteDocument) {
    using RemoteConfig::RemoteConfigSettings;
    Json shipped = Json::EmptyObject();
    const auto settings = Resources::Load<RemoteConfigSettings>(RemoteConfigSettings::prefsPathFromResources);
    // Builds one document from the defaults. Text defaults hold JSON themselves and go in parsed,
    // as part of the tree and not as quoted strings.
    for (const auto& [key, value] : settings->DefaultsDictionary)
        shipped.Set(key, value.IsText() ? Json::Parse(value.StringValue) : Json(value.IntValue));

    test::Fuzz(3, [&] {
        const std::string document =
            Chance.OneIn(8) ? DamageJson(shipped.Dump()) : ChangeValues(shipped.Dump(), 2 * kValuesChanged);
        // Filled by the lambda but declared out here, since it has to go on serving while the game
        // plays. A local of the lambda would be gone before Play starts.
        std::optional<test::LoopbackServer> server;
        PlayWith(document,
                 [&] { Desktop().RemoteConfig.Url = server.emplace().Serve("/config", {document}); });
    });
}

}  // namespace
}  // namespace game
