/*
 * Places the children of a layout group in a row, a column or a grid. The groups answer questions
 * about preferred and minimum lengths from their members' own measures, and `Arrange` then sets
 * positions and lengths from the size that the owner has. Axis 0 is horizontal and axis 1
 * vertical. Widths come first, because a preferred height is asked for a given width. Vertical
 * offsets count downwards from the top.
 */
#include "engine/ui/Layout.h"

#include <numeric>

#include "engine/ui/Measure.h"

namespace engine {
namespace {

/// Lengths that differ by less are equal but for rounding.
constexpr float kSlack = 0.001f;

float Sum(const std::vector<float>& lengths) {
    return std::accumulate(lengths.begin(), lengths.end(), 0.f);
}

template <class F>
std::vector<float> ForEach(const std::vector<Object*>& members, F measure) {
    std::vector<float> lengths;
    lengths.reserve(members.size());
    for (const Object* member : members) lengths.push_back(measure(*member));
    return lengths;
}

/// Moves each length towards its limit, by its weight, until they add up to `total` or none can move. What a
/// length cannot take for its limit goes to the others.
void Distribute(std::vector<float>& lengths, std::vector<float> weights, const std::vector<float>& limits,
                float total) {
    // A round either reaches the total or stops at least one length at its limit, so there need be
    // no more rounds than lengths.
    for (std::size_t round = 0; round < lengths.size(); ++round) {
        const float missing = total - Sum(lengths);
        const float totalWeight = Sum(weights);
        if (std::abs(missing) < kSlack || totalWeight <= 0) return;
        for (std::size_t index = 0; index < lengths.size(); ++index) {
            if (weights[index] <= 0) continue;
            // Two lengths of 100 with equal weights and a total of 300 both want 150. If the first
            // is limited to 120, the second round gives the remaining 30 to the other, which ends
            // at 180.
            const float wanted = lengths[index] + missing * weights[index] / totalWeight;
            // When growing, `limits` holds maximums; when shrinking, minimums. The caller must
            // pass the kind that suits the direction.
            lengths[index] = missing > 0 ? std::min(wanted, limits[index]) : std::max(wanted, limits[index]);
            // A length at its limit drops out of the later rounds.
            if (lengths[index] != wanted) weights[index] = 0;
        }
    }
}

enum class ShrinkTurn { Flexible, Measured, Fixed };

// Decides in which turn a member gives up length. `Measured` occurs only for widths, where the
// member has a source and no width of its own is set.
ShrinkTurn TurnOf(const Object& member, int axis) {
    const LayoutElement& wishes = Measure::Wishes(member);
    if (wishes.Flexible > 0) return ShrinkTurn::Flexible;
    return axis == 0 && !wishes.Width && Measure::Source(member) ? ShrinkTurn::Measured : ShrinkTurn::Fixed;
}

void Shrink(std::vector<float>& lengths, const std::vector<Object*>& members, int axis, float room) {
    const auto minimums =
        ForEach(members, [&](const Object& member) { return Measure::Minimum(member, axis); });
    // A later turn gives way only when the earlier ones have reached their minimums. Take a
    // flexible 200 with minimum 50, a fixed 100 with minimum 80, and room for 120: the flexible
    // one drops to 50, then the fixed one to 80. The sum of 130 still exceeds the room, since
    // minimums are kept.
    for (const ShrinkTurn turn : {ShrinkTurn::Flexible, ShrinkTurn::Measured, ShrinkTurn::Fixed}) {
        std::vector<float> spare(members.size());
        for (std::size_t index = 0; index < members.size(); ++index) {
            if (TurnOf(*members[index], axis) != turn) continue;
            // Members of other turns keep a weight of 0 and so their length. The rest shrink in
            // proportion to what they have above their minimum.
            spare[index] = std::max(lengths[index] - minimums[index], 0.f);
        }
        Distribute(lengths, spare, minimums, room);
    }
}

std::vector<float> ShareAlong(const std::vector<Object*>& members, int axis, float room) {
    auto lengths = ForEach(members, [&](const Object& member) { return Measure::Preferred(member, axis); });
    if (Sum(lengths) > room) {
        Shrink(lengths, members, axis, room);
    } else {
        // Spare room goes to members with a flexible weight, up to their maximum. If there are
        // none, the lengths stay as preferred and the room is left over for the alignment.
        Distribute(
            lengths, ForEach(members, [](const Object& member) { return Measure::Wishes(member).Flexible; }),
            ForEach(members, [&](const Object& member) { return Measure::Wishes(member).Max[axis]; }), room);
    }
    return lengths;
}

float LengthAcross(const Object& member, int axis, float room, bool stretch) {
    const bool fills = stretch && !Measure::IsFitted(member, axis);
    const float length = fills ? room : std::min(room, Measure::Preferred(member, axis));
    // The minimum is applied last, so it wins over both the room and the member's bounds, and a
    // member can reach beyond the group.
    return std::max(Measure::Bounded(member, axis, length), Measure::Minimum(member, axis));
}

int DivideRoundingUp(int count, int size) {
    // Seven things in groups of three give 6 / 3 + 1 = 3. `size` must not be 0.
    return count == 0 ? 0 : (count - 1) / size + 1;
}

}  // namespace

std::vector<Object*> LayoutGroup::Members() const {
    std::vector<Object*> members;
    for (const auto& child : Owner().Children()) {
        if (Measure::TakesPart(*child)) members.push_back(child.get());
    }
    return members;
}

void LayoutGroup::Describe(LayoutInputs& inputs) const {
    inputs.Add(Padding.top, Padding.right, Padding.bottom, Padding.left, Alignment.x, Alignment.y);
}

float LayoutGroup::PaddingAlong(int axis) const {
    return axis == 0 ? Padding.left + Padding.right : Padding.top + Padding.bottom;
}

float LayoutGroup::StartOffset(int axis, float length) const {
    // Negative when the content is longer than the room; the overflow is then divided between the
    // two ends by the same alignment.
    const float spare = Owner().Size()[axis] - PaddingAlong(axis) - length;
    // `Alignment.y` is 1 at the top while the offset grows downwards, hence the reversal. With a
    // height of 100, padding of 10 on both sides and content of 40, the spare 40 gives an offset
    // of 10 for an alignment of 1 and 30 for 0.5.
    return axis == 0 ? Padding.left + spare * Alignment.x : Padding.top + spare * (1 - Alignment.y);
}

float LinearLayout::Gaps(std::size_t count) const {
    // The count is unsigned, so taking 1 from 0 would wrap round to a huge number.
    return count == 0 ? 0 : Spacing * static_cast<float>(count - 1);
}

float LinearLayout::Enclose(int axis, const std::vector<float>& lengths) const {
    // The maximum of an empty range is undefined, so a group without members needs its own case.
    const float longest = lengths.empty() ? 0 : std::ranges::max(lengths);
    if (axis != MainAxis()) return PaddingAlong(axis) + longest;
    // With equal shares the longest member sets the share of all, so the total must be that length
    // times their number.
    const float total = EqualShares ? longest * static_cast<float>(lengths.size()) : Sum(lengths);
    return PaddingAlong(axis) + total + Gaps(lengths.size());
}

std::vector<float> LinearLayout::Share(const std::vector<Object*>& members, int axis, float length) const {
    if (axis != MainAxis()) {
        const float room = length - PaddingAlong(axis);
        return ForEach(members,
                       [&](const Object& member) { return LengthAcross(member, axis, room, StretchAcross); });
    }
    const float room = std::max(length - PaddingAlong(axis) - Gaps(members.size()), 0.f);
    if (!EqualShares) return ShareAlong(members, axis, room);
    // What a member's bounds take from or add to its share is not passed on to the others, so the
    // sum may differ from the room.
    return ForEach(members, [&](const Object& member) {
        return Measure::Bounded(member, axis, room / static_cast<float>(members.size()));
    });
}

float LinearLayout::PreferredWidth() {
    return Enclose(0, ForEach(Members(), Measure::PreferredWidth));
}

float LinearLayout::PreferredHeight(float width) {
    const auto members = Members();
    // Heights depend on widths, so the width is first divided just as `Arrange` would do it; the
    // loop then replaces each width by the height that it leads to.
    std::vector<float> lengths = Share(members, 0, width);
    for (std::size_t index = 0; index < members.size(); ++index) {
        lengths[index] = Measure::PreferredHeight(*members[index], lengths[index]);
    }
    return Enclose(1, lengths);
}

float LinearLayout::MinimumLength(int axis) {
    return Enclose(axis,
                   ForEach(Members(), [&](const Object& member) { return Measure::Minimum(member, axis); }));
}

void LinearLayout::Arrange(int axis) {
    const auto members = Members();
    const auto lengths = Share(members, axis, Owner().Size()[axis]);
    float along = StartOffset(axis, Sum(lengths) + Gaps(members.size()));
    for (std::size_t index = 0; index < members.size(); ++index) {
        const float length = lengths[index];
        // Along the main axis the members follow one another from a common start; across it, each
        // is aligned by itself. With lengths of 50 and 30 and a spacing of 10, the second starts
        // 60 after the first.
        Measure::Place(*members[index], axis, axis == MainAxis() ? along : StartOffset(axis, length), length);
        along += length + Spacing;
    }
}

void LinearLayout::Describe(LayoutInputs& inputs) const {
    LayoutGroup::Describe(inputs);
    inputs.Add(Flow, Spacing, StretchAcross, EqualShares);
}

int GridLayout::CellsThatFit(int axis, float length) const {
    constexpr float kUnlimited = 1e6f;
    const float step = CellSize[axis] + Spacing[axis];
    // There is one gap fewer than there are cells, so one spacing is added before dividing: a room
    // of 320 with cells of 100 and gaps of 10 gives 330 / 110 = 3. The slack keeps rounding from
    // losing the last cell.
    const float cells =
        step <= 0 ? kUnlimited : (length - PaddingAlong(axis) + Spacing[axis] + kSlack) / step;
    // Clamped before the conversion, so the number fits an `int`, and at least 1, because callers
    // divide by it.
    return static_cast<int>(std::clamp(cells, 1.f, kUnlimited));
}

int GridLayout::ColumnsFor(int count, float width) const {
    const int fixed = std::max(ConstraintCount, 1);
    if (Constraint == Limit::Flexible) return CellsThatFit(0, width);
    // With fixed rows the columns follow from the count: seven members in three rows need three.
    // The width matters only to `Flexible`.
    return Constraint == Limit::FixedColumnCount ? fixed : std::max(DivideRoundingUp(count, fixed), 1);
}

float GridLayout::BlockLength(int axis, int cells) const {
    return cells == 0 ? 0 : static_cast<float>(cells) * (CellSize[axis] + Spacing[axis]) - Spacing[axis];
}

float GridLayout::PreferredWidth() {
    const int count = static_cast<int>(Members().size());
    // No width is known yet, so a flexible grid asks for a nearly square block: seven members want
    // three columns.
    const int square = static_cast<int>(std::ceil(std::sqrt(count)));
    return PaddingAlong(0) + BlockLength(0, Constraint == Limit::Flexible ? square : ColumnsFor(count, 0));
}

float GridLayout::PreferredHeight(float width) {
    const int count = static_cast<int>(Members().size());
    const int rows = Constraint == Limit::FixedRowCount ? std::max(ConstraintCount, 1)
                                                        : DivideRoundingUp(count, ColumnsFor(count, width));
    return PaddingAlong(1) + BlockLength(1, rows);
}

float GridLayout::MinimumLength(int axis) {
    // Reads the width that the owner has now, so the answer is right only after the horizontal
    // pass.
    if (axis == 1) return PreferredHeight(Owner().Size().x);
    return Constraint == Limit::Flexible ? PaddingAlong(0) + CellSize.x : PreferredWidth();
}

// The cells can depend on the height, which is not settled during the horizontal pass. The members are put
// into them on both passes all the same, so that what lies inside a member gets its width in time.
void GridLayout::Arrange(int /*axis*/) {
    const auto members = Members();
    const int count = static_cast<int>(members.size());
    if (count == 0) return;

    const Vec2 size = Owner().Size();
    glm::ivec2 cells(ColumnsFor(count, size.x), CellsThatFit(1, size.y));
    if (Constraint == Limit::FixedColumnCount) cells.y = DivideRoundingUp(count, cells.x);
    if (Constraint == Limit::FixedRowCount) cells.y = std::max(ConstraintCount, 1);

    const int main = StartAxis == Axis::Horizontal ? 0 : 1;
    const int cross = 1 - main;
    glm::ivec2 used;
    // The part of the grid that is filled, which is aligned as a block. Two members in a grid of
    // five columns are centred as two cells, not as five.
    used[main] = std::min(cells[main], count);
    used[cross] = std::min(cells[cross], DivideRoundingUp(count, cells[main]));
    const Vec2 start(StartOffset(0, BlockLength(0, used.x)), StartOffset(1, BlockLength(1, used.y)));

    for (int index = 0; index < count; ++index) {
        glm::ivec2 cell;
        // Cells fill along the main axis first. With three columns and a horizontal start axis,
        // index 3 lands in column 0 of row 1; from a right corner, the mirroring below makes that
        // column 2.
        cell[main] = index % cells[main];
        cell[cross] = index / cells[main];
        if (StartCorner == Corner::UpperRight || StartCorner == Corner::LowerRight)
            cell.x = used.x - 1 - cell.x;
        // Row 0 is the top one, so starting at a lower corner means counting rows back from the
        // last one used.
        if (StartCorner == Corner::LowerLeft || StartCorner == Corner::LowerRight)
            cell.y = used.y - 1 - cell.y;
        PlaceInCell(*members[index], start + (CellSize + Spacing) * Vec2(cell));
    }
}

void GridLayout::PlaceInCell(Object& member, Vec2 inset) {
    for (const int axis : {0, 1}) Measure::Place(member, axis, inset[axis], CellSize[axis]);
}

void GridLayout::Describe(LayoutInputs& inputs) const {
    LayoutGroup::Describe(inputs);
    inputs.Add(CellSize.x, CellSize.y, Spacing.x, Spacing.y, StartCorner, StartAxis, Constraint,
               ConstraintCount);
}

}  // namespace engine
