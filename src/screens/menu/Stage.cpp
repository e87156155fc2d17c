/*
 * Builds the emblem, the name and an empty spot around the screen's middle, and returns references
 * to them for the caller to fill or animate. One callback moves them between two fixed
 * arrangements.
 */
#include "screens/menu/Stage.h"

#include "screens/kit/Labels.h"
#include "screens/kit/Layouts.h"
#include "screens/kit/Pictures.h"

namespace screens {
namespace {

constexpr Vec2 kNameSize{480, 90};
constexpr Vec2 kSpotSize{340, 92};

/// Heights are measured from the middle of the screen.
struct Arrangement {
    Vec2 EmblemSize;
    float EmblemY, NameY, SpotY;
};
// In portrait the emblem, 322 high around 180, spans 19 to 341, and the spot, 92 high around -135,
// spans -181 to -89.
constexpr Arrangement kPortrait{{460, 322}, 180, -15, -135};
constexpr Arrangement kLandscape{{330, 231}, 140, -5, -110};

}  // namespace

Stage AddStage(Object& safeArea) {
    Object& root = safeArea.AddChild("Stage");
    Object& emblem = Art(root, "brand/emblem", kPortrait.EmblemSize).Owner();
    Object& name = Label(root, "<GAME_NAME>", theme::kDisplay).Owner().Place(anchor::Center, {}, kNameSize);
    name.Add<Outline>().EffectColor = theme::kGlass;
    const Stage stage{emblem, name, root.AddChild("Spot").Place(anchor::Center, {}, kSpotSize)};
    // Captured by value: the local is gone when the shape changes later, while the references
    // copied from it still lead to the objects.
    OnShape(root, [stage](bool landscape) {
        const Arrangement& places = landscape ? kLandscape : kPortrait;
        stage.Emblem.Place(anchor::Center, {0, places.EmblemY}, places.EmblemSize);
        stage.Name.Position.y = places.NameY;
        stage.Spot.Position.y = places.SpotY;
    });
    return stage;
}

}  // namespace screens
