#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Object.h"

// Layout goes in passes: widths are measured and shared out, then heights, then children are placed.
// An object's preferred size on an axis is that of its `LayoutElement`, else that of the first
// `LayoutSource` on it (a text, a group), else the size that it was built with.

namespace engine {

/// A component that knows how large its object would like to be.
class LayoutSource {
public:
    virtual float PreferredWidth() = 0;
    virtual float PreferredHeight(float width) = 0;

protected:
    ~LayoutSource() = default;
};

/// An object's own wishes towards the group or fitter that sizes it.
class LayoutElement : public Component {
public:
    std::optional<float> Width, Height;
    /// Bounds on the measured size; a group that lacks room also shrinks no child below its minimum.
    Vec2 Min{0, 0};
    Vec2 Max{1e9f, 1e9f};
    /// Its share of the room that is left over along a row or column.
    float Flexible = 0;
    /// The group leaves the object alone.
    bool Ignore = false;
};

/// The numbers that a layout depends on. It is redone only when they differ from the last time.
class LayoutInputs {
public:
    template <class... Numbers>
    void Add(Numbers... numbers) {
        (values_.push_back(static_cast<float>(numbers)), ...);
    }
    void Clear() { values_.clear(); }
    bool operator==(const LayoutInputs&) const = default;

private:
    std::vector<float> values_;
};

/// Sizes and places the active children of its object.
class LayoutGroup : public Component, public LayoutSource {
public:
    Insets Padding;
    /// Where the children go when there is room to spare; one of `anchor`.
    Vec2 Alignment = anchor::Center;

    /// The children that take part.
    std::vector<Object*> Members() const;
    /// Sets the members' sizes and places along one axis: 0 is x, 1 is y, and x comes first.
    virtual void Arrange(int axis) = 0;
    /// The least length along an axis that holds the members.
    virtual float MinimumLength(int /*axis*/) { return 0; }
    /// Lists the group's settings. A subclass adds those of its own that may change.
    virtual void Describe(LayoutInputs& inputs) const;

protected:
    float PaddingAlong(int axis) const;
    /// The distance from the left or top edge at which a block of `length` begins.
    float StartOffset(int axis, float length) const;
};

/// A row from left to right or a column from top to bottom. When it lacks room its flexible children shrink
/// first, then in a row those that measure their own width, and then the rest.
class LinearLayout : public LayoutGroup {
public:
    enum class Direction { Row, Column };

    explicit LinearLayout(Direction direction) : Flow(direction) {}

    Direction Flow;
    float Spacing = 0;
    /// The children take the whole width of a column or height of a row.
    bool StretchAcross = true;
    /// The children share the length equally, whatever they prefer.
    bool EqualShares = false;

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Arrange(int axis) override;
    float MinimumLength(int axis) override;
    void Describe(LayoutInputs& inputs) const override;

private:
    int MainAxis() const { return Flow == Direction::Row ? 0 : 1; }
    float Gaps(std::size_t count) const;
    /// The group's length along `axis` for members that need `lengths`.
    float Enclose(int axis, const std::vector<float>& lengths) const;
    /// The members' lengths along `axis` in a group of that `length`.
    std::vector<float> Share(const std::vector<Object*>& members, int axis, float length) const;
};

/// Cells of one size.
class GridLayout : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Limit { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 CellSize{100, 100};
    Vec2 Spacing{0, 0};
    Corner StartCorner = Corner::UpperLeft;
    Axis StartAxis = Axis::Horizontal;
    Limit Constraint = Limit::Flexible;
    int ConstraintCount = 2;

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Arrange(int axis) override;
    float MinimumLength(int axis) override;
    void Describe(LayoutInputs& inputs) const override;

protected:
    /// Puts a member into its cell, whose top left corner lies `inset` right of and below the group's.
    virtual void PlaceInCell(Object& member, Vec2 inset);

private:
    int CellsThatFit(int axis, float length) const;
    int ColumnsFor(int count, float width) const;
    float BlockLength(int axis, int cells) const;
};

/// Gives its object its preferred size.
class ContentSizeFitter : public Component {
public:
    bool FitWidth = false;
    bool FitHeight = true;

    /// Called by the layout pass when the object's size has changed.
    virtual void OnResized() {}
};

}  // namespace engine
