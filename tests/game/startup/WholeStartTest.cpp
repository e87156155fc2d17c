/*
 * Boots the whole game and checks that its plug-ins start and report done, and that a currency
 * gain works afterwards. The first test wraps the stored initializers in recording ones before the
 * controller runs; the second watches the error reports of a plain boot. Both wait for the
 * controller's static AllZorvansFinished flag before they judge.
 */
#include "game/economy/CurrencySystem/CurrencyManager.h"
#include "game/economy/CurrencySystem/ParticleManager.h"
#include "game/foundation/Packeter/ZorvanController.h"
#include "game/foundation/core/Profile.h"
#include "support/GameTest.h"
#include "support/Journeys.h"
#include "support/Reports.h"

namespace game {
namespace {

using WholeStartTest = test::GameTest;

/// Takes an initializer's place, and notes its start and its report.
struct Witness : ZorvanInitializer {
    explicit Witness(std::shared_ptr<ZorvanInitializer> real) : Real(std::move(real)) {}

    ZorvanLinker Link() const override { return Real->Link(); }
    void Initialize(const ZorvanInitParameters& parameters) override {
        ++Starts;
        // The parameters are const, so a copy carries the replaced callback. Done is set before
        // the controller's own callback runs, because that call may complete the start and so end
        // the test's wait.
        ZorvanInitParameters watched = parameters;
        watched.Callback = [this, done = parameters.Callback] {
            Done = true;
            done();
        };
        Real->Initialize(watched);
    }

    std::shared_ptr<ZorvanInitializer> Real;
    int Starts = 0;
    bool Done = false;
};

// The controller counts an entry without an initializer as done, so its own flags would not show a gap.
TEST_F(WholeStartTest, EveryPluginIsBoundAndAllButThreeStartOnceAndReportDone) {
    std::map<std::string, std::shared_ptr<Witness>> witnesses;
    const auto watchAll = [&] {
        for (ZorvanLinker& link : ZorvanController::mySettings()->Links) {
            EXPECT_TRUE(link.initializer) << link.zorvanName;
            if (!link.initializer) continue;
            // The witness takes the stored initializer before the link is overwritten, so the real
            // one stays owned and still does the work. The map shares ownership, which keeps the
            // counts readable after the start.
            link.initializer = witnesses[link.zorvanName] = std::make_shared<Witness>(link.initializer);
        }
    };
    // The first step lies between the registrations and the controller's start.
    RunStep = [&, plainStep = RunStep](platform::Shell& shell) {
        // An empty map marks the first step; wrapping again on later steps would put witnesses
        // around witnesses.
        if (witnesses.empty()) watchAll();
        plainStep(shell);
    };
    test::StartAtMenu(*this);
    WaitUntil([] { return ZorvanController::AllZorvansFinished; });

    // The map is keyed by name, so a repeated name or an unbound entry would lower this count.
    EXPECT_EQ(witnesses.size(), 32u);
    const std::set<std::string> onlyRegistered{"Roulette Tools", "LevelsMenu", "Basic Scenes"};
    for (const auto& [name, witness] : witnesses) {
        SCOPED_TRACE(name);
        EXPECT_EQ(witness->Starts, onlyRegistered.contains(name) ? 0 : 1);
        EXPECT_EQ(witness->Done, !onlyRegistered.contains(name));
    }
}

TEST_F(WholeStartTest, EveryPluginReportsDoneAndAGainReachesTheProfile) {
    // Has to exist before the boot to collect the errors of the start itself.
    const test::Reports reports;
    Boot();
    WaitUntil([] { return ZorvanController::AllZorvansFinished; }, 1);
    EXPECT_THAT(reports.Errors, testing::IsEmpty());

    const int before = Profile::instance()->Currency.At(CurrencyManager::MONEY);
    CurrencyManager::i()->AddCurrency_UpdateUIAnimate(CurrencyManager::MONEY, 100,
                                                      {.AnimateParticles = true,
                                                       .Particles_StartPoint = Vec2(270, 400),
                                                       .Particles_EndPoint = Vec2(60, 900)});
    // No frame is run before this check: the profile gets the money at once, while the particles
    // are still flying 0.8 seconds later.
    EXPECT_EQ(Profile::instance()->Currency.At(CurrencyManager::MONEY), before + 100);
    Wait(0.8f);
    EXPECT_TRUE(ParticleManager::i()->isPlaying());
    Shot("coin_flight");
}

}  // namespace
}  // namespace game
