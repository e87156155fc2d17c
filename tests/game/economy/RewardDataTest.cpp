/*
 * Checks how reward strings are read and how rewards are credited to the player. The first test
 * runs a table of strings and compares the rewards and the reports they cause. The second gives
 * rewards before and after the player's data is loaded, so that it sees both the error and the new
 * balance.
 */
#include "game/economy/roulette/RewardData.h"

#include "support/FlowTest.h"
#include "support/Reports.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string Describe(const std::vector<RewardData>& rewards) {
    std::string text;
    for (const RewardData& reward : rewards)
        text += fmt::format("[{} {}/{}]", reward.Currency_Key, reward.Amount, reward.VideoRewarded_Amount);
    return text;
}

TEST(RewardStrings, GiveWhatCanBeReadAndReportTheRest) {
    // A number, a letter for the currency and a second number for the amount with a video:
    // "100c300" is 100 or 300 Money, and "300c" uses 300 for both. Without a letter the place
    // decides, so "5;;0;3" gives Money 5 and, from the fourth place, Rocket 3; the blank and the
    // zero are passed over.
    const struct {
        std::string text, rewards, warning, error;
    } cases[] = {
        {"150", "[Money 150/150]"},
        {"100c300", "[Money 100/300]"},
        {"300c", "[Money 300/300]"},
        {"5o10", "[Money 5/10]"},
        {"7d9", "[Discount 0/0]"},
        {"1;2;3;4;5;6", "[Money 1/1][Hint 2/2][Bullseye 3/3][Rocket 4/4][Bees 5/5]"},
        {"5;;0;3", "[Money 5/5][Rocket 3/3]"},
        {"1h2h3", "[Hint 1/2]", "too many parameters"},
        {"abc", "[Money 0/0]", "(2)"},
        {"3hb", "[Hint 3/0]", "(3)"},
        {"2r6;1", "[Hint 1/1]", "", "(1)"},
        {"12x", "", "", "(4)"},
        {"99999999999", "", "", "(4)"},
    };
    for (const auto& [text, rewards, warning, error] : cases) {
        SCOPED_TRACE(text);
        const test::Reports reports;
        EXPECT_EQ(Describe(RewardData::Deserialize_Rewards(text)), rewards);
        for (const auto& [made, wanted] : {std::pair(reports.Warnings, warning), {reports.Errors, error}}) {
            // A row that names no warning or error demands that none is made, so harmless strings
            // must stay silent.
            ASSERT_EQ(made.size(), wanted.empty() ? 0 : 1);
            for (const std::string& report : made) EXPECT_THAT(report, HasSubstr(wanted));
        }
    }
}

using RewardGrantTest = test::FlowTest;

TEST_F(RewardGrantTest, CreditsTheAmountThatWasEarned) {
    const test::Reports reports;
    const RewardData coins = RewardData::GetCoinsRewards(10, 30);
    RewardData::GiveRewardToPlayer(RewardData::GetRouletteRewards(1, 1), false);
    RewardData::GiveRewardsToPlayer({});
    RewardData::GiveRewardsToPlayer({coins, coins});
    // The three calls before the data is loaded make one error in all.
    EXPECT_THAT(reports.Errors, ElementsAre(HasSubstr("couldn't find CurrencyManager")));

    LoadData();
    RewardData::GiveRewardsToPlayer({coins, coins});
    RewardData::GiveRewardToPlayer(coins, true);
    // Two rewards without a video give 10 each and the one with a video gives 30, together 50.
    // Nothing from the earlier calls is credited later.
    EXPECT_EQ(Player().Currency.At("Money"), kStartingCoins + 50);
}

}  // namespace
}  // namespace game
