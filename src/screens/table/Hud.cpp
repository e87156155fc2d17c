#include "screens/table/Hud.h"

#include "game/Ads/Core/AdManager.h"
#include "game/Ads/Modules/BannerSpace_Changer.h"
#include "game/table/GameController.h"
#include "game/table/hud/HintLabelController.h"
#include "game/table/hud/InGameUIController.h"
#include "game/table/hud/LevelStatus.h"
#include "game/table/hud/NewAdsButtonPanel.h"
#include "game/table/input/CancelDrag.h"
#include "screens/kit/Buttons.h"
#include "screens/kit/Layouts.h"

namespace screens {
namespace {

using namespace theme;
using namespace theme::table;

constexpr Type kStatus = kHeading.In(kWhite).Sized(19);
constexpr Type kSideStatus = kStatus.Sized(16);
constexpr Color kStatusIcon = kWhite.WithAlpha(0.75f);
constexpr float kBarRadius = 22;
/// Banners come dark: the strips of the screen's edge beside and below one are as dark, so that it seems to
/// reach the edge rather than float over a sliver of felt.
constexpr Color kBannerSurround = Color::Hex(0x141A2B);

/// Shows the surround only while a banner is up.
class BannerSurround : public Component {
public:
    explicit BannerSurround(Object& surround) : surround_(surround) {}

protected:
    void OnAnimate() override { surround_->SetActive(AdManager::Banner_Shown()); }

private:
    Ref<Object> surround_;
};

/// Keeps the side bar as long as it is on the reference screen at most, in the middle of the side: on a
/// taller screen, its buttons stay as close together as on a phone.
class SideBarLength : public Component {
protected:
    void OnAnimate() override {
        constexpr float kLongest = kReference.x - 2 * kSideBarMargin;
        const float room = Owner().Parent()->Size().y - 2 * kSideBarMargin;
        const float spare = std::max(0.0f, room - kLongest) / 2;
        Owner().SetOffsets({-kSideBarMargin - kSideBarWidth, kSideBarMargin + spare},
                           {-kSideBarMargin, -kSideBarMargin - spare});
    }
};

enum class Axis { Across, Down };

Object& Line(Object& parent, std::string name, Axis axis, Insets padding = {}) {
    Object& line = Column(parent, std::move(name), 0, padding);
    if (axis == Axis::Across) line.Get<LinearLayout>()->Flow = LinearLayout::Direction::Row;
    return line;
}

/// Gives a member of a `Line` so many shares of its length.
LayoutElement& Shares(Object& member, Axis axis, float shares) {
    auto& element = member.GetOrAdd<LayoutElement>();
    (axis == Axis::Across ? element.Width : element.Height) = 0;
    element.Flexible = shares;
    return element;
}

Button AddBarButton(Object& line, Axis axis, std::string name, const std::string& icon,
                    const std::string& key, Color tint = kWhite) {
    const Button button = BarButton(line, std::move(name), icon, key, tint);
    Shares(button.Root, axis, 1);
    return button;
}

void AddHelpButtons(Object& bar, Axis axis) {
    constexpr float kBadgeRoom = 10;
    Object& line = Line(bar, "HelpButtons", axis);
    auto& panel = line.Add<NewAdsButtonPanel>();
    panel.myLE = Shares(line, axis, 2);
    panel.height_Ad = kBadgeRoom;
    panel.BG_NoAd = Floating(line.AddChild("Unlocked")).Stretch();
    panel.BG_Ad = Floating(line.AddChild("Locked", false)).Stretch();
    Box(*panel.BG_Ad, kGold, kBarRadius - 4, 2);
    Object& badge = panel.BG_Ad->AddChild("AdBadge");
    // Astride the frame's top edge, which lies within the bar in both layouts.
    badge.Place(anchor::Top, {}, {36, 26}).Pivot = anchor::Center;
    Box(badge, kGold, kRound);
    Icon(badge, "video", kInk, 20);

    AddBarButton(line, axis, "Hint", "hint", "<HINT>", kGold).OnClick(&panel, &NewAdsButtonPanel::Hint);
    AddBarButton(line, axis, "Undo", "undo", "<UNDO>", kGold).OnClick(&panel, &NewAdsButtonPanel::Undo);
}

Object& AddBar(Object& layout, Axis axis, GameController& game, InGameUIController& hud) {
    Object& bar = Line(layout, "Bar", axis, Insets::All(4));
    Box(bar, kGlass, kBarRadius).CatchesPointer = true;
    AddBarButton(bar, axis, "Menu", "home", "<MENU>").OnClick(&game, &GameController::PlayerBackToMenu);
    AddBarButton(bar, axis, "Settings", "settings", "<SETTINGS>")
        .OnClick(&hud, &InGameUIController::OpenMenu);
    AddBarButton(bar, axis, "Theme", "theme", "<THEME>")
        .OnClick(&hud, &InGameUIController::OpenBGSelectorPopup);
    AddBarButton(bar, axis, "New", "new", "<NEW>").OnClick(&game, [&game] { game.RestartLevel(false); });
    AddHelpButtons(bar, axis);
    auto& area = bar.Add<CancelDrag>();
    for (TButton* button : bar.GetAllInChildren<TButton>())
        button->OnClickDown_zero.Add(&area, &CancelDrag::CancelUserDrag);
    return bar;
}

/// Puts an icon and a value into `holder`.
LocalizationText& Reading(Object& holder, const std::string& icon, Type type, std::string content) {
    Icon(holder, icon, kStatusIcon, 22);
    return ValueLabel(holder, "Value", type, std::move(content));
}

Object& Anchored(Object& object, Vec2 min, Vec2 max, Vec2 offsetMin, Vec2 offsetMax) {
    object.AnchorMin = min;
    object.AnchorMax = max;
    object.SetOffsets(offsetMin, offsetMax);
    return object;
}

void AddPortrait(Object& body, GameController& game, InGameUIController& hud, LevelStatus& status) {
    constexpr float kBehindNotch = 400;
    Object& layout = body.AddChild("Portrait").Stretch();
    hud.UIPortraitGO = layout;

    Object& strip = EvenRow(layout, "Status", 0, Insets::Sides(18, 0));
    Anchored(strip, anchor::TopLeft, anchor::TopRight, {0, -kTopStrip}, {0, 0});
    Cover(strip, "Glass", kGlass).Owner().Stretch({-kBehindNotch, -kBehindNotch, 0, -kBehindNotch});
    status.LevelTexts.emplace_back(Aligned(ValueLabel(strip, "Level", kStatus), TextAlign::Left));
    status.MovesTexts.emplace_back(Reading(Row(strip, "Moves", 6), "moves", kStatus, "0"));
    Object& corner = Row(strip, "Corner");
    corner.Get<LinearLayout>()->Alignment = anchor::Right;
    hud.PortraitTimeGO = Row(corner, "Time", 6);
    hud.PortraitTimeText = Reading(*hud.PortraitTimeGO, "timer", kStatus, "00:00");

    Anchored(AddBar(layout, Axis::Across, game, hud), anchor::BottomLeft, anchor::BottomRight,
             Vec2(kBarMargin), {-kBarMargin, kBarMargin + kBarHeight});
}

void AddLandscape(Object& body, GameController& game, InGameUIController& hud, LevelStatus& status) {
    Object& layout = body.AddChild("Landscape").Stretch();
    hud.UILandscapeGO = layout;

    constexpr float kInset = 6;
    Object& strip = Column(layout, "Status", kGap, Insets::Sides(4, 12));
    strip.Place(anchor::TopLeft, {kInset, -kSideBarMargin}, {kSideStrip - kInset, 0})
        .Add<ContentSizeFitter>();
    Box(strip, kGlass);
    // One line that shrinks in the narrow box: "Level 120" or a long translation still reads as one name.
    status.LevelTexts.emplace_back(ValueLabel(strip, "Level", kSideStatus));
    status.MovesTexts.emplace_back(Reading(Column(strip, "Moves", 2), "moves", kSideStatus, "0"));
    hud.LandscapeTimeGO = Column(strip, "Time", 2);
    hud.LandscapeTimeText = Reading(*hud.LandscapeTimeGO, "timer", kSideStatus, "00:00");

    Anchored(AddBar(layout, Axis::Down, game, hud), anchor::BottomRight, anchor::TopRight,
             {-kSideBarMargin - kSideBarWidth, kSideBarMargin}, Vec2(-kSideBarMargin))
        .Add<SideBarLength>();
}

void AddHintLabel(Object& body) {
    Object& badge = Row(body, "HintLabel", 6, Insets::Sides(16, 6));
    badge.Add<ContentSizeFitter>().FitWidth = true;
    Box(badge, kGold, kRound);
    Icon(badge, "hint", kInk, 22);
    OnShape(badge, [&badge](bool landscape) {
        // Its right edge lines up with the stock's column, well clear of the bar.
        const Vec2 besideBar{-3 * kSideBarMargin - kSideBarWidth, kSideBarMargin};
        const Vec2 aboveBar{0, 2 * kBarMargin + kBarHeight};
        badge.Place(landscape ? anchor::BottomRight : anchor::Bottom, landscape ? besideBar : aboveBar,
                    badge.SizeDelta);
    });
    auto& label = body.Add<HintLabelController>();
    label.myText = ValueLabel(badge, "HintCount", kHeading.Sized(18));
    label.Badge = badge;
}

void AddBannerSpace(Object& screen, Object& canvas) {
    Object& space = screen.AddChild("BannerSpace");
    auto& changer = screen.Add<BannerSpace_Changer>();
    changer.deactivateWhenNoAds = changer.resizeWithBanner = true;
    changer.BannersGO.emplace_back(space);
    changer.BannersLE.emplace_back(space.Add<LayoutElement>());
    changer.CanvasRT = canvas;
    changer.ExtraHeight = 0;  // The bar keeps a margin of its own.

    // Out to the screen's edges, whatever the insets: past them it is not drawn.
    constexpr float kPast = kReference.y;
    Object& surround = Floating(space.AddChild("Surround", false))
                           .Stretch({.top = 0, .right = -kPast, .bottom = -kPast, .left = -kPast});
    surround.Add<Image>().Tint = kBannerSurround;
    space.Add<BannerSurround>(surround);
}

}  // namespace

void AddHud(Object& canvas, GameController& game) {
    Object& screen = Column(SafeArea(canvas), "Hud", 0).Stretch();
    auto& hud = screen.Add<InGameUIController>();
    Object& body = Flexible(screen.AddChild("AboveBanner"));
    auto& status = body.Add<LevelStatus>();
    AddPortrait(body, game, hud, status);
    AddLandscape(body, game, hud, status);
    AddHintLabel(body);
    AddBannerSpace(screen, canvas);
}

}  // namespace screens
