/*
 * Builds the window that offers the levels of a map tile, and the template for its level buttons.
 * `AddLevelPopUp` makes the frame, fits it between the map's controls, fills its column from top
 * to bottom and hands the parts to `PopUpPanel_MenuLevel`, which also hears the clicks. The level
 * buttons are not built with the window: the panel gets the name of a template, so
 * `RegisterLevelButton` must have run before one is made from it.
 */
#include "screens/map/LevelPopUp.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Templates.h"
#include "game/progression/levelmap/LevelPopUpSlate.h"
#include "game/progression/levelmap/PopUpPanel_MenuLevel.h"
#include "screens/kit/Buttons.h"
#include "screens/kit/Labels.h"
#include "screens/kit/Layouts.h"
#include "screens/kit/Panels.h"
#include "screens/kit/Pictures.h"
#include "screens/kit/Shake.h"
#include "screens/map/MapControls.h"
#include "screens/map/MapTile.h"

namespace screens {
namespace {

using namespace theme;

constexpr const char* kLevelButton = "LevelButton";
constexpr float kMedallionSize = 112;
constexpr float kStarSize = 56;

void BuildLevelButton(Object& root) {
    auto& slate = Sized(root, {}, 100).Add<LevelPopUpSlate>();
    slate.StarLockedImg = Sprite::Load("map/star_locked");
    slate.StarUnlockedImg = Sprite::Load("map/star_open");
    slate.StarBeatedImg = Sprite::Load("map/star_done");

    const Button button = MakeButton(root).OnClick(&slate, &LevelPopUpSlate::Clicked);
    // The grey star says that a level is locked; faded, its number could not be read.
    button.Press.OnImageColorChanged.Clear();
    slate.Button = button.Press;

    // Added before the star and the number, so that the ivory face and its green outline lie
    // behind them.
    Object& selected = root.AddChild("Selected").Stretch();
    Box(selected, kIvory, kBoxRadius - 4);
    Box(selected.AddChild("Outline").Stretch(), kGreen, kBoxRadius - 4, 3);
    slate.SelectedEffect = selected;
    slate.ButtonImage = Art(root, "map/star_locked", Vec2(kStarSize));
    Pin(slate.ButtonImage->Owner(), anchor::Top, {0, -9});
    slate.LevelText = ValueLabel(root, "Number", kHeading.Sized(19));
    slate.LevelText->Owner().Place(anchor::Bottom, {0, 6}, {kStarSize, 28});
}

/// Half of it stands out above the panel.
Text& AddMedallion(Object& content) {
    Object& medallion = Art(content, "map/tile_open", Vec2(kMedallionSize)).Owner();
    Pin(medallion, anchor::Top, {0, kMedallionSize / 2});
    Gap(content, 14);
    return MedallionNumber(medallion, kMedallionSize, kInk);
}

/// Between the page's name and the pager, with room above the panel for the medallion. Only the size and the
/// pivot: the enter and exit animations move the room up and down.
void KeepClearOfMapControls(const PopUpFrame& frame) {
    // The room is two levels above the column, so this relies on how `MakePopUp` nests its
    // objects.
    Object& room = *frame.Content.Parent()->Parent();
    const float below = MapControlsBand(), above = MapControlsBand() + kMedallionSize / 2;
    room.SizeDelta.y = -(below + above);
    // The pivot shares out the lost height, so that the position can stay at 0 for the animations.
    // With a band of 80, `below` is 80 and `above` is 136: the room loses 216, and a pivot of 80 /
    // 216 leaves 80 of that at the bottom and 136 at the top.
    room.Pivot.y = below / (below + above);
}

}  // namespace

void AddLevelPopUp(Object& scene) {
    auto& popUp = scene.AddChild("LevelPopUp").Add<PopUpPanel_MenuLevel>();
    Object& window = popUp.Owner().AddChild("Window", false);
    // One above the canvas of the map's controls, which has `kSceneInterface` itself, so that the
    // pop-up covers them.
    const PopUpFrame frame = MakePopUp(window, {.SortingOrder = order::kSceneInterface + 1});
    KeepClearOfMapControls(frame);
    popUp.MainPopUpPanel = window;
    popUp.myAnimator = frame.Animation;
    frame.Outside.OnClick.Add(&popUp, &PopUpPanel_MenuLevel::DeactivatePopUp);

    popUp.LevelNumberText = AddMedallion(frame.Content);
    popUp.SelectedLevelText = Title(frame.Content, "<LEVEL_N>");
    popUp.LevelsParent = EvenRow(frame.Content, "Levels", 0, Insets::All(5));
    // The same constant is the key in `RegisterLevelButton`; the two must stay equal.
    popUp.LevelButtonTemplate = kLevelButton;
    Box(*popUp.LevelsParent, kSand);
    Gap(frame.Content, 0);

    const Button play = TextButton(frame.Content, "Play", "<PLAY>", look::kPrimary, "play");
    // A wobble of 2 degrees instead of the usual 8, because the ends of a wide button travel much
    // further than those of a small one at the same angle.
    popUp.PlayButtonAnimator = AddShake(play.OnClick(&popUp, &PopUpPanel_MenuLevel::Play).Root, 2);
    CloseButton(frame.Content).OnClick(&popUp, &PopUpPanel_MenuLevel::DeactivatePopUp);
}

void RegisterLevelButton() {
    Templates::Register(kLevelButton, BuildLevelButton);
}

}  // namespace screens
