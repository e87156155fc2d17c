/*
 * Pictures the shop before and after a purchase, during a sale and with a failing store, and coins
 * on their way to the balance. The store's state is set before the game starts, the sale and the
 * money after it.
 */
#include "engine/ui/Canvas.h"
#include "game/economy/CurrencySystem/CurrencyManager.h"
#include "game/foundation/core/Profile.h"
#include "support/Shopping.h"
#include "support/Tour.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using ShopTour = test::TourTest;

TEST_F(ShopTour, Buying) {
    test::StartAtMenu(*this);
    test::OpenShop(*this);
    Stop("shop");
    Tap("bundle");
    WaitFor("StoreBuy");
    // Shot takes a single picture, without going through the orientations and languages as Stop
    // does.
    Shot("shop_store_sheet");
    test::AnswerStore(*this);
    Wait(1);
    Stop("shop_after_purchase");
}

TEST_F(ShopTour, Sale) {
    test::StartAtMenu(*this);
    // The time left is 26:05:09, which has more hours than a day and single digits in the minutes
    // and seconds.
    Profile::instance()->Sale()->SetSale(IAP_SaleType::Sale50percent, 26h + 5min + 9s);
    CurrencyManager::i()->AddCurrency_UpdateUIInstant("Money", 1234567);
    Stop("menu_sale");
    test::OpenShop(*this);
    Stop("shop_sale");
}

TEST_F(ShopTour, NotReady) {
    Desktop().Store.Fail = true;
    test::StartAtMenu(*this);
    Tap("Shop");
    Wait(0.4f);
    Stop("shop_not_ready");
}

TEST_F(ShopTour, CoinFlight) {
    test::StartAtMenu(*this);
    CurrencyManager::i()->AddCurrency_UpdateUIAnimate("Money", 500,
                                                      {.AnimateParticles = true,
                                                       .Particles_StartPoint = AreaOf("Play").Center(),
                                                       .AnimateCurrencyUI = true});
    Wait(0.85f);
    // Stop takes several frames, in which the coins would fly on, so time stands still meanwhile.
    // The scale has to go back to 1 before the wait, or they would not land.
    Time::Scale = 0;
    Stop("coin_flight");
    Time::Scale = 1;
    Wait(2);
    // The 500 that flew in are added to the 100 that the balance held before.
    EXPECT_EQ(TextOf("Balance"), "600");
}

}  // namespace
}  // namespace game
