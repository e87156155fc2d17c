/*
 * Builds two settings screens on one kind of frame, a titled panel with two halves.
 * "SettingsPopUp" belongs to `SettingController` and has switches, a language row with arrows, and
 * links; "SettingsPanel" belongs to `SettingsPanelController` and has tick rows and a grid of
 * languages. Either builder adds its controller first, then the parts, and stores in the
 * controller's fields those parts that it works with. Clicks go to the controller's methods, or
 * from some links to the `Linker`.
 */
#include "screens/settings/Settings.h"

#include "engine/scene/Templates.h"
#include "game/foundation/Linker/Linker.h"
#include "game/presentation/settings/LanguageNames.h"
#include "game/presentation/settings/SettingController.h"
#include "game/presentation/settings/SettingsButton_SelectBack.h"
#include "game/presentation/settings/SettingsPanelController.h"
#include "game/presentation/settings/SettingsPopupSpecialScalator.h"
#include "game/presentation/settings/Settings_Button.h"
#include "game/presentation/settings/TickController.h"
#include "screens/kit/Panels.h"
#include "screens/settings/BesideMenuBar.h"

namespace screens {
namespace {

using namespace theme;
using enum DeviceLanguage;

constexpr PanelOptions kPanel{.Width = 480, .LandscapeWidth = kBesideMenuBarWidth};
constexpr float kHalvesGap = 18;
constexpr float kLanguageCell = 126;  // Takes "LIMBA ROMANA" in capitals
constexpr float kLanguageSpacing = 6;
/// The other screen's languages need room for three cells beside the other half; it shrinks to fit the room.
constexpr PanelOptions kLanguagesPanel{
    .Width = kPanel.Width,
    .LandscapeWidth = 2 * (3 * kLanguageCell + 2 * kLanguageSpacing + kPanelPadding) + kHalvesGap};
constexpr float kRowHeight = 60;
constexpr Insets kRowPadding = Insets::Sides(16, 0);
// One list for both screens: the arrows of the one get it as `PossibleLanguages`, and the grid of
// the other lays out its cells in this order.
constexpr DeviceLanguage kLanguages[] = {
    English,  Spanish, French,  German,    Italian, Portuguese, Dutch,  Swedish,          Norwegian,
    Romanian, Greek,   Russian, Ukrainian, Arabic,  Japanese,   Korean, ChineseSimplified};

/// The frame of both screens. Its two halves lie side by side in landscape.
struct Halves {
    Template_Animation_UIPanel& Animation;
    Object& First;
    Object& Second;
};

// Both controllers come in as their `AdvancedPopUp` base, so the back key, the close button and a
// tap outside are set up in one place.
Halves MakeSettingsFrame(Object& root, AdvancedPopUp& popUp, const PanelOptions& options) {
    popUp.AndroidBackClosable = true;
    const PopUpFrame frame = MakePopUp(root, options);
    KeepClearOfMenuBar(frame);
    frame.Outside.OnClick.Add(&popUp, &AdvancedPopUp::ClosePopUp);
    Title(frame.Content, "<SETTINGS>");
    CloseButton(frame.Content).OnClick(&popUp, &AdvancedPopUp::ClosePopUp);
    Object& body = TurningColumn(frame.Content, "Body", kHalvesGap);
    // Braces evaluate their items from left to right, so "First" is added to the body before
    // "Second". The order of the halves rests on that.
    return {frame.Animation, Column(body, "First"), Column(body, "Second")};
}

Button NoAdsButton(Object& parent) {
    return TextButton(parent, "NoAds", "<REMOVE_ADS>", look::kPrimary, "no_ads");
}

Button RestoreButton(Object& parent) {
    return TextButton(parent, "Restore", "<RESTORE_PURCHASES>", look::kSecondary);
}

/// An icon above its label, to share a row with two more.
Button Tile(Object& row, std::string name, const std::string& icon, const std::string& key) {
    const Button tile = BarButton(row, std::move(name), icon, key, kGreen);
    Box(Sized(tile.Root, {}, 76), kSand);
    ApplyType(*tile.Caption, kCaption.Sized(15).In(kInk));
    return tile;
}

// The screen that ships.

/// A face for a row, square at the top or the bottom where another row adjoins.
Object& RowShape(Object& row, std::string name, bool squareTop, bool squareBottom) {
    Object& shape = Floating(row.AddChild(std::move(name))).Stretch();
    // First among the row's children, so that it lies behind the icon, the label and the switch.
    shape.SetSiblingIndex(0);
    Box(shape, kSand);
    // The box has four round corners, and a plain picture over it squares some of them. For the
    // top row the inset is `kBoxRadius` above and 0 below, so the lower corners are filled and the
    // upper ones stay round; for a middle row both are 0 and the whole box is covered.
    const Insets square{.top = squareTop ? 0 : kBoxRadius, .bottom = squareBottom ? 0 : kBoxRadius};
    shape.AddChild("Corners").Stretch(square).Add<Image>().Tint = kSand;
    return shape;
}

Object& ListedSwitch(Object& list, SettingController::Switches& switches, std::string name,
                     const std::string& icon, const std::string& key) {
    // The first row finds the list empty and gets no gap, and none is left over after the last.
    if (!list.Children().empty()) Gap(list, 2);
    const Switch control = SwitchRow(list, std::move(name), icon, key);
    Object& row = Sized(control.Control.Root, {}, kRowHeight);
    row.Get<LinearLayout>()->Padding = kRowPadding;

    // The row carries a face for each of three places in the list. The choice between them is left
    // to this component.
    auto& back = row.Add<SettingsButton_SelectBack>();
    back.Top = RowShape(row, "Top", false, true);
    back.Middle = RowShape(row, "Middle", true, true);
    back.Bottom = RowShape(row, "Bottom", true, false);

    auto& button = row.Add<Settings_Button>();
    button.OnGO = control.On;
    button.OffGO = control.Off;
    control.Control.OnClick(&button, &Settings_Button::ButtonClick);
    // `switches` is the controller's own list for this setting, so this line ties the row to the
    // setting.
    switches.emplace_back(button);
    return row;
}

void AddSwitches(Object& parent, SettingController& settings) {
    Object& list = Column(parent, "Switches", 0);
    settings.SoundObj = {ListedSwitch(list, settings.Sounds_Button, "Sound", "sound", "<SOUND>")};
    ListedSwitch(list, settings.Auto_Complete_Button, "AutoComplete", "autocomplete",
                 "<SETTING_AUTOCOMPLETE>");
    Object& gestures =
        ListedSwitch(list, settings.Gestures_Button, "Gestures", "gesture", "<SETTING_GESTURES>");
    // The new button is added to the end of the row. Taking the index of the child "Switch" puts
    // it just before the switch, which moves on by one. This depends on `SwitchRow` giving its
    // control that name.
    IconButton(gestures, "GesturesInfo", "info", look::kQuiet)
        .OnClick(&settings, &SettingController::Gestures_Info)
        .Root.SetSiblingIndex(gestures.Child("Switch")->SiblingIndex());
    ListedSwitch(list, settings.Time_Button, "Timer", "timer", "<SETTING_TIMER>");
    ListedSwitch(list, settings.Notifications_Button, "Notifications", "bell", "<NOTIFICATIONS>");
}

void AddLanguageRow(Object& parent, SettingController& settings) {
    Object& row = Sized(Row(parent, "Language", 8, Insets::Sides(6, 0)), {}, kRowHeight);
    Box(row, kSand);
    IconButton(row, "PreviousLanguage", "previous", look::kQuiet).OnClick(&settings, [&settings] {
        settings.ChangeLanguage(false);
    });
    // Takes the room that the arrows leave, so that they stay at the two ends of the row.
    Object& middle = Flexible(Row(row, "Chosen", 10));
    Icon(middle, "globe", kGreen);
    settings.CurrentLanguageText = {ValueLabel(middle, "LanguageName", kHeading)};
    IconButton(row, "NextLanguage", "next", look::kQuiet).OnClick(&settings, [&settings] {
        settings.ChangeLanguage(true);
    });
    settings.PossibleLanguages.assign(std::begin(kLanguages), std::end(kLanguages));
}

void AddLinks(Object& parent, SettingController& settings) {
    // Turns a method of the linker into a click handler. The method pointer is captured by value,
    // since the handler outlives this call. The linker is fetched at the click, not when the
    // screen is built, and if there is none the click does nothing.
    const auto link = [](void (Linker_Template::*open)()) {
        return [open] {
            if (Linker_Template* linker = Linker::i()) (linker->*open)();
        };
    };
    Object& tiles = Column(parent, "Links", 8);
    Object& upper = EvenRow(tiles, "Upper", 8);
    Tile(upper, "Share", "share", "<SHARE>").OnClick(&settings, &SettingController::ShareURL);
    Tile(upper, "Rate", "star", "<RATE>").OnClick(&settings, link(&Linker::OPEN_MARKET_LINK));
    Tile(upper, "Community", "people", "<COMMUNITY>").OnClick(&settings, link(&Linker::OPEN_FB_LINK));
    Object& lower = EvenRow(tiles, "Lower", 8);
    Tile(lower, "News", "chat", "<NEWS>").OnClick(&settings, link(&Linker::OPEN_TWITTER_LINK));
    Tile(lower, "Privacy", "shield", "<PRIVACY>").OnClick(&settings, &SettingController::PrivacyGDPR);
    Tile(lower, "Terms", "document", "<TERMS>").OnClick(&settings, link(&Linker::OPEN_COOKIES_LINK));
}

void BuildSettings(Object& root) {
    auto& settings = root.Add<SettingController>();
    const Halves halves = MakeSettingsFrame(root, settings, kPanel);
    settings.animator = halves.Animation;
    // The order of these calls is the order of the parts within their halves.
    AddSwitches(halves.First, settings);
    AddLanguageRow(halves.Second, settings);
    AddLinks(halves.Second, settings);
    settings.NoAdsObj = {NoAdsButton(halves.Second).OnClick(&settings, &SettingController::BuyNoAds).Root};
    settings.RestorePurchaseObj = {
        RestoreButton(halves.Second).OnClick(&settings, &SettingController::RestorePurchases).Root};
}

// The other screen.

TickController& TickRow(Object& parent, std::string name, const std::string& icon, const std::string& key,
                        SettingsPanelController& panel, void (SettingsPanelController::*click)()) {
    Object& row = Sized(Row(parent, std::move(name), kGap, kRowPadding), {}, kRowHeight);
    Box(row, kSand);
    // The whole row takes the click; the box and its tick are just the display.
    MakeButton(row).OnClick(&panel, click);
    Icon(row, icon, kGreen);
    Flexible(Aligned(Label(row, key, kBody), TextAlign::Left).Owner());
    Object& box = Sized(row.AddChild("Box"), 32, 32);
    Box(box, kSlate, 8, 2);
    Object& mark = box.AddChild("Tick").Stretch();
    Box(mark, kGreen, 8);
    Icon(mark, "check", kWhite, 22);

    auto& tick = row.Add<TickController>();
    // The callbacks hold a reference to `tick`, so the component is added before the animator.
    // They report the on or off state once it is reached, not at the click.
    tick.animator = AddEnterExitAnimator(
        mark, &mark, [&tick] { tick.Reached_On_State(); }, [&tick] { tick.Reached_Off_State(); });
    return tick;
}

void AddLanguageButton(Object& grid, DeviceLanguage language, SettingsPanelController& panel) {
    Object& cell = EvenRow(grid, ToString(language), 0, Insets::Sides(8, 0));
    Box(cell, kSand, 12);
    // The language is captured by value, as the parameter is gone by the time of the click. The
    // panel gets the same string that names the cell.
    MakeButton(cell).OnClick(&panel, [&panel, language] { panel.Button_ChangeLanguage(ToString(language)); });
    Object& highlight = Floating(cell.AddChild("Highlight")).Stretch();
    Box(highlight, kGreen, 12, 3);
    Object& name = ValueLabel(cell, "Name", kCaption.In(kInk), std::string(OwnName(language))).Owner();
    // The highlight and the name have a group each under the same language, so the panel can fade
    // them separately.
    panel.langBlue_Dict.Set(language, highlight.Add<CanvasGroup>());
    panel.lang_Dict.Set(language, name.Add<CanvasGroup>());
}

/// Three columns as wide as the rows of the other half: below them in portrait, beside them in landscape.
void AddLanguageGrid(Object& parent, SettingsPanelController& panel) {
    auto& grid = parent.AddChild("Languages").Add<GridLayout>();
    grid.Spacing = Vec2(kLanguageSpacing);
    grid.Constraint = GridLayout::Limit::FixedColumnCount;
    grid.ConstraintCount = 3;
    OnShape(grid.Owner(), [&grid](bool landscape) {
        // In landscape the panel's padding cancels out: the content is 2 * (3 * 126 + 2 * 6) + 18
        // = 798 wide, a half (798 - 18) / 2 = 390, and a cell (390 - 12) / 3 = 126. Rounding down
        // keeps three cells and their gaps from becoming wider than the half.
        const float content =
            (landscape ? kLanguagesPanel.LandscapeWidth : kLanguagesPanel.Width) - 2 * kPanelPadding;
        const float half = landscape ? (content - kHalvesGap) / 2 : content;
        grid.CellSize = {std::floor((half - 2 * grid.Spacing.x) / 3), kTouchTarget};
    });
    for (const DeviceLanguage language : kLanguages) AddLanguageButton(grid.Owner(), language, panel);
}

void BuildSettingsPanel(Object& root) {
    using Panel = SettingsPanelController;
    auto& panel = root.Add<Panel>();
    const Halves halves = MakeSettingsFrame(root, panel, kLanguagesPanel);
    panel.UI_Animator = halves.Animation;
    // Comes after the frame, which brings the child "SafeArea".
    root.Add<SettingsPopupSpecialScalator>().targetRT = root.Child("SafeArea");

    Object& first = halves.First;
    panel.SoundController = TickRow(first, "Sound", "sound", "<SOUND>", panel, &Panel::SoundClick);
    panel.SoundObject = panel.SoundController->Owner();
    panel.ACController = TickRow(first, "AutoComplete", "autocomplete", "<SETTING_AUTOCOMPLETE>", panel,
                                 &Panel::AutoCompleteClick);
    Object& tiles = EvenRow(first, "Links", 8);
    Tile(tiles, "GesturesInfo", "gesture", "<SETTING_GESTURES>").OnClick(&panel, &Panel::Gestures_Info);
    panel.Privacy_GO = Tile(tiles, "Privacy", "shield", "<PRIVACY>").OnClick(&panel, &Panel::UpdateGDPR).Root;
    panel.NoAdsGOs = {NoAdsButton(first).OnClick(&panel, &Panel::Button_NoAds).Root};
    panel.Restore_Purchases_GO = RestoreButton(first).OnClick(&panel, &Panel::RestorePurchases).Root;
    AddLanguageGrid(halves.Second, panel);
}

}  // namespace

void RegisterSettings() {
    Templates::Register("SettingsPopUp", BuildSettings);
    Templates::Register("SettingsPanel", BuildSettingsPanel);
}

}  // namespace screens
