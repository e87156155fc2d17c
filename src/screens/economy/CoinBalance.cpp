#include "screens/economy/CoinBalance.h"

#include "game/economy/CurrencySystem/CurrencyManager.h"
#include "game/economy/CurrencySystem/CurrencyUI_ManagedOverflow.h"
#include "screens/kit/Buttons.h"
#include "screens/kit/Layouts.h"

namespace screens {

using namespace theme;

Object& CoinBalance(Object& parent) {
    constexpr float kWidth = 144, kCoin = 38, kInset = 5, kNumberWidth = 86;
    Object& pill = Sized(parent.AddChild("Balance", false), kWidth, kTouchTarget);
    Box(pill, kGlass, kRound);

    Object& icons = Pin(Sized(pill.AddChild("Icons"), kCoin, kCoin), anchor::Left, {kInset, 0});
    Text& number = ValueLabel(pill, "Coins", kHeading.Sized(23).In(kWhite));
    number.MinSize = 12;
    number.Owner().Position.x = kCoin / 2 - 2;
    number.Owner().SizeDelta = {kNumberWidth, kTouchTarget};
    auto& fitter = number.Owner().Add<ContentSizeFitter>();
    fitter.FitWidth = true;
    fitter.FitHeight = false;
    Text& percent = SaleBadge(pill, 28, anchor::TopRight, {10, 10});
    percent.Content = "%";
    percent.Style.Size = 15;

    auto& label = pill.Add<CurrencyUI_ManagedOverflow>();
    label.Type = CurrencyManager::MONEY;
    label.thisInstanceOrientation.reset();
    label.CatchUpTime = 0.5f;
    label.CurrencyCoin = number;
    label._AnimationTarget = icons;
    label.MaxChildWidth = kNumberWidth;
    label.myContentFitter = fitter;
    label.ChildRT = number.Owner();
    label.normalIcon = Art(icons, "economy/coin", Vec2(kCoin)).Owner();
    label.salesIcon = Art(icons, "economy/coins_small", Vec2(kCoin + 8)).Owner();
    label.alertDailyGift = percent.Owner().Parent();
    label.ActiveSales(false);
    pill.SetActive(true);
    return pill;
}

Text& SaleBadge(Object& parent, float diameter, Vec2 at, Vec2 offset) {
    Object& badge = Pin(Art(parent, "economy/sale_badge", Vec2(diameter)).Owner(), at, offset);
    badge.Name = "SaleBadge";
    Text& text = ValueLabel(badge, "SaleBadgeText", kHeading.Sized(diameter * 0.27f).In(kWhite));
    text.Owner().Stretch(Insets::Sides(diameter * 0.14f, 0));
    return text;
}

}  // namespace screens
