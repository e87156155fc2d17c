/*
 * Breaks each file operation of a save in turn and checks what the next start finds. One process
 * prepares the game and saves with the fault in place, and a fresh one then loads the same data
 * folder, so only what reached the disk counts. The tests supply the preparing, the saving and the
 * checking; the fixture repeats them for each operation, and the suite for each kind of fault.
 */
#include <sys/wait.h>

#include "durability/FaultyDisk.h"
#include "support/FlowTest.h"

namespace game {
namespace {

using test::FaultyDisk;
using enum FaultyDisk::Fault;

class DiskFault : public test::FlowTest, public testing::WithParamInterface<FaultyDisk::Fault> {
protected:
    /// For each file operation of `save` in turn: on an empty data folder, one run does `arrange` and then
    /// `save` with the fault at that operation, and the next run does `check`.
    void AtEachOperation(const Action& arrange, const Action& save, const Action& check) {
        // A first run without a fault counts the operations. The disk is set up after `arrange`,
        // so the count and the positions below cover `save` alone. The number comes back as text
        // because it crosses a process boundary.
        const int operations = std::stoi(test::FromFreshProcess([&] {
            arrange();
            const FaultyDisk disk;
            save();
            return std::to_string(disk.Operations());
        }));
        ASSERT_GE(operations, 8) << "Two files are each opened, written, flushed and renamed";
        for (int operation = 0; operation < operations; ++operation) {
            SCOPED_TRACE(operation);
            for (const auto& file : std::filesystem::directory_iterator(Folder.Path())) remove_all(file);
            if (::fork() == 0) {
                arrange();
                const FaultyDisk disk(GetParam(), operation);
                save();
                ::_exit(EXIT_SUCCESS);
            }
            int status = 0;
            ::wait(&status);
            // A process ended by a signal without a core dump has the bare signal number as its
            // status, so Kill can be compared directly. For the other faults `save` has to return
            // normally.
            ASSERT_EQ(status, GetParam() == Kill ? SIGKILL : EXIT_SUCCESS);
            test::InFreshProcess(check);
        }
    }
};

TEST_P(DiskFault, TheNextStartHasTheOldSaveOrTheNewAndSaveSaysWhich) {
    const std::filesystem::path confirmed = Folder.Path() / "confirmed";
    const auto arrange = [&] {
        Boot();
        Player().ProfileName = "old";
        Player().Save();
    };
    const auto save = [&] {
        test::RunFrames();
        Player().ProfileName = "new";
        // The folder is a mark for the next process that Save reported success. Making it uses
        // none of the wrapped calls, so it is neither counted nor broken.
        if (Player().Save()) create_directory(confirmed);
    };
    AtEachOperation(arrange, save, [&] {
        Boot();
        // A kill may come when the new save is in place but the mark is not yet made, so either
        // name is right.
        if (GetParam() == Kill) {
            EXPECT_THAT(Player().ProfileName, testing::AnyOf("old", "new"));
        } else {
            EXPECT_EQ(Player().ProfileName, exists(confirmed) ? "new" : "old");
        }
        // A short write is no failure: the save has to write the rest and report success.
        EXPECT_TRUE(GetParam() != Short || exists(confirmed));
        EXPECT_TRUE(Player().Save());
    });
}

TEST_P(DiskFault, ALevelBeingWonIsEitherRecordedOnceOrStillThere) {
    constexpr int kPrize = 7;
    const auto arrange = [&] {
        Boot();
        StartLevel();
        test::RunFrames();
        Session().SetCoinsGained(kPrize);
    };
    AtEachOperation(
        arrange, [&] { WinLevel(); },
        [&] {
            Boot();
            // A session that no longer runs means the win was recorded: the history is then {1}
            // and the money 7 above the start. Otherwise both are as before, never one without the
            // other.
            const bool recorded = !Session().IsRunning();
            EXPECT_EQ(HistoryLevels(), recorded ? std::vector{1} : std::vector<int>{});
            EXPECT_EQ(CurrencyManager::i()->GetCurrency("Money"), kStartingCoins + (recorded ? kPrize : 0));
        });
}

// The names follow the order of the enumerators; None keeps its place although no case uses it.
std::string NameOf(const testing::TestParamInfo<FaultyDisk::Fault>& each) {
    return std::array{"None", "Error", "Short", "Full", "Gone", "Kill"}[static_cast<int>(each.param)];
}

INSTANTIATE_TEST_SUITE_P(Each, DiskFault, testing::Values(Error, Short, Full, Gone, Kill), NameOf);

}  // namespace
}  // namespace game
