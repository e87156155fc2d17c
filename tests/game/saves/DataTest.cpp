/*
 * Saves and loads a small record through a pair of encrypted files that back each other up. A save
 * writes the twin first and then the main file; a load takes the newer copy that can be read. The
 * tests come between the two by damaging, swapping or blocking files, and then check which text
 * survives and which errors were reported. The wall clock decides which copy is newer, so the
 * fixture sets it.
 */
#include "game/foundation/core/Data.h"

#include "game/foundation/core/SaveWriter.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cstdlib>

#include "support/DesktopTest.h"
#include "support/Reports.h"
#include "support/SaveFiles.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using namespace test;
using testing::ElementsAre;
using testing::StartsWith;

const std::string kMain = "note.dat";
const std::string kTwin = "temp_note.dat";

// The defaults are recognisable: "fresh" means that nothing was loaded, and 7 that the field was
// absent from the file.
struct Note : Data<Note> {
    std::string Text = "fresh";
    int Number = 7;

    std::string SAVE_FILE() const override { return kMain; }
    void Fields(Archive& ar) {
        // The base fields go first, which fixes the order in the JSON that the openssl test
        // compares literally.
        Data::Fields(ar);
        RECORD_FIELDS(ar, Text, Number);
    }
};

class SaveFile : public DesktopTest {
protected:
    SaveFile() { Time::SetWallClock(Time::WallTime(1'000'000h)); }

    /// Answers the bytes written.
    static std::string Save(const std::string& text) {
        Note note;
        note.Text = text;
        note.Save();
        // Running frames also moves the clock on, so of two saves in a row the second carries a
        // later time.
        RunFrames();
        return SavedBytes(kTwin).value_or("");
    }

    static std::shared_ptr<Note> Load() { return std::make_shared<Note>()->Load(); }

    /// Makes the writing of one of the two files fail.
    static void Obstruct(const std::string& fileName) {
        // A directory under the name of the temporary file, such as temp_note.dat.new, keeps the
        // writer from opening that file.
        std::filesystem::create_directories(SaveFilePath(fileName + ".new"));
    }

    // Answers the exit status, 0 for success. The key and the vector are printed as two
    // hexadecimal digits per byte, the form in which openssl takes them raw, without deriving a
    // key from a password. The tool must be installed where the tests run.
    static int Openssl(const std::string& direction, const std::string& from, const std::string& to) {
        const SaveFileSettings settings = SaveFileSettings::Current();
        return std::system(fmt::format("openssl enc {} -aes-256-cbc -K {:02x} -iv {:02x} -in '{}' -out '{}'",
                                       direction, fmt::join(settings.PassPhrase, ""),
                                       fmt::join(settings.InitialisationVector, ""),
                                       SaveFilePath(from).string(), SaveFilePath(to).string())
                               .c_str());
    }

