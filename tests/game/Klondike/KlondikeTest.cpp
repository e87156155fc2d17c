/*
 * The shipped catalogue of card pictures, the choice of a deal by difficulty and the answers for
 * missing records are checked against the real resources. Some tests put other records in place of
 * the shipped ones or set a remote configuration, and then ask the same functions again. What is
 * logged as an error counts as part of the answer and is compared in full.
 */
#include "engine/resources/Resources.h"
#include "game/Klondike/Klondike.h"
#include "game/Klondike/PokerConfig.h"
#include "game/Klondike/deals/ShuffleAlgorithm.h"
#include "game/online/RemoteConfig/RemoteConfigManager.h"
#include "support/Positions.h"
#include "support/Reports.h"

namespace game {
namespace {

using testing::ElementsAre;

TEST(Catalogue, ShipsAPictureForEveryCardAndEmptyPile) {
    const auto faces = Klondike::GetAnverso(Klondike::GetDefaultAnverso_key());
    // Stops the test here, because the loop below dereferences the faces for every card.
    ASSERT_TRUE(faces && faces->Shadow);
    for (const CardPtr& card : PokerDeck::DefaultPokerKlondikeDeck().Cards) {
        const PokerCardStore* face = faces->GetCard(card->Suit, card->Number);
        ASSERT_TRUE(face) << card->ToString();
        // The name is made of suit and number, so an Ace ends in `_1`. Upper and lower case count
        // as equal.
        EXPECT_THAT(face->Sprite.Name(),
                    testing::StrCaseEq(fmt::format("cards/{}_{}", NameOf(card->Suit), card->Number_int())));
    }
    std::vector<std::string> slots;
    for (const Sprite& slot : Klondike::GetAllEmptySprite()) slots.push_back(slot.Name());
    EXPECT_THAT(slots, ElementsAre("cards/slot_stock", "cards/slot_waste", "cards/slot_column",
                                   "cards/slot_foundation"));
    EXPECT_EQ(Klondike::GetDefaultReverso().Name(), "cards/back");
    EXPECT_THAT(Klondike::GetAllReversoKeys(), ElementsAre(Klondike::GetDefaultReverso_key()));
}

TEST(Catalogue, MissingRecordsAnswerWithDefaults) {
    test::Reports reports;
    // A null record stands for one that cannot be found.
    Resources::Override<GamePokerDecks>("Decks/GameDecks", nullptr);
    Resources::Override<PokerConfig>("PokerConfig", nullptr);
    EXPECT_FALSE(Klondike::GetDefaultAnverso());
    EXPECT_EQ(Klondike::GetDefaultReverso_key(), "");
    EXPECT_TRUE(Klondike::DefaultPokerConfig()->HintConfigs.empty());

    // This time a record exists under the name but has the wrong class; a usable configuration
    // must still come back.
    Resources::Override("PokerConfig", std::make_shared<GamePokerDecks>());
    EXPECT_TRUE(Klondike::DefaultPokerConfig());
    // The list is exact: the two errors both concern the configuration, so the missing decks are
    // answered without a report.
    EXPECT_THAT(reports.Errors, ElementsAre("Klondike: Default config for Game not found",
                                            "Klondike: Default config found is not of class PokerConfig"));
}

TEST(Difficulty, TakesTheDealThatTheRemoteConfigurationNames) {
    using enum DifficultyEnum;
    // Asks for the deals anew on every call, so the same lambda shows the names before and after
    // the setting changes.
    const auto deals = [](DrawModeEnum draw) {
        std::vector<std::string> names;
        for (const auto difficulty : {Easy, Medium, Hard})
            names.push_back(Klondike::GetShuffleByDifficulty(difficulty, draw)->Name);
        return names;
    };
    // Without a setting that names other deals, each difficulty gets the same one.
    EXPECT_THAT(deals(DrawModeEnum::One), testing::Each("Random"));

    auto model = std::make_shared<RemoteConfig::Diff_RCSettings>();
    model->DIFFSHUFFLE_DRAWONE_EASY = "OrderColumns";
    model->DIFFSHUFFLE_DRAWONE_MEDIUM = "OrderEachColumns";
    model->DIFFSHUFFLE_DRAWONE_HARD = "DontBuryAces";
    model->DIFFSHUFFLE_DRAWTHREE_EASY = "OrderMainDeck3";
    // No deal has this name, so the middle entry for draw three has to fall back to "Random".
    model->DIFFSHUFFLE_DRAWTHREE_MEDIUM = "No such deal";
    model->DIFFSHUFFLE_DRAWTHREE_HARD = "DontBuryNextCard";
    RemoteConfigManager::SetSetting(model);
    EXPECT_THAT(deals(DrawModeEnum::One), ElementsAre("OrderColumns", "OrderEachColumns", "DontBuryAces"));
    EXPECT_THAT(deals(DrawModeEnum::Three), ElementsAre("OrderMainDeck3", "Random", "DontBuryNextCard"));
}

TEST(Catalogue, EvenASilentTableauAnnouncesOtherPictures) {
    auto table = Position({});
    // Silences the table's events, yet the change of pictures below must still be heard.
    table.NoEvents = true;
    Heard<GEvent_Game_ChangedSprites> changes;
    table.ChangeSprites(Klondike::GetDefaultAnverso(), Klondike::GetDefaultReverso());
    // Has to stop the test on failure, as the lines below read the first entry.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].NewAnversos, Klondike::GetDefaultAnverso());
    EXPECT_EQ(changes[0].NewReverso.Name(), "cards/back");
    EXPECT_FALSE(changes[0].UserEvent);
}

}  // namespace
}  // namespace game
