/*
 * Checks the lookups on the level, quest and word tables, and the download that replaces the
 * database file. UseTables builds a database from JSON and hands it to BBDDManager, which DBReader
 * then queries. That database is shared static state, so each test installs its own before asking.
 */
#include "game/foundation/ScriptableBBDD/DBReader.h"
#include "game/foundation/ScriptableBBDD/DBReaderAndroidLoader.h"
#include "game/foundation/ScriptableBBDD/ScriptableBBDD.h"
#include "game/foundation/ScriptableBBDD/WordTables.h"
#include "game/progression/Quests/QuestTable_BBDD.h"
#include "support/DesktopTest.h"
#include "support/LoopbackServer.h"
#include "support/Reports.h"
#include "support/SaveFiles.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Takes table objects separated by commas, without the brackets; an empty string makes a database
// with no tables.
void UseTables(const std::string& tables) {
    BBDDManager::Initialize(
        std::make_shared<ScriptableBBDD>(FromJson<ScriptableBBDD>("{\"Tables\":[" + tables + "]}")));
}

TEST(Tables, TheShippedLevelsComeFiveToATileAndCanAllBeResumed) {
    BBDDManager::Initialize(Resources::Load<ScriptableBBDD>("BBDD/BBDD"));
    ASSERT_EQ(DBReader::GetMaxLevel(), 150);
    for (int id = 1; id <= 150; ++id) {
        // For id 7 this expects the second level of tile 2, out of 5.
        EXPECT_EQ(DBReader::GetRelativeLevelAndTile(id), (LevelPlace{(id - 1) % 5 + 1, (id - 1) / 5 + 1, 5}));
        EXPECT_NE(DBReader::GetLevelParameters(id)->CoinsNeededToWin, 0);
    }
    EXPECT_FALSE(DBReader::GetLevelParameters(0) || DBReader::GetLevelParameters(151));
}

TEST(Tables, TheLastTableOfAKindServesWhateverTheOrderOfItsRows) {
    UseTables(R"({"Table_Name":"LEVELPARAMETERS","LevelParameters_list":[{"ID":9}]},
                 {"Table_Name":"QUEST","Quests_list":[{"ID":4,"Conditions":[{"Parameter2":8}]}]},
                 {"Table_Name":"LEVELPARAMETERS","LevelParameters_list":[
                     {"ID":3,"ParentLevel":2},{"ID":2,"ParentLevel":2},{"ID":1,"ParentLevel":1}]})");
    // The list keeps the order of the rows, but the place below goes by id: level 3 is stored
    // first and is still the second of the two on its tile.
    EXPECT_THAT(DBReader::GetLevelsAtTile(2), ElementsAre(3, 2));
    EXPECT_EQ(DBReader::GetRelativeLevelAndTile(3), (LevelPlace{2, 2, 2}));
    EXPECT_EQ(DBReader::GetMaxTile(), 2);
    // Level 9 stood in the earlier table of the same kind, which the later one replaces rather
    // than extends.
    EXPECT_FALSE(DBReader::GetRelativeLevelAndTile(9));
    EXPECT_EQ(BBDDManager::BBDD->Quests_Table->Quests.at(4).Conditions.at(0).Parameter2, 8);
}

TEST(Tables, EveryQueryAnswersWithoutATable) {
    // Three ways of having no levels: no database, a database without tables, and a table without
    // rows.
    const Action setUps[] = {[] { BBDDManager::Initialize(nullptr); }, [] { UseTables(""); },
                             [] { UseTables(R"({"Table_Name":"LEVELPARAMETERS"})"); }};
    for (const Action& setUp : setUps) {
        setUp();
        // Missing data is answered with -1, not with 0.
        EXPECT_EQ(DBReader::GetNumberOfLevelParameters(), -1);
        EXPECT_EQ(DBReader::GetMaxTile(), -1);
        EXPECT_TRUE(DBReader::GetLevelsAtTile(1).empty());
        EXPECT_FALSE(DBReader::GetRelativeLevelAndTile(1));
    }
}

TEST(Tables, ARepeatedIdIsReportedAndItsFirstRowWins) {
    // Has to exist before the tables are set up, since the first repeated id is reported during
    // that step.
    test::Reports reports;
    UseTables(R"({"Table_Name":"LEVELPARAMETERS","LevelParameters_list":[{"ID":1,"ParentLevel":1},{"ID":1}]},
                 {"Table_Name":"LEVELWORDS_ES","Language":"ES","listWords":[
                     {"ID_LEVELPARAMETERS":2,"WORDS":"uno"},{"ID_LEVELPARAMETERS":2,"WORDS":"dos"}]})");
    auto& words = dynamic_cast<LevelWordsTable_BBDD&>(*BBDDManager::BBDD->Tables.at(1));
    // The repeated word id is reported by this call, which is why its message comes second in the
    // list below.
    words.Initialize();
    EXPECT_EQ(DBReader::GetLevelParameters(1)->ParentLevel, 1);
    EXPECT_EQ(words.Words.at(2).WORDS, "uno");
    EXPECT_THAT(reports.Errors,
                ElementsAre(HasSubstr("repeats the id 1"),
                            "La Tabla: LEVELWORDS_ES en Lenguaje ES contiene un ID de puzzle repetido: 2"));
}

using DatabaseCopy = test::DesktopTest;

TEST_F(DatabaseCopy, AnErrorPageNeverReplacesTheFile) {
    test::LoopbackServer server;
    test::Reports reports;
    auto& loader = Scenes::ActiveRoot().Add<DBReaderAndroidLoader>();
    int calls = 0;
    // The good address comes first and leaves "tables" in the file; the error page must then not
    // overwrite it.
    for (const std::string& url : {server.Serve("/good", {"tables"}), server.Serve("/bad", {"Oops", 500})}) {
        loader.CopyBBDD(url, SaveFilePath("bbdd.db"), [&] { ++calls; });
        FinishWorkers();
        EXPECT_EQ(test::SavedBytes("bbdd.db"), "tables");
    }
    // The callback runs after the failed copy as well, so it does not signal success.
    EXPECT_EQ(calls, 2);
    EXPECT_THAT(reports.Warnings, ElementsAre("DBReader: Cannot Copy new BBDD... => No Download Data"));
}

}  // namespace
}  // namespace game