    // Ways in which a file can be bad, each failing at a different stage: the length, the
    // decryption, the parsing or the types of the fields. The last is nested 100,000 levels deep,
    // enough to exhaust the stack of a parser that recurses without a limit. The input must be a
    // complete encrypted save, because AES works in blocks of 16 bytes and the cuts of 5 and 16
    // count on that.
    static std::map<std::string, std::string> Damaged(const std::string& sound) {
        std::string noise;
        // Sixty-four bytes are four whole blocks, so the length alone does not give the noise
        // away.
        for (int index = 0; index < 64; ++index) noise.push_back(static_cast<char>(index * 151 + 17));
        return {{"empty", ""},
                {"cut within a block", sound.substr(0, sound.size() - 5)},
                {"cut between blocks", sound.substr(0, sound.size() - 16)},
                {"noise", noise},
                {"another key", *Rijndael::Encrypt("{}", std::string(32, 'k'))},
                {"not encrypted", R"({"Text":"plain"})"},
                {"not JSON", Encrypted("{\"Text\":")},
                {"null", Encrypted("null")},
                {"an array", Encrypted("[1]")},
                {"a wrong type", Encrypted(R"({"Text":5})")},
                {"too large a number", Encrypted(R"({"Number":99999999999})")},
                {"bottomless", Encrypted(std::string(100'000, '['))}};
    }

    Reports reports;
};

TEST_F(SaveFile, TheFirstSaveWritesTwoEqualFilesThatLoadBack) {
    const auto note = std::make_shared<Note>();
    // With no file to read, loading answers the very same object.
    EXPECT_EQ(note->Load(), note);
    note->Saveable = false;
    EXPECT_FALSE(note->Save());
    EXPECT_FALSE(note->FirstSave || SavedBytes(kTwin));

    note->Saveable = true;
    note->Text = "señal \"1\"";
    EXPECT_TRUE(note->Save());
    EXPECT_EQ(SavedBytes(kMain), SavedBytes(kTwin));
    const auto loaded = Load();
    EXPECT_EQ(loaded->Text, note->Text);
    EXPECT_EQ(loaded->Save_Time, DateTime::Now());
    // The flag is set before the record is written, so the file already contains it.
    EXPECT_TRUE(loaded->FirstSave);
}

TEST_F(SaveFile, OpensslReadsOursAndWeReadOpenssls) {
    const std::int64_t now = DateTime::Now().ToBinary();
    Save("ours");
    ASSERT_EQ(Openssl("-d", kMain, "plain"), 0);
    // Compared as literal text, this pins the names and order of the fields and the compact layout
    // that existing saves have.
    EXPECT_EQ(
        SavedBytes("plain"),
        fmt::format(R"({{"Save_Time_Binary":{},"Saveable":true,"FirstSave":true,"Text":"ours","Number":7}})",
                    now));

    WriteBytes("plain", fmt::format(R"({{"Save_Time_Binary":{},"Text":"theirs"}})", now));
    ASSERT_EQ(Openssl("-e", "plain", kMain), 0);
    // The twin still holds "ours" with the same save time, so this also shows that the main file
    // wins a tie.
    EXPECT_EQ(Load()->Text, "theirs");
    EXPECT_EQ(Load()->Number, 7);
}

TEST_F(SaveFile, InTheBackgroundOnlyAChangeOrAFailedSaveIsWrittenAgain) {
    Note note;
    // Lets the writer finish and runs a frame before it reads the files back.
    const auto written = [] {
        EXPECT_TRUE(SaveWriter::Wait(10s));
        RunFrames();
        return Load();
    };
    note.Text = "first";
    ASSERT_TRUE(note.SaveInBackground());
    EXPECT_EQ(written()->Text, "first");
    Time::SetWallClock(Time::WallClock() + 1h);
    // An hour has passed but no field was changed; a new save time alone is no reason to write.
    EXPECT_FALSE(note.SaveInBackground());

    note.Text = "second";
    Obstruct(kTwin);
    ASSERT_TRUE(note.SaveInBackground());
    // The twin could not be written, and the main file was then left alone too, so the old text is
    // still whole.
    EXPECT_EQ(written()->Text, "first");
    std::filesystem::remove(SaveFilePath(kTwin + ".new"));
    Time::SetWallClock(Time::WallClock() + 1h);
    // The note is unchanged since the failed attempt, yet it must not count as saved.
    ASSERT_TRUE(note.SaveInBackground()) << "It failed last time";
    const auto loaded = written();
    EXPECT_EQ(loaded->Text, "second");
    EXPECT_EQ(loaded->Save_Time, note.Save_Time);
    EXPECT_EQ(SavedText(kMain), ToJson(note));
}

TEST_F(SaveFile, TheNewerFileWinsByUniversalTime) {
    ::setenv("TZ", "EAST-12", 1);
    // TZ signs run against the usual ones: EAST-12 is twelve hours ahead of universal time and
    // WEST11 eleven behind. The older save therefore shows a local time about 23 hours later than
    // the newer one, and comparing local times would pick the wrong file.
    const std::string older = Save("older");
    ::setenv("TZ", "WEST11", 1);
    const std::string newer = Save("newer");
    for (const bool twinIsNewer : {true, false}) {
        WriteBytes(kMain, twinIsNewer ? older : newer);
        WriteBytes(kTwin, twinIsNewer ? newer : older);
        EXPECT_EQ(Load()->Text, "newer");
        EXPECT_EQ(Note::CheckTempIsNewer(SaveFilePath(kMain), SaveFilePath(kTwin)), twinIsNewer);
    }
}

TEST_F(SaveFile, EitherGoodCopyMakesUpForADamagedOne) {
    const std::string sound = Save("progress");
    for (const auto& [kind, bytes] : Damaged(sound)) {
        for (const bool mainIsDamaged : {true, false}) {
            WriteBytes(kMain, mainIsDamaged ? bytes : sound);
            WriteBytes(kTwin, mainIsDamaged ? sound : bytes);
            EXPECT_EQ(Load()->Text, "progress") << kind;
        }
    }
    // Falling back on the good copy is ordinary work and reports nothing.
    EXPECT_THAT(reports.Errors, testing::IsEmpty());
}

TEST_F(SaveFile, UnreadableFilesAreAllKeptAside) {
    int count = 0;
    for (const auto& [kind, bytes] : Damaged(Save("progress"))) {
        WriteBytes(kMain, bytes);
        WriteBytes(kTwin, bytes);
        const auto loaded = Load();
        EXPECT_EQ(loaded->Text, "fresh") << kind;
        loaded->Save();
        // The first pair set aside gets ".unreadable", the next ".unreadable2" and so on up to 12,
        // so no earlier pair is overwritten.
        const std::string suffix = ".unreadable" + (++count == 1 ? "" : std::to_string(count));
        EXPECT_EQ(SavedBytes(kMain + suffix), bytes) << kind;
        EXPECT_EQ(SavedBytes(kTwin + suffix), bytes) << kind;
    }
}

TEST_F(SaveFile, AFailedSaveIsReportedAndKeepsTheLastOne) {
    Save("kept");
    Obstruct(kTwin);
    Save("lost");
    EXPECT_THAT(reports.Errors, ElementsAre(StartsWith("DATA: Save Failed!, reason: ")));
    EXPECT_EQ(Load()->Text, "kept");
}

TEST_F(SaveFile, ASaveThatOnlyReachesTheTwinCounts) {
    Save("older");
    Obstruct(kMain);
    Save("newer");
    // LoadFrom reads the one file it is given and does not look at the twin, unlike Load below.
    EXPECT_EQ(Note::LoadFrom(SaveFilePath(kMain))->Text, "older");
    EXPECT_EQ(Load()->Text, "newer");
}

TEST_F(SaveFile, WithoutTheCiphersSettingsTheFilesStayUntouched) {
    const std::string sound = Save("progress");
    // Taken away after a good save: without a key the files cannot be judged, so they must be
    // neither replaced nor set aside as unreadable.
    Resources::Override<SaveFileSettings>("SaveFiles", nullptr);
    EXPECT_FALSE(Load()->Save());
    EXPECT_EQ(SavedBytes(kMain), sound);
    EXPECT_EQ(SavedBytes(kTwin), sound);
}

TEST_F(SaveFile, OnlyTheOldReaderReportsAndOnlyAFailedDecryption) {
    WriteBytes(kMain, "short");
    WriteBytes(kTwin, Encrypted("no JSON"));
    EXPECT_FALSE(Note::LoadFrom(SaveFilePath(kMain)));
    EXPECT_FALSE(Note::LoadFrom_old(SaveFilePath(kTwin)));
    EXPECT_FALSE(Note::LoadFrom_old(SaveFilePath(kMain)));
    // One message for three failed reads: LoadFrom is silent about bytes it cannot decrypt, and
    // LoadFrom_old about text that decrypts but is no JSON.
    EXPECT_THAT(reports.Errors, ElementsAre(StartsWith("LoadFailed: Decrypting: ")));
}

TEST(Rijndael, ACharacterOutsideAsciiCountsAsAQuestionMark) {
    const std::string stem(31, 'k');
    // The euro sign takes three bytes in UTF-8 but counts as one character, so the key still has
    // the required 32.
    EXPECT_EQ(Rijndael::Decrypt(Rijndael::Encrypt("text", stem + "€").value(), stem + "?"), "text");
    EXPECT_FALSE(Rijndael::Encrypt("text", stem));
    EXPECT_FALSE(Rijndael::Encrypt("", stem + "k"));
}

}  // namespace
}  // namespace game
