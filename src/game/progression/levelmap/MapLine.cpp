/*
 * Scales the points of a spline from the resolution they were laid out for to the object's present
 * size, then stores them in the line graphic. Enabling, a new resolution and a finished page
 * stretch all run the same reset. It starts again from the spline's own points each time, so
 * repeated resets don't compound the scale.
 */
#include "game/progression/levelmap/MapLine.h"

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/progression/levelmap/LevelsMenuScrollManager_Template.h"
#include "game/toolkit/ui/ResolutionChecker.h"

namespace game {
namespace {

/// Under a canvas that names a camera, points are given in world units, so many to the line's height.
constexpr float kWorldHeight = 10;

}  // namespace

LineGraphic& MapLine::myRend() const {
    return Owner().GetOrAdd<LineGraphic>();
}

void MapLine::OnEnable() {
    ResetTheLineOnEnable();
    ResolutionChecker::OnScreenResolutionChanged.Add(this, &MapLine::ResetTheLineOnEnable);
    if (auto* scroller = LevelsMenuScrollManager_Template::i()) {
        scroller->OnStretchFinished.Add(this, &MapLine::ResetTheLineOnEnable);
    }
}

void MapLine::OnDisable() {
    ResolutionChecker::OnScreenResolutionChanged.RemoveAll(this);
    if (auto* scroller = LevelsMenuScrollManager_Template::i()) scroller->OnStretchFinished.RemoveAll(this);
}

void MapLine::ResetTheLineOnEnable() {
    if (!myLine) myLine = Owner().Get<CatmullRomSpline>();
    if (myLine) FeedMyRenderr(myLine->points);
}

void MapLine::FeedMyRenderr(std::vector<Vec2> list) {
    // Prevents a division by zero below. The choice is stored, so later redraws keep it even if
    // the screen turns; a square screen counts as portrait.
    if (OriginalResolution == Vec2(0)) {
        OriginalResolution = Screen::Width() > Screen::Height() ? Vec2(1920, 1080) : Vec2(1080, 1920);
    }
    const Vec2 size = Owner().Size();
    Vec2 scale = size / OriginalResolution;
    const Canvas* root = Canvas::RootOf(Owner());
    // With a height of 1920 laid out for 1920, the factor is 1 * 1920 / 10 = 192, so a point at y
    // = 5 lands at 960, half the height.
    if (root && root->RenderCamera) scale *= size.y / kWorldHeight;

    for (Vec2& point : list) point *= scale;
    myRend().Points = std::move(list);
}

std::vector<Vec3> MapLine::Vector2ToVector3ListArray(const std::vector<Vec2>& list) const {
    std::vector<Vec3> points;
    for (const Vec2 point : list) points.emplace_back(point, CustomZPointForLine);
    return points;
}

}  // namespace game
