/*
 * Makes saving or loading fail on purpose, then checks what the player is told and what survives.
 * The fixture reads the toast and the dialog off the scene, and each game runs in a process of its
 * own, so the next one knows only what lies in the folder they share. One test breaks the disk in
 * the middle of a game and mends it again; the other spoils the profile between two starts.
 */
#include <sys/resource.h>

#include <csignal>

#include "game/foundation/core/SaveWriter.h"
#include "game/presentation/TavloLocalization/Localization.h"
#include "game/toolkit/Toasts/Toast.h"
#include "game/toolkit/Toasts/ToastObject.h"
#include "support/GameTest.h"
#include "support/SaveFiles.h"
#include "support/TableJourneys.h"
#include "support/TablePlayer.h"

namespace game {
namespace {

namespace fs = std::filesystem;

class SaveNotice : public test::GameTest {
protected:
    /// The toast as the player reads it, or nothing.
    static std::string ShownToast() {
        const auto* pool = Toast::GetConfigPool("Default");
        if (!pool || pool->empty() || !pool->front()->InUse()) return "";
        std::string text = pool->front()->MainText->Content;
        // Line breaks count as spaces, so a toast broken into several lines still equals its
        // translation.
        std::ranges::replace(text, '\n', ' ');
        return text;
    }

    /// Draws, and lets the save that follows fail or work, and the game hear of it.
    void DrawAndWait(test::TablePlayer& player) {
        player.Draw();
        // Gives the game time to hand its save to the writer; until then the wait below would have
        // nothing to wait for.
        Driver::Wait(1);
        ASSERT_TRUE(SaveWriter::Wait(std::chrono::seconds(10)));
        Step(2);
    }

    /// What the dialog says, or nothing.
    static std::string ShownDialog() {
        for (const Text* text : Scenes::FindAll<Text>()) {
            // Only the first ten bytes are compared, because the shown message also holds a path,
            // which the bare translation cannot match.
            if (text->Owner().ActiveInHierarchy() &&
                text->Content.starts_with(Localization::Translate("<PROGRESS_LOST>").substr(0, 10)))
                return text->Content;
        }
        return "";
    }
};

/// A disk on which no file may grow, as when it is full.
void FillDisk() {
    // A write past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write fail with EFBIG instead.
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit drops to 0. The hard one stays unlimited, so that EmptyDisk can raise
    // the soft one again without privileges.
    const rlimit none{.rlim_cur = 0, .rlim_max = RLIM_INFINITY};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &none), 0);
}

void EmptyDisk() {
    const rlimit any{.rlim_cur = RLIM_INFINITY, .rlim_max = RLIM_INFINITY};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &any), 0);
}

TEST_F(SaveNotice, AFailingSaveIsToldOnceForEachKindAndAgainWhenSavingWorks) {
    const fs::path folder = Folder.Path(), away = folder.string() + ".away";
    const struct {
        const char* what;
        std::function<void()> fail, mend;
        const char* key;
    } cases[] = {{"a full disk", FillDisk, EmptyDisk, "<SAVE_FULL>"},
                 {"a folder taken away",
                  [&] {
                      // With a plain file in the folder's place, no path beneath it can be opened.
                      fs::rename(folder, away);
                      platform::ReplaceFile(folder, "");
                  },
                  [&] {
                      // The file has to go first, since a directory cannot be renamed onto it.
                      fs::remove(folder);
                      fs::rename(away, folder);
                  },
                  "<SAVE_UNWRITABLE>"}};
    for (const auto& [what, fail, mend, key] : cases) {
        SCOPED_TRACE(what);
        for (const auto& file : fs::directory_iterator(folder)) fs::remove_all(file);
        test::InFreshProcess([&] {
            test::StartAtTable(*this);
            test::TablePlayer player(*this);
            DrawAndWait(player);
            EXPECT_EQ(ShownToast(), "");

            fail();
            DrawAndWait(player);
            EXPECT_EQ(ShownToast(), Localization::Translate(key));
            // The first toast must be gone before the next draw, or it would pass for a second
            // one.
            WaitUntil([] { return ShownToast().empty(); });
            DrawAndWait(player);
            EXPECT_EQ(ShownToast(), "") << "Once for each kind";

            mend();
            DrawAndWait(player);
            EXPECT_EQ(ShownToast(), Localization::Translate("<SAVE_RESUMED>"));
        });
        test::InFreshProcess([&] {
            Boot();
            test::ArriveAtTable(*this);
            // One draw before the failure, two during it and one after make 4: the save that works
            // again also brings the moves that could not be saved.
            EXPECT_EQ(test::CurrentTableau().MoveIndex, 4) << "The last draw is there";
        });
    }
}

TEST_F(SaveNotice, AProfileThatCannotBeReadIsToldOnceWithWhereItsCopyLies) {
    test::InFreshProcess([&] {
        test::StartAtMenu(*this);
        Quit();
    });
    const std::string damages[] = {"", "random bytes that no key opens", test::Encrypted("{}"),
                                   test::Encrypted("[]")};
    for (const std::string& damage : damages) {
        SCOPED_TRACE(damage);
        // Both files get the same damage, so that neither can stand in for the other.
        for (const char* file : {"ProfileFile.dat", "temp_ProfileFile.dat"})
            platform::ReplaceFile(Folder.Path() / file, damage);
        test::InFreshProcess([&] {
            test::StartAtMenu(*this);
            WaitUntil([] { return !ShownDialog().empty(); });
            const std::string said = ShownDialog();
            const auto copy = said.find(Folder.Path().string());
            ASSERT_NE(copy, std::string::npos) << said;
            // Everything from the folder's path to the end of the message is taken as the file's
            // name, so the message must end with it.
            EXPECT_EQ(engine::ReadFile(said.substr(copy)), damage);
            Tap(Localization::Translate("<OK>"));
            Quit();
        });
        test::InFreshProcess([&] {
            test::StartAtMenu(*this);
            // A dialog that comes late would be missed without this wait.
            Wait(2);
            EXPECT_EQ(ShownDialog(), "");
        });
    }
}

}  // namespace
}  // namespace game
