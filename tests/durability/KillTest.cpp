#include <sys/mman.h>
#include <sys/wait.h>

#include <atomic>
#include <thread>

#include "engine/App.h"
#include "game/foundation/core/SaveWriter.h"
#include "support/Dice.h"
#include "support/GameTest.h"
#include "support/Knob.h"
#include "support/TableJourneys.h"
#include "support/TablePlayer.h"

namespace game {
namespace {

using namespace std::chrono_literals;

/// What the process being killed has told this one.
struct Progress {
    std::atomic<bool> Saving;
    /// The number of the last pair of saves that it completed.
    std::atomic<int> Completed;
};

class Killed : public test::GameTest {
protected:
    ~Killed() override { ::munmap(Told, sizeof(Progress)); }

    /// Leaves the app again and again, which saves the session and the profile, each with a rising number.
    [[noreturn]] void SaveForEver() {
        for (int number = Told->Completed + 1;; ++number) {
            test::CurrentSession().UndoTaken = Profile::instance()->Played_Levels = number;
            SkipWallClock(1s);
            Told->Saving = true;
            App::NotifyPause(true);
            Told->Completed = number;
        }
    }

    /// Starts the game, and answers whether it has the last completed saves or those that followed.
    bool Resumes() {
        Boot();
        WaitUntil([] { return GameFlow::i() && GameFlow::i()->Profile; });
        const auto lastOrNext = testing::AnyOf(Told->Completed.load(), Told->Completed + 1);
        EXPECT_THAT(Profile::instance()->Played_Levels, lastOrNext);
        EXPECT_THAT(test::CurrentSession().UndoTaken, lastOrNext);
        EXPECT_TRUE(test::CurrentSession().IsRunning() && !test::CurrentSession().IsBroken());
        return !HasFailure();
    }

    /// Draws again and again through the pointer, each draw followed by a second of frames at their real
    /// pace, and tells how many moves have had their second.
    [[noreturn]] void DrawForEver() {
        test::TablePlayer player(*this);
        for (;;) {
            player.Draw();
            const int moves = test::CurrentTableau().MoveIndex;
            const auto second = std::chrono::steady_clock::now() + 1s;
            while (std::chrono::steady_clock::now() < second) {
                Step();
                std::this_thread::sleep_for(std::chrono::duration<float>(kFrame));
            }
            Told->Completed = moves;
        }
    }

    Progress* Told =
        new (::mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))
            Progress{};
};

TEST_F(Killed, AtAnyMomentOfASaveTheNextStartHasTheLastOneOrThatOne) {
    test::InFreshProcess([&] {
        test::StartAtTable(*this);
        test::CurrentSession().UndoTaken = Profile::instance()->Played_Levels = Told->Completed = 1;
        Quit();
        // Quitting waits for its saves only so long; on a busy machine they may take longer.
        ASSERT_TRUE(SaveWriter::Wait(10s));
    });
    test::Dice dice(test::Knob("KLONDIKE_SEED", 1));
    const int kills = test::Knob("KLONDIKE_KILLS", 30);
    int draftsLeft = 0;
    for (int kill = 0; kill < kills; ++kill) {
        StartTime += 24h;
        Told->Saving = false;
        const pid_t game = ::fork();
        if (game == 0) {
            if (Resumes()) SaveForEver();
            std::fflush(nullptr);
            ::_exit(EXIT_FAILURE);
        }
        while (!Told->Saving) {
            ASSERT_EQ(::waitpid(game, nullptr, WNOHANG), 0) << "The start after kill " << kill << " failed";
            std::this_thread::sleep_for(1ms);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(dice.Between(0, 40'000)));
        ::kill(game, SIGKILL);
        ::waitpid(game, nullptr, 0);
        draftsLeft += std::ranges::any_of(std::filesystem::directory_iterator(Folder.Path()),
                                          [](const auto& file) { return file.path().extension() == ".new"; });
    }
    EXPECT_TRUE(Resumes());
    fmt::print("{} kills among {} pairs of saves; after {} a file lay half done\n", kills,
               Told->Completed.load(), draftsLeft);
}

TEST_F(Killed, TheAnswersOfAFirstStartOutliveAKillASecondLater) {
    Options.Eu = true;
    test::InFreshProcess([&] {
        Boot();
        test::AnswerConsent(*this, "NoButton");
        const auto second = std::chrono::steady_clock::now() + 1s;
        while (std::chrono::steady_clock::now() < second) {
            Step();
            std::this_thread::sleep_for(std::chrono::duration<float>(kFrame));
        }
    });
    Boot();
    WaitUntil([] { return Profile::instance() != nullptr; });
    Wait(2);
    EXPECT_EQ(ZorvanGDPRManager::GDPR_Profile(), ZorvanGDPR::GDPRAnswerEnum::AnswerNo);
    EXPECT_FALSE(ZorvanGDPRManager::GPDR_Popup_Opened);
}

TEST_F(Killed, BetweenMovesTheNextStartHasAllButThoseOfTheLastSecond) {
    test::InFreshProcess([&] {
        test::StartAtTable(*this);
        Quit();
    });
    test::Dice dice(test::Knob("KLONDIKE_SEED", 1));
    const int kills = std::max(test::Knob("KLONDIKE_KILLS", 30) / 10, 1);
    for (int kill = 0; kill < kills; ++kill) {
        const int before = Told->Completed;
        const pid_t game = ::fork();
        if (game == 0) {
            Boot();
            test::ArriveAtTable(*this);
            DrawForEver();
        }
        const int target = before + dice.Between(1, 3);
        while (Told->Completed < target) {
            ASSERT_EQ(::waitpid(game, nullptr, WNOHANG), 0) << "The start after kill " << kill << " failed";
            std::this_thread::sleep_for(1ms);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(dice.Between(0, 1000)));
        ::kill(game, SIGKILL);
        ::waitpid(game, nullptr, 0);
        test::InFreshProcess([&] {
            Boot();
            test::ArriveAtTable(*this);
            EXPECT_THAT(test::CurrentTableau().MoveIndex,
                        testing::AnyOf(Told->Completed.load(), Told->Completed + 1));
        });
        ASSERT_FALSE(HasFailure()) << "after kill " << kill;
    }
}

TEST_F(Killed, AScreenAtRestWakesForTheSaveOfWhatThePlayerDid) {
    test::StartAtTable(*this);
    Wait(3);
    // On the empty table a tap moves nothing, so only the save that it calls for wants a frame soon.
    Tap(engine::Vec2(270, 420));
    Step(1);
    EXPECT_LE(engine::App::SecondsToNextFrame(), 0.25f);
}

}  // namespace
}  // namespace game
