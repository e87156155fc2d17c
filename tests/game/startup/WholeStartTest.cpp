#include "game/economy/CurrencySystem/CurrencyManager.h"
#include "game/economy/CurrencySystem/ParticleManager.h"
#include "game/foundation/Packeter/ZorvanController.h"
#include "game/foundation/core/Profile.h"
#include "support/GameTest.h"
#include "support/Reports.h"

namespace game {
namespace {

using WholeStartTest = test::GameTest;

TEST_F(WholeStartTest, EveryPluginReportsDoneAndAGainReachesTheProfile) {
    const test::Reports reports;
    Boot();
    WaitUntil([] { return ZorvanController::AllZorvansFinished; }, 1);
    EXPECT_THAT(reports.Errors, testing::IsEmpty());

    const int before = Profile::instance()->Currency.At(CurrencyManager::MONEY);
    CurrencyManager::i()->AddCurrency_UpdateUIAnimate(CurrencyManager::MONEY, 100,
                                                      {.AnimateParticles = true,
                                                       .Particles_StartPoint = Vec2(270, 400),
                                                       .Particles_EndPoint = Vec2(60, 900)});
    EXPECT_EQ(Profile::instance()->Currency.At(CurrencyManager::MONEY), before + 100);
    Wait(0.8f);
    EXPECT_TRUE(ParticleManager::i()->isPlaying());
    Shot("coin_flight");
}

}  // namespace
}  // namespace game
