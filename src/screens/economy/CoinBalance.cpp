#include "screens/economy/CoinBalance.h"

#include "game/economy/CurrencySystem/CurrencyManager.h"
#include "game/economy/CurrencySystem/CurrencyUI_ManagedOverflow.h"
#include "screens/kit/Buttons.h"
#include "screens/kit/Layouts.h"

namespace screens {

using namespace theme;

namespace {

/// Keeps the pill as wide as its icon and its number, with its left end where it was placed.
class FitsNumber : public Component {
public:
    FitsNumber(Text& number, ContentSizeFitter& fitter, float around)
        : number_(number), fitter_(fitter), around_(around) {}

protected:
    void OnAnimate() override {
        // A number too long for its natural width has been given a fixed one.
        const float number = fitter_->Enabled() ? number_->PreferredWidth() : number_->Owner().SizeDelta.x;
        Object& pill = Owner();
        const float width = std::round(around_ + number),
                    left = pill.Position.x - pill.Pivot.x * pill.SizeDelta.x;
        pill.SizeDelta.x = width;
        pill.Position.x = left + pill.Pivot.x * width;
    }

private:
    Ref<Text> number_;
    Ref<ContentSizeFitter> fitter_;
    float around_;
};

}  // namespace

Object& CoinBalance(Object& parent) {
    // The number keeps its natural width up to seven digits; a longer one is narrowed to that width.
    constexpr float kCoin = 38, kInset = 5, kSpace = 6, kEnd = 16, kBadge = 28;
    constexpr int kDigits = 7;
    Object& pill =
        Sized(parent.AddChild("Balance", false), kInset + kCoin + kSpace + 60 + kEnd, kTouchTarget);
    Box(pill, kGlass, kRound);

    Object& icons = Pin(Sized(pill.AddChild("Icons"), kCoin, kCoin), anchor::Left, {kInset, 0});
    Text& number = ValueLabel(pill, "Coins", kHeading.Sized(23).In(kWhite));
    number.MinSize = 12;
    Object& place = number.Owner();
    place.AnchorMin = place.AnchorMax = place.Pivot = anchor::Left;
    place.Position.x = kInset + kCoin + kSpace;
    place.SizeDelta = {60, kTouchTarget};
    auto& fitter = place.Add<ContentSizeFitter>();
    fitter.FitWidth = true;
    fitter.FitHeight = false;
    number.Content = std::string(kDigits, '8');
    const float widest = std::ceil(number.PreferredWidth());
    number.Content.clear();
    pill.Add<FitsNumber>(number, fitter, kInset + kCoin + kSpace + kEnd);
    // On the pill's corner, above the end of the number.
    Text& percent = SaleBadge(pill, kBadge, anchor::TopRight, {kBadge / 2 - 6, kBadge / 2});
    percent.Content = "%";
    percent.Style.Size = 15;

    auto& label = pill.Add<CurrencyUI_ManagedOverflow>();
    label.Type = CurrencyManager::MONEY;
    label.thisInstanceOrientation.reset();
    label.CatchUpTime = 0.5f;
    label.CurrencyCoin = number;
    label._AnimationTarget = icons;
    label.MaxDigits = kDigits;
    label.MaxChildWidth = widest;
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
