/*
 * Tests the wheel by itself, without the pop-up, mainly by comparing what it pays with what it
 * draws. Spin records payouts and brakings through its callbacks, and RunOut plays frames until
 * the disc rests, after which the disc, the lights and the records are compared. Settings and
 * pools are changed before Initialize, because that call lays out the slices from them.
 */
#include <gmock/gmock.h>

#include <set>

#include "game/economy/roulette/Roulette.h"
#include "game/economy/roulette/RouletteLight.h"
#include "game/economy/roulette/RoulettePoolSpawner.h"
#include "screens/roulette/Wheel.h"
#include "support/DesktopTest.h"
#include "support/Prizes.h"
#include "support/Reports.h"

namespace game {
namespace {

using test::RunFor;
using test::RunFrames;
using testing::ElementsAre;

class WheelTest : public test::DesktopTest {
protected:
    WheelTest() {
        // The holder is switched on after the wheel is attached, so the wheel does not start half
        // built.
        Object& holder = Scenes::PersistentRoot().AddChild("Holder", false);
        Wheel = screens::AddWheel(holder, 400);
        holder.SetActive(true);
        // A fixed seed makes the draws repeat from run to run, which the tests with tolerances
        // depend on.
        Random::Seed(7);
    }

    // While the wheel turns endlessly, the same call brakes it instead of starting a new spin.
    const RouletteAnimData& Spin(RouletteDirection direction = RouletteDirection::Default) {
        return Wheel->Spin([this](float, const Roulette_Loot& loot, int) { Paid.push_back(loot); },
                           [this] { ++Brakes; }, direction);
    }

    // Gives up silently after 200 frames of 0.1 seconds, 20 seconds in all, so a caller has to
    // check the outcome itself. An endless spin ends here through its time-out.
    void RunOut() {
        for (int frame = 0; frame < 200 && Wheel->Rotating() != RotationState::Stopped; ++frame)
            RunFrames(1, 0.1f);
    }

    /// The amount that is drawn straight above the hub; empty for a slice without one.
    std::string AmountUnderPointer() {
        // Works on world positions, so it needs the hub to stand at the world's origin: above it
        // means a positive y and an x within 1 of zero.
        for (const Text* amount : Wheel->Rotator->GetAllInChildren<Text>()) {
            const Vec3 place = amount->Owner().WorldPosition();
            if (place.y > 0 && std::abs(place.x) < 1) return amount->Content;
        }
        return {};
    }

    std::vector<int> LitLights() {
        std::vector<int> lit;
        for (int index = 0; index < std::ssize(Wheel->Lights); ++index) {
            if (Wheel->Lights[index]->FrontLight->Enabled()) lit.push_back(index);
        }
        return lit;
    }

