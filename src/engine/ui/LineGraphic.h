#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A line with round ends through points on a canvas: whole, dashed or dotted. Lengths are local units,
/// and a change shows in the next frame.
class LineGraphic : public Graphic {
public:
    /// Counted from the object's pivot.
    std::vector<Vec2> Points;
    /// Each pair of points is a segment by itself.
    bool LineList = false;
    float Thickness = 4;

    /// Above 0, the line is broken into dashes that begin this far apart.
    float DashSpacing = 0;
    /// Without the round ends, so that 0 gives dots.
    float DashLength = 0;
    /// Moves the dashes towards the last point.
    float PatternOffset = 0;

    /// Along the line, gaps between dashes included.
    float Length() const;

    void Draw(DrawList& list, const Rect& rect) override;

private:
    /// What the last meshes were made of, beside their points: a line that stays is not made again in every
    /// frame, nor are its points copied to tell.
    struct Shape {
        bool LineList = false;
        float Thickness = 0, DashSpacing = 0, DashLength = 0, PatternOffset = 0;
        Color Tint;
        /// Rungs a side of each round end, fewer for what is small on the screen.
        int CapSteps = 0;
        bool operator==(const Shape&) const = default;
    };
    Shape drawnShape_;
    std::vector<Vec2> drawnPoints_;
    std::vector<Mesh> drawn_;
};

}  // namespace engine
