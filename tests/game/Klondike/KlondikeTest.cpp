#include "Positions.h"
#include "engine/resources/Resources.h"
#include "game/Klondike/Klondike.h"
#include "game/Klondike/PokerConfig.h"
#include "game/Klondike/deals/ShuffleAlgorithm.h"
#include "support/Reports.h"

namespace game {
namespace {

using testing::ElementsAre;

TEST(Catalogue, ShipsAPictureForEveryCardAndEmptyPile) {
    const auto faces = Klondike::GetAnverso(Klondike::GetDefaultAnverso_key());
    ASSERT_TRUE(faces && faces->Shadow);
    for (const CardPtr& card : PokerDeck::DefaultPokerKlondikeDeck().Cards) {
        const PokerCardStore* face = faces->GetCard(card->Suit, card->Number);
        ASSERT_TRUE(face) << card->ToString();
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
    Resources::Override<GamePokerDecks>("Decks/GameDecks", nullptr);
    Resources::Override<PokerConfig>("PokerConfig", nullptr);
    EXPECT_FALSE(Klondike::GetDefaultAnverso());
    EXPECT_EQ(Klondike::GetDefaultReverso_key(), "");
    EXPECT_TRUE(Klondike::DefaultPokerConfig()->HintConfigs.empty());

    Resources::Override("PokerConfig", std::make_shared<GamePokerDecks>());
    EXPECT_TRUE(Klondike::DefaultPokerConfig());
    EXPECT_THAT(reports.Errors, ElementsAre("Klondike: Default config for Game not found",
                                            "Klondike: Default config found is not of class PokerConfig"));
    EXPECT_EQ(Klondike::GetShuffle("No such deal")->Name, "Random");
}

}  // namespace
}  // namespace game