    Ref<Roulette> Wheel;
    std::vector<Roulette_Loot> Paid;
    int Brakes = 0;
};

TEST_F(WheelTest, StopsOnTheSliceThatItPays) {
    std::set<std::string> seen;
    for (int round = 0; round < 160; ++round) {
        // Bit 0 of the round switches endless spinning and bit 1 the direction, so every four
        // rounds go through all four combinations.
        Wheel->InfiniteSpin = round & 1;
        // Every fourth spin starts from the opening angle, the others from where the last one ended.
        if (round % 4 == 0) Wheel->Initialize(1);
        Spin(round & 2 ? RouletteDirection::Left : RouletteDirection::Right);
        RunOut();
        // Exactly one payout per round; a missing or a double one ends the test here.
        ASSERT_EQ(std::ssize(Paid), round + 1);
        const int amount = Paid.back().Reward()->Amount;
        ASSERT_EQ(AmountUnderPointer(), amount ? "+" + std::to_string(amount) : "") << round;
        seen.insert(Paid.back().RewardString);
    }
    // Without this, the comparison above could have passed on a few slices alone.
    EXPECT_EQ(seen.size(), 6u);
}

TEST_F(WheelTest, DrawsAtTheTablesChancesThoughTheSlicesAreEqual) {
    constexpr int kDraws = 40000;
    Wheel->AutoSizeUI_MiddleSlice = false;
    Wheel->Initialize(1);
    std::array<int, 6> hits{};
    for (int draw = 0; draw < kDraws; ++draw) {
        RouletteAnimData spin;
        Wheel->CalculateSpinResult(true, spin);
        // The result is a fraction of a turn and the slices are equal, so 0.4 becomes 2.4 and
        // counts for slice 2. A result of 1 would make at() throw.
        ++hits.at(int(spin.SpinResult * 6));
    }
    const std::array chances{0.25, 0.25, 0.25, 0.15, 0.05, 0.05};
    // At a chance of 0.25 the standard deviation over 40000 draws is about 0.0022, so 0.007 allows
    // a little over three of them.
    for (int slice = 0; slice < 6; ++slice) EXPECT_NEAR(hits[slice] / double(kDraws), chances[slice], 0.007);
}

TEST_F(WheelTest, SlicesCanBeAsLargeAsTheirChances) {
    Wheel->AutoSizeUI = false;
    Wheel->Initialize(1);
    const Object& last = *Wheel->Rotator->Child("Backs")->Children().back();
    // The last slice has a chance of 0.05 and so begins at 0.95 of the turn: 342 degrees, less
    // 0.1.
    EXPECT_NEAR(last.Rotation, 0.95 * 360 - 0.1, 0.01);
    EXPECT_NEAR(last.Get<RouletteSlate>()->BackImage->FillAmount, 0.05, 0.001);

    const RouletteAnimData spin = Spin();
    RunOut();
    // The remainder drops whole turns. A result of 0.25 stands for 90 degrees, so the disc must
    // rest at 90, give or take full circles.
    EXPECT_NEAR(std::remainder(Wheel->RotatorZ() + spin.DataSpinResult * 360 - 180, 360), 0, 0.01);
}

TEST_F(WheelTest, AnEndlessSpinIsBrakedOnceByAPressOrTheTimeOut) {
    Wheel->Initialize(1);
    const float drawn = Spin().DataSpinResult;
    RunFor(1);
    EXPECT_EQ(Wheel->Rotating(), RotationState::Infinte);
    const float angle = Wheel->RotatorZ();
    Spin();
    EXPECT_EQ(Wheel->Rotating(), RotationState::Finite);
    EXPECT_NEAR(Wheel->RotatorZ(), angle, 0.01) << "the disc jumped";
    // A further press during the braking neither draws again nor, as the count below shows, brakes
    // again.
    EXPECT_EQ(Spin().DataSpinResult, drawn);
    RunOut();
    EXPECT_EQ(Brakes, 1);

    Spin();
    // This time nobody presses; passing the time-out has to brake the wheel.
    RunFor(Wheel->InfiniteSpin_Timeout + 0.1f);
    EXPECT_EQ(Wheel->Rotating(), RotationState::Finite);
    RunOut();
    EXPECT_EQ(Brakes, 2);
    EXPECT_EQ(Paid.size(), 2u);
}

TEST_F(WheelTest, WorksAgainAfterBeingHiddenInASpin) {
    Wheel->Initialize(1);
    Spin();
    RunFor(3);
    Wheel->Owner().SetActive(false);
    Wheel->Owner().SetActive(true);
    Wheel->Initialize(1);
    EXPECT_EQ(Wheel->Rotator->Child("Backs")->Children().size(), 6u) << "the slates are used again";
    Spin();
    RunOut();
    // The spin that was cut short by hiding never pays; the one payout belongs to the second spin.
    EXPECT_EQ(Paid.size(), 1u);
}

TEST_F(WheelTest, LightsRunAgainstTheDiscAndBlinkAfterIt) {
    Wheel->Lights.resize(12);
    Wheel->Initialize(1);
    EXPECT_THAT(LitLights(), ElementsAre(0, 3, 6, 9));
    RunFor(Wheel->RotateFrecuency_Init + 0.03f);
    // Every third light is lit and each step moves the pattern down by one, with 0 wrapping round
    // to 11. The extra 0.03 seconds carries the clock just past one step.
    EXPECT_THAT(LitLights(), ElementsAre(2, 5, 8, 11));
    Spin(RouletteDirection::Left);
    RunFor(Wheel->RotateFrecuency_Rotate + 0.03f);
    EXPECT_THAT(LitLights(), ElementsAre(1, 4, 7, 10));
    RunOut();
    EXPECT_THAT(LitLights(), ElementsAre());
    RunFor(Wheel->FinishFrecuency / 2 + 0.03f);
    EXPECT_EQ(LitLights().size(), 12u);
}

TEST_F(WheelTest, SpinsWithoutACurveAPoolOrAReward) {
    const test::Reports reports;
    Wheel->Curves.clear();
    std::erase_if(Wheel->spawner->BackPool, [](const auto& pool) { return pool.Key == "T2"; });
    // The first loot keeps its slice but has no reward, and the wheel is rigged to stop on it.
    RouletteLootManager::LootTables().at(1).Loots[0] = FromJson<Roulette_Loot>(R"({"reward_string": "x"})");
    test::RigWheel(0);
    Wheel->Initialize(1);
    EXPECT_THAT(reports.Errors,
                testing::Contains("RoulettePoolSpawner: No puedo dar un Slate Back de Tier: T2"));
    Spin();
    RunOut();
    ASSERT_EQ(Paid.size(), 1u);
    // The payout still arrives, so whoever receives a loot must expect a null reward.
    EXPECT_EQ(Paid[0].Reward(), nullptr);
}

TEST_F(WheelTest, ThePoolsTakeBackOnlyTheirOwnSlates) {
    const test::Reports reports;
    RoulettePoolSpawner& pools = *Wheel->spawner;
    RouletteSlate& back = *pools.GiveMeBack("T1");
    pools.RemoveBack_Text(back);
    EXPECT_EQ(reports.Errors.size(), 1u);
    // The wrong pool reported the slate and did not take it, so the next request yields a
    // different one.
    EXPECT_NE(pools.GiveMeBack("T1"), &back);
    pools.RemoveBack(back);
    EXPECT_EQ(pools.GiveMeBack("T1"), &back);
}

}  // namespace
}  // namespace game
