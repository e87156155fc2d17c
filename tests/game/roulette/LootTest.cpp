/*
 * Checks how a player's level and language lead to a loot table. The language picks a progression
 * set, the level picks a step in it, and the step names the table, whose chances are then scaled
 * to a common base. Tests change the maps in place through static calls before asking for a table.
 * Reported errors are collected to show which fallbacks speak up.
 */
#include <gmock/gmock.h>

#include "game/economy/roulette/RouletteLootManager.h"
#include "game/online/RemoteConfig/RemoteConfigManager_Template.h"
#include "game/presentation/TavloLocalization/Localization.h"
#include "support/DesktopTest.h"
#include "support/Reports.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Loot = RouletteLootManager;

class LootTest : public test::DesktopTest {
protected:
    LootTest() { Localization::Initialize(nullptr, DeviceLanguage::English); }

    test::Reports Reports;
};

std::vector<int> ChancesOf(const Roulette_Loot_Table& table) {
    std::vector<int> chances;
    for (const Roulette_Loot& loot : table.Loots) chances.push_back(loot.Chances);
    return chances;
}

TEST_F(LootTest, AStepAppliesFromTheLevelAfterItsMinimum) {
    // A minimum has to be exceeded, not just met: 21 still gives table 1 and 22 gives table 2.
    // Levels 0 and 1 get the first step as well.
    const std::pair<int, int> cases[] = {{0, 1},   {1, 1},   {21, 1},  {22, 2},  {31, 2},  {32, 3},
                                         {101, 3}, {102, 4}, {152, 5}, {201, 5}, {202, 6}, {9999, 6}};
    for (const auto& [level, id] : cases) {
        const Roulette_Loot_Table table = Loot::GetLootTable(level);
        EXPECT_EQ(table.ID, id) << level;
        EXPECT_THAT(ChancesOf(table), ElementsAre(250, 250, 250, 150, 50, 50));
    }
    EXPECT_THAT(Reports.Errors, ElementsAre());
    EXPECT_THAT(Reports.Warnings, ElementsAre());
}

TEST_F(LootTest, ALanguageUsesItsOwnSetOrElseTheDefaultOne) {
    // Each pair is a minimum level and a table, here out of order. Level 11 is above 10 and gets
    // 5; level 1 is above neither minimum and gets 4, the table of the lowest step.
    Loot::Progression()["EN"] = Roulette_Progression_Set::FromText("EN;10|5;1|4");
    EXPECT_EQ(Loot::GetLootTable(1).ID, 4);
    EXPECT_EQ(Loot::GetLootTable(11).ID, 5);
    Localization::ChangeLanguage(DeviceLanguage::Spanish);
    EXPECT_EQ(Loot::GetLootTable(22).ID, 2);
}

TEST_F(LootTest, GapsInTheDataGiveTheFirstTableUntilARemoteUpdateRebuildsTheMaps) {
    Scenes::PersistentRoot().AddChild("Loot").Add<RouletteLootManager>();
    Loot::LootTables().erase(2);
    EXPECT_EQ(Loot::GetLootTable(22).ID, 1);
    Loot::Progression().clear();
    EXPECT_EQ(Loot::GetLootTable(500).ID, 1);
    EXPECT_THAT(Reports.Errors,
                ElementsAre(HasSubstr("does not have the ID: 2"), HasSubstr("language: EN and default")));

    // The erase and the clear touched the maps alone, so rebuilding them from the data brings
    // table 2 back.
    RemoteConfig::RemoteConfigManager_Template::OnUpdated.Raise(false);
    EXPECT_EQ(Loot::GetLootTable(22).ID, 2);
}

TEST_F(LootTest, ChancesAreScaledToTheBase) {
    // Six ones come to 166 each, 996 in all, and the 4 left over go one by one to the first
    // entries. A sum of 0 gives nothing to scale by, so those chances stay 0.
    const std::pair<std::vector<int>, std::vector<int>> cases[] = {
        {{250, 250, 250, 150, 50, 49}, {251, 250, 250, 150, 50, 49}},
        {{500, 500, 500, 300, 100, 100}, {250, 250, 250, 150, 50, 50}},
        {{1, 1, 1, 1, 1, 1}, {167, 167, 167, 167, 166, 166}},
        {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& [given, fixed] : cases) {
        for (int index = 0; index < 6; ++index) Loot::LootTables()[1].Loots[index].Chances = given[index];
        EXPECT_EQ(ChancesOf(Loot::GetLootTable(1)), fixed);
    }
}

TEST_F(LootTest, OnlyTheLowerTiersGainAMissingVideoAmount) {
    Loot::LOOT_TABLE_SERIALIZED = R"({"chance_base": 10, "tables": [{"id": 1, "loots": [
        {"tier": 1, "reward_string": "50c"}, {"tier": 2, "reward_string": "5h"},
        {"tier": 3, "reward_string": "300c"}, {"tier": 1, "reward_string": "50c60"},
        {"tier": 1, "reward_string": "12x"}]}]})";
    std::vector<int> amounts;
    for (const Roulette_Loot& loot : Loot::data().tables[0].Loots) {
        amounts.push_back(loot.Reward() ? loot.Reward()->VideoRewarded_Amount : -1);
    }
    // Tier 1 gains 150 for its 50 and tier 2 gains 7 for its 5, while tier 3 keeps 300 and a
    // written 60 stands. The -1 marks a reward that could not be read.
    EXPECT_THAT(amounts, ElementsAre(150, 7, 300, 60, -1));
    EXPECT_THAT(Reports.Errors, testing::Contains("Roulette_Loot.Reward: Reward Deserialization Failed"));
}

TEST_F(LootTest, CompactTextsReadABadNumberAsMinusOne) {
    // Neither the x nor the missing half after 7 raises an error; the one report expected below
    // comes from the empty tier text.
    EXPECT_EQ(ToJson(Roulette_Progression_Set::FromText("ES;1|x;7")),
              R"({"language":"ES","progression":[)"
              R"({"id":{"language":"ES","id":0},"min_level":1,"roulette_id":-1},)"
              R"({"id":{"language":"ES","id":1},"min_level":7,"roulette_id":-1}]})");
    EXPECT_EQ(ToJson(Roulette_Tier::FromText("150T2")), R"({"tier":2,"chances":150})");
    EXPECT_EQ(Roulette_Tier::FromText("").Tier, -1);
    EXPECT_THAT(Reports.Errors, ElementsAre(HasSubstr("Roulette Tier: Problem deserializing")));
}

}  // namespace
}  // namespace game
