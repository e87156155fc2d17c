/*
 * Builds the shop pop-up and the cards, called slates, that stand on its shelves. BuildShop puts
 * NewMarket on the root, then adds header, scrolling list and fade; each shelf goes to NewMarket
 * as a group that pairs the name of a slate template with an empty grid. The slate builders give a
 * slate component the pictures, texts and panels it works on, and a press on a card calls its
 * ButtonClicked. While the shop is up, CellSizer keeps the cards fitted to the screen, and
 * SeeThroughCover turns the fade's opacity into transparency of the page.
 */
#include "screens/economy/Shop.h"

#include "engine/input/Screen.h"
#include "engine/scene/Templates.h"
#include "engine/ui/ScrollView.h"
#include "game/economy/IAPs/NewMarket.h"
#include "game/economy/IAPs/NewMarketSlate.h"
#include "game/toolkit/ui/FakeFadePopUp.h"
#include "screens/economy/CoinBalance.h"
#include "screens/kit/Panels.h"

namespace screens {
namespace {

using namespace theme;

// Each name is used twice, in RegisterShop and in the shelf's group, and the two uses must agree.
constexpr const char* kBundleSlate = "Shop/BundleSlate";
constexpr const char* kCoinsSlate = "Shop/CoinsSlate";
constexpr const char* kBeesSlate = "Shop/BeesSlate";

constexpr float kSlateRadius = 24;
constexpr float kSlatePadding = 10;
constexpr float kPriceHeight = 50;
constexpr Type kAmount = kTitle.Sized(28);
constexpr Color kBundleStage = Color::Hex(0x24468C);
constexpr Color kPackStage = Color::Hex(0xFBE3A6);

/// A slate's size in portrait and in landscape. Three packs are as wide as one bundle, or there as two.
struct CellSizes {
    Vec2 Portrait, Landscape;
};
/// A shelf's width: on the reference screen, it leaves in landscape as much room at the sides as below.
constexpr Vec2 kShelfWidth{504, kReference.y - 4 * kMargin};
// kShelfWidth.x is the portrait width and .y the landscape one, not a height. A bundle fills the
// row in portrait and half of it, less the gap, in landscape. Packs stand three to a row in both:
// with a gap of 12, say, (504 - 24) / 3 = 160, and 3 * 160 + 24 gives 504 again.
constexpr CellSizes kBundleCell{{kShelfWidth.x, 204}, {(kShelfWidth.y - kGap) / 2, 168}};
constexpr CellSizes kPackCell{{(kShelfWidth.x - 2 * kGap) / 3, 268}, {(kShelfWidth.y - 2 * kGap) / 3, 190}};

/// Gives a shelf's slates the size for the screen's shape, and makes them taller where there is room.
class CellSizer : public Component {
public:
    explicit CellSizer(CellSizes cells) : cells_(cells) {}

protected:
    // Sets the grid's cell anew each time, so a rotated or resized screen needs no event. Only the
    // height grows, by the viewport's height over the list's, held between 1 and 1.3. In portrait
    // a viewport of 960 gives 960 / 800 = 1.2 and a bundle 204 * 1.2 = 244.8 high; one of 1200
    // stops at 1.3, and one of 700 stays at 1 and leaves the rest to scrolling.
    void OnAnimate() override {
        // The heights that a sale's full list needs.
        constexpr float kPortraitList = 800, kLandscapeList = 470, kMostGrowth = 1.3f;
        // The scroll view's own size, not its content's, which grows with the cells and would feed
        // back into them. The shelf must stand under a ScrollView.
        const Vec2 room = Owner().GetInParents<ScrollView>()->Owner().Size();
        const bool landscape = Screen::Width() > Screen::Height();
        Vec2 cell = landscape ? cells_.Landscape : cells_.Portrait;
        cell.y *= std::clamp(room.y / (landscape ? kLandscapeList : kPortraitList), 1.0f, kMostGrowth);
        Owner().Get<GridLayout>()->CellSize = cell;
    }

private:
    CellSizes cells_;
};

/// The cover of the shop's fade. Only the scene's background lies behind the shop by then, so letting that
/// show through looks the same as drawing a copy of it on top.
class SeeThroughCover : public Graphic {
public:
    Ref<CanvasGroup> Covered;

protected:
    // A cover at a quarter opacity leaves the page at 0.75.
    void OnAnimate() override { Covered->Alpha = 1 - Tint.a; }
    // Without this, a cover switched off midway would leave the page partly transparent.
    void OnDisable() override { Covered->Alpha = 1; }
};

/// The product's picture in a burst of light.
Object& AddStage(Object& parent, NewMarketSlate& slate, Color color, float light, const std::string& art) {
    Object& stage = parent.AddChild("Stage");
    Box(stage, color, kSlateRadius - kSlatePadding / 2);
    for (const char* burst : {"economy/rays", "economy/glow"}) {
        Image& image = Art(stage, burst, {});
        image.Owner().Stretch();
        image.Tint = kWhite.WithAlpha(light);
    }
    slate.MainImage = Art(stage, art, {});
    slate.MainImage->Owner().Stretch(Insets::All(10)).Name = "Picture";
    return stage;
}

/// A line of what a slate gives: a small picture, to which the caller adds the words.
Object& RewardLine(Object& parent, std::string name, const std::string& art, float size) {
    Object& line = Row(parent, std::move(name), 8);
    Art(line, art, Vec2(size));
    return line;
}

void AddOldPrice(Object& parent, NewMarketSlate& slate) {
    slate.PriceText_Discount = ValueLabel(parent, "OldPrice", kCaption.Sized(18));
    Object& stroke = slate.PriceText_Discount->Owner().AddChild("Stroke").Stretch();
    // Both y anchors are equal, so the line has a fixed thickness of 1.5, just under the text's
    // middle. Across, it stays stretched, and SizeDelta adds to the parent's width: a price 60
    // wide gets a stroke of 66.
    stroke.AnchorMin.y = stroke.AnchorMax.y = 0.48f;
    stroke.SizeDelta = {6, 1.5f};
    stroke.Add<Image>().Tint = kRed;
}

Object& AddPrice(Object& parent, NewMarketSlate& slate) {
    Object& holder = Sized(EvenRow(parent, "Offer"), {}, kPriceHeight);
    slate.PriceGO = EvenRow(holder, "PriceTag", 0, Insets::Sides(12, 0));
    Box(*slate.PriceGO, kGold, kRound);
    slate.PriceText = ValueLabel(*slate.PriceGO, "Price", kHeading.Sized(23));

    slate.OwnedGO = Row(holder, "Owned", 6, Insets::Sides(12, 0));
    Box(*slate.OwnedGO, kSand, kRound);
    Icon(*slate.OwnedGO, "check", kGreen, 24);
    Label(*slate.OwnedGO, "<OWNED>", kHeading.In(kGreen));
    return holder;
}

/// Makes an ivory card of `root`, all of which takes the press. Answers the row or column to fill.
Object& MakeSlate(Object& root, NewMarketSlate& slate, float spacing) {
    Box(root, kIvory, kSlateRadius);
    MakeButton(root).OnClick(&slate, &NewMarketSlate::ButtonClicked);
    Object& body = Column(root, "Body", spacing, Insets::All(kSlatePadding)).Stretch();
    // Made after the body so that it lies on top, and pushed 7 to the left of the card and 9 above
    // it. SaleBadge answers the text, so the rosette is its parent.
    Text& badge = SaleBadge(root, 66, anchor::TopLeft, {-7, 9});
    slate.SaleBadgeText = badge;
    slate.SaleBadge = badge.Owner().Parent();
    slate.SaleBadge->Rotation = 12;
    return body;
}

void BuildBundleSlate(Object& root) {
    auto& slate = root.Add<NewMarketSlate_Bundle>();
    Object& body = MakeSlate(root, slate, kGap);
    body.Get<LinearLayout>()->Flow = LinearLayout::Direction::Row;
    Object& stage = AddStage(body, slate, kBundleStage, 0.45f, "economy/bundle");
    OnShape(stage, [&stage](bool landscape) { Sized(stage, landscape ? 156 : 196, {}); });

    // Takes what the picture leaves: in portrait 504 - 2 * 10 - 196 = 288, less the gap.
    Object& offer = Flexible(Column(body, "Details", 4));
    Object& rewards = Flexible(Column(offer, "Rewards", 6, {.left = 6}));
    slate.NoAdsGO = RewardLine(rewards, "NoAds", "economy/no_ads", 36);
    Label(*slate.NoAdsGO, "<SHOP_NO_ADS>", kAmount.Sized(26));
    slate.CoinsGO = RewardLine(rewards, "CoinsReward", "economy/coin", 36);
    slate.CoinsText = ValueLabel(*slate.CoinsGO, "Amount", kAmount);
    for (Object* line : {slate.NoAdsGO.Get(), slate.CoinsGO.Get()})
        line->Get<LinearLayout>()->Alignment = anchor::Left;

    Object& prices = Row(offer, "Prices", 12);
    AddOldPrice(prices, slate);
    Flexible(AddPrice(prices, slate));
}

void BuildPackSlate(Object& root, const std::string& unitArt, const std::string& art) {
    auto& slate = root.Add<NewMarketSlate_SingleReward>();
    Object& body = MakeSlate(root, slate, 6);
    // The picture takes the height left over, so it is what grows when CellSizer makes the cell
    // taller.
    Object& stage = Flexible(AddStage(body, slate, kPackStage, 0.9f, art));
    slate.NoAdsGO = Pin(Art(stage, "economy/no_ads", Vec2(40)).Owner(), anchor::TopRight, {-4, -4});
    slate.NoAdsGO->Name = "NoAds";

    Object& offer = Column(body, "Details", 0);
    Object& words = Column(offer, "Words", -2, {.bottom = 6});
    slate.AmountText = ValueLabel(RewardLine(words, "Reward", unitArt, 28), "Amount", kAmount);
    AddOldPrice(Row(words, "Before"), slate);
    AddPrice(offer, slate);
    OnShape(offer, [&offer, &words](bool landscape) {
        using enum LinearLayout::Direction;
        auto& layout = *offer.Get<LinearLayout>();
        // Row and Column are the enum's values here; the using line hides the layout functions of
        // the same names. In landscape words and price share the width evenly, in portrait the
        // price goes below.
        layout.Flow = landscape ? Row : Column;
        layout.EqualShares = landscape;
        layout.StretchAcross = !landscape;
        // Beside the price there is the height for the old price to stand clear of the amount.
        words.Get<LinearLayout>()->Spacing = landscape ? 2 : -2;
        // The portrait values repeat those given to Words when it was made, so change them
        // together.
        words.Get<LinearLayout>()->Padding.bottom = landscape ? 0 : 6;
    });
}

NewMarket::Group AddShelf(Object& list, std::string name, std::string slate, CellSizes cells) {
    Object& shelf = list.AddChild(std::move(name));
    shelf.Add<GridLayout>().Spacing = Vec2(kGap);
    shelf.Add<CellSizer>(cells);
    return {std::move(slate), shelf, {}};
}

void AddHeader(Object& page, NewMarket& shop) {
    Object& header = Sized(page.AddChild("Header"), {}, kTouchTarget + 2 * kMargin - 8);
    Pin(CoinBalance(header), anchor::TopLeft, {kMargin, -kMargin});
    // As wide as its word, which leaves the balance room to grow towards it.
    Object& title = Row(header, "Title", 0, Insets::Sides(14, 0));
    title.Place(anchor::Top, {0, -kMargin}, {120, kTouchTarget});
    auto& fitter = title.Add<ContentSizeFitter>();
    fitter.FitWidth = true;
    fitter.FitHeight = false;
    // Without a minimum the fitter would shrink the pill below 120 for a short word.
    title.Add<LayoutElement>().Min.x = 120;
    Box(title, kGlass, kRound);
    Label(title, "<SHOP>", kTitle.Sized(28).In(kWhite));
    const Button close =
        IconButton(header, "Close", "close", look::kGlass).OnClick(&shop, &NewMarket::ClosePopUp);
    Pin(close.Root, anchor::TopRight, {-kMargin, -kMargin});
}

void AddCountdown(Object& list, NewMarket& shop) {
    shop.DTO_GO = Row(list, "Sale");
    Object& ribbon = Sized(Row(*shop.DTO_GO, "Ribbon", 8, Insets::Sides(20, 0)), kShelfWidth.x, 46);
    OnShape(ribbon,
            [&ribbon](bool landscape) { Sized(ribbon, landscape ? kShelfWidth.y : kShelfWidth.x, 46); });
    Box(ribbon, kRed, kRound);
    Flexible(Aligned(Label(ribbon, "<SALE_ENDS_IN>", kHeading.In(kWhite)), TextAlign::Left).Owner());
    Icon(ribbon, "timer", kWhite, 26);
    shop.DTO_Text = ValueLabel(ribbon, "Countdown", kHeading.In(kWhite));
}

void AddFade(Object& root, NewMarket& shop, Object& page) {
    auto& cover = root.AddChild("Cover").Stretch().Add<SeeThroughCover>();
    // The cover writes this group's alpha at each OnAnimate, so the fade gets a group of its own
    // on the page's parent; sharing one would let the cover overwrite it.
    cover.Covered = page.Add<CanvasGroup>();
    shop.myCG = page.Parent()->Add<CanvasGroup>();
    shop.PopUpFakeFade = root.Add<FakeFadePopUp>();
    shop.PopUpFakeFade->FakeBackground = cover;
    shop.PopUpFakeFade->myCG = shop.myCG;
}

void BuildShop(Object& root) {
    auto& shop = root.Add<NewMarket>();
    shop.AndroidBackClosable = true;
    for (const char* art : {"no_ads", "bundle", "coins_small", "coins_medium", "coins_large", "bees"})
        shop.RewardsIMG.Add(art, Sprite::Load(std::string("economy/") + art));

    // Below the pop-up that it opens as it closes.
    MakeCanvas(root, CanvasMode::Camera, order::kPopUp - 1);
    Cover(root, "Backstop", kClear);
    Object& page = Column(SafeArea(root), "Market", 0).Stretch();
    AddHeader(page, shop);
    ScrollView& scroll = ScrollColumn(page, "Products", kGap, {.top = 10, .bottom = 2 * kMargin});
    Flexible(scroll.Owner());
    Object& list = *scroll.Content;
    AddCountdown(list, shop);
    // The order of these calls is the order of the shelves in the list.
    shop.Bundles = AddShelf(list, "Bundles", kBundleSlate, kBundleCell);
    shop.Bees = AddShelf(list, "BeePacks", kBeesSlate, kPackCell);
    shop.Coins = AddShelf(list, "CoinPacks", kCoinsSlate, kPackCell);
    AddFade(root, shop, page);
}

}  // namespace

void RegisterShop() {
    Templates::Register("MarketPopUp", BuildShop);
    Templates::Register(kBundleSlate, BuildBundleSlate);
    Templates::Register(kCoinsSlate,
                        [](Object& root) { BuildPackSlate(root, "economy/coin", "economy/coins_small"); });
    Templates::Register(kBeesSlate,
                        [](Object& root) { BuildPackSlate(root, "economy/bees", "economy/bees"); });
}

}  // namespace screens
