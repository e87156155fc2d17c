/*
 * Builds one tile of the map and wires it to its `TileButtonSlate`. The tile's number selects its
 * levels, and their count sets the number of pips. The root takes the press and the shake; the
 * medallion, glow and marker below it move in the pulse, so the two animators never drive the same
 * object. What the slate does not show itself, such as the glow and the pips, follows its state
 * through `OnStateShown`.
 */
#include "screens/map/MapTile.h"

#include "engine/animation/Animator.h"
#include "game/foundation/ScriptableBBDD/DBReader.h"
#include "screens/kit/Buttons.h"
#include "screens/kit/Labels.h"
#include "screens/kit/Layouts.h"
#include "screens/kit/Pictures.h"
#include "screens/kit/Shake.h"

namespace screens {
namespace {

using namespace theme;

constexpr float kTileSize = 88;
constexpr float kGlowSize = kTileSize * 1.9f;
constexpr float kPipSize = 16;
constexpr float kPipOrbit = 53;
constexpr float kPipStepDegrees = 19;
constexpr float kMarkerSize = 44;
constexpr float kMarkerRest = 62, kMarkerRise = 9;
/// Of the clip, which the tile plays at half speed.
constexpr float kPulseSeconds = 0.7f;
/// A slow swell looks as smooth at this many steps a second, and costs a third of the frames.
constexpr float kPulseStepsPerSecond = 20;

/// In an arc under the medallion, from left to right.
std::vector<Ref<Image>> AddPips(Object& arc, std::size_t count) {
    std::vector<Ref<Image>> pips;
    for (std::size_t index = 0; index < count; ++index) {
        // Centres the arc for any count: three pips stand at -19, 0 and 19 degrees, two at -9.5
        // and 9.5. The halving is done in floats, or an even count would lean to one side.
        const float angle = glm::radians(kPipStepDegrees * (float(index) - float(count - 1) / 2));
        Image& pip = Art(arc, "map/pip_empty", Vec2(kPipSize));
        // Measured from straight down, hence the sine for x and the negative cosine for y: the
        // middle one of three is at (0, -53), the last at about (17, -50).
        pip.Owner().Position = kPipOrbit * Vec3(std::sin(angle), -std::cos(angle), 0);
        pips.emplace_back(pip);
    }
    return pips;
}

Curve ThereAndBack(float from, float to) {
    // Ends on the value it starts from, so that the loop has no jump.
    return {{0, from}, {kPulseSeconds / 2, to, Ease::InOut}, {kPulseSeconds, from, Ease::InOut}};
}

Animator& AddPulse(Object& body, Object& glow, Object& marker) {
    auto& animator = body.Add<Animator>();
    // In seconds: 1 / 20 is a step of 0.05.
    animator.RestingStep = 1 / kPulseStepsPerSecond;
    const AnimatorState pulse{
        .Name = "lowPulse_loop",
        .Length = kPulseSeconds,
        .Tracks = {Track::Scale(body, ThereAndBack(1, 1.08f)), Track::Alpha(glow, ThereAndBack(0.6f, 1)),
                   Track::Y(marker, ThereAndBack(kMarkerRest, kMarkerRest + kMarkerRise))},
        .Loop = true};
    animator.Layers = {{.States = {{"none"}, pulse}}};
    return animator;
}

/// The sprite tells that a tile is closed, so it does not fade; it shakes its head at a press.
Button TileButton(Object& tile) {
    const Button button = MakeButton(tile);
    button.Press.OnImageColorChanged.Clear();
    // On the whole tile, so that the glow, pips and marker turn with the medallion.
    button.Press.myAnimator = AddShake(tile);
    button.Press.animation_state_name = "rest";
    // A closed tile still answers a press, with the shake and a sound.
    button.Press.Animate_Disabled = button.Press.sound_disabled = true;
    button.Press.SetInteractable(false);
    return button;
}

}  // namespace

Text& MedallionNumber(Object& medallion, float size, Color tint, std::string content) {
    // All measures are fractions of the medallion, as the map and the pop-up use different sizes.
    // At 88 the text is about 33 high in a square of about 55, raised by nearly 2.
    Text& number = ValueLabel(medallion, "Number", kTitle.Sized(size * 0.38f).In(tint), std::move(content));
    number.Owner().Place(anchor::Center, {0, size * 0.02f}, Vec2(size * 0.62f));
    return number;
}

Insets MapTileReach() {
    // The glow may fade out past the edge; the medallion, its pips and its marker may not.
    constexpr float kSide = kTileSize / 2 + 6, kBelow = kPipOrbit + kPipSize / 2 + 4;
    // Uses the top of the marker's rise, not its rest: 62 + 9 + 22 + 4 = 97. Below it is 53 + 8 +
    // 4 = 65 and at the sides 44 + 6 = 50, which holds an arc of up to six pips, whose ends reach
    // about 47. Whoever moves a part of the tile must keep these in step, since the page's picture
    // is fitted by them.
    constexpr float kAbove = kMarkerRest + kMarkerRise + kMarkerSize / 2 + 4;
    return {kAbove, kSide, kBelow, kSide};
}

TileButtonSlate& AddMapTile(Object& parent, int number) {
    Object& tile = Sized(parent.AddChild("Tile " + std::to_string(number)), kTileSize, kTileSize);
    auto& slate = tile.Add<TileButtonSlate>();
    slate.TileNumber = number;
    slate.ListOfLevels = DBReader::GetLevelsAtTile(number);
    slate.TileLockedImg = Sprite::Load("map/tile_locked");
    slate.TileBeatedImg = Sprite::Load("map/tile_done");
    slate.TileUnlockedImgs = {Sprite::Load("map/tile_open")};
    slate.myButton = TileButton(tile).OnClick(&slate, &TileButtonSlate::Clicked).Press;

    // The glow comes before the medallion to lie behind it, and the marker last to lie on top.
    Object& glow = Art(tile, "map/tile_glow", Vec2(kGlowSize)).Owner();
    Object& body = tile.AddChild("Medallion").Stretch();
    slate.TileImage = Art(body, "map/tile_locked", Vec2(kTileSize));
    slate.LevelText = MedallionNumber(body, kTileSize, kWhite, std::to_string(number));
    Object& progress = tile.AddChild("Progress");
    const auto pips = AddPips(progress, slate.ListOfLevels.size());
    Object& marker = Art(tile, "map/marker", Vec2(kMarkerSize)).Owner();
    slate.TmpltAnimator = AddPulse(body, glow, marker);

    // The pips are captured by value because the local list ends with this function, while the
    // listener is called later. The references are to objects in the scene.
    const auto show = [&slate, &glow, &marker, &progress, pips](const TileState& state) {
        const bool open = state.State == TileStateEnum::Unlocked;
        slate.LevelText->Tint = open ? kInk : kWhite;
        glow.SetActive(open);
        marker.SetActive(open);
        progress.SetActive(state.State != TileStateEnum::Locked);
        // Bounded by the pips, so that a longer list of completed levels cannot run past them.
        // With two of three levels done, the two leftmost are filled.
        const std::size_t beaten = std::min(state.CompletedLevels().size(), pips.size());
        for (std::size_t index = 0; index < beaten; ++index)
            pips[index]->Picture = Sprite::Load("map/pip_full");
    };
    // Gives the parts a look that agrees with a default state until the slate shows its own. It
    // needs the text, glow, marker and pips, so it comes after them.
    show({});
    slate.OnStateShown.Add(&slate, show);
    return slate;
}

}  // namespace screens
