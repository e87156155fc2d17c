/*
 * Implements the shared helpers that are not templates: time texts, placement of interface
 * rectangles, vector and colour comparisons, and layer masks. The time texts all start from Split
 * and differ only in which zero parts they leave out. The rectangle setters work on the pivot's
 * place relative to the parent's pivot, read by LocalPosition and written by SetLocalPosition, so
 * those that use it need an element with a parent. Nothing is kept between calls.
 */
#include "game/foundation/core/Extensions.h"

#include <fmt/format.h>

#include <glm/vector_relational.hpp>

namespace game::Extensions {
namespace {

constexpr int kFirstOwnLayer = 8;

/// A span split for display.
struct TimeFields {
    std::string Days;
    long Hours, Minutes, Seconds;
};

// Cuts the span to whole seconds, takes off the whole days and splits the rest. 93784.9 seconds
// give "1d ", 2, 3 and 4.
TimeFields Split(std::chrono::duration<double> span) {
    using namespace std::chrono;
    // Keeps the cast below within the range of a 64-bit long, however long the span is.
    constexpr double kLongest = 1e15;
    // A NaN fails the comparison too, and so reads as zero.
    const seconds whole(span.count() > 0 ? static_cast<long>(std::min(span.count(), kLongest)) : 0);
    const days wholeDays = floor<days>(whole);
    const hh_mm_ss time(whole - wholeDays);
    return {wholeDays.count() != 0 ? fmt::format("{}d ", wholeDays.count()) : "", time.hours().count(),
            time.minutes().count(), time.seconds().count()};
}

std::string UnlessZero(long value, std::string_view suffix) {
    return value != 0 ? fmt::format("{:02}{}", value, suffix) : "";
}

/// The pivot, measured from the parent's.
Vec2 LocalPosition(const Object& element) {
    return element.LocalToParent(element.Parent()->LocalRect()).origin;
}

// Moves by the difference between the wanted and the present place, so the caller needn't know
// what the anchors contribute to Position. Z stays as it is.
void SetLocalPosition(Object& element, Vec2 position) {
    element.Position += Vec3(position - LocalPosition(element), 0);
}

// Turns a corner's place into the pivot's. With size (100, 40), pivot (0.5, 0.5) and corner (0, 0)
// wanted at (10, 20), the pivot goes to (60, 40). Only Size enters the sum, not Scale.
void SetCornerPosition(Object& element, Vec2 corner, Vec2 position) {
    SetLocalPosition(element, position + (element.Pivot - corner) * element.Size());
}

}  // namespace

std::mt19937 SystemGenerator() {
    // Two generators made within the same millisecond get the same seed and give the same
    // sequence.
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
    return std::mt19937(static_cast<std::uint32_t>(ticks));
}

std::string ToString_DaysToSeconds_hmsFormat(std::chrono::duration<double> span) {
    const auto [days, hours, minutes, seconds] = Split(span);
    return fmt::format("{}{}{}{:02}s", days, UnlessZero(hours, "h "), UnlessZero(minutes, "m "), seconds);
}

std::string ToString_HourToSeconds_hmsFormat(std::chrono::duration<double> span) {
    const auto [days, hours, minutes, seconds] = Split(span);
    return fmt::format("{}{}{:02}m {:02}s", days, UnlessZero(hours, "h "), minutes, seconds);
}

std::string ToString_DaysToSeconds_digitalFormat(std::chrono::duration<double> span) {
    const auto [days, hours, minutes, seconds] = Split(span);
    return fmt::format("{}{:02}:{:02}:{:02}", days, hours, minutes, seconds);
}

std::string ToString_MinutesToSeconds_digitalFormat(std::chrono::duration<double> span) {
    const auto [days, hours, minutes, seconds] = Split(span);
    return fmt::format("{}{}{:02}:{:02}", days, UnlessZero(hours, ":"), minutes, seconds);
}

Vec2 GetSize(const Object& element) {
    return element.Size();
}

float GetWidth(const Object& element) {
    return element.Size().x;
}

float GetHeight(const Object& element) {
    return element.Size().y;
}

void SetSize(Object& element, Vec2 newSize) {
    element.SetSize(newSize);
}

void SetWidth(Object& element, float width) {
    element.SetSize({width, GetHeight(element)});
}

void SetHeight(Object& element, float height) {
    element.SetSize({GetWidth(element), height});
}

void SetPivot(Object* element, Vec2 pivot) {
    if (!element) return;
    // Works out where the new pivot lies in the unmoved rectangle, which must happen before Pivot
    // changes. Going from pivot (0, 0) to (1, 1) on a 100 by 40 element adds (100, 40).
    const Vec2 position = LocalPosition(*element) - element->Size() * (element->Pivot - pivot);
    element->Pivot = pivot;
    SetLocalPosition(*element, position);
}

void SetAnchors(Object& element, Vec2 min, Vec2 max) {
    // Place and size are both read before the anchors change, since afterwards they could come out
    // differently.
    const Vec2 position = LocalPosition(element);
    element.SizeDelta = element.Size();
    element.AnchorMin = min;
    element.AnchorMax = max;
    SetLocalPosition(element, position);
}

// Unlike SetPivot and SetAnchors, this makes no correction to the position or the size delta, so
// the rectangle may move or change size.
void SetPivotAndAnchors(Object& element, Vec2 point) {
    element.Pivot = element.AnchorMin = element.AnchorMax = point;
}

void SetDefaultScale(Object& element) {
    element.Scale = Vec2(1);
}

void SetLeftBottomPosition(Object& element, Vec2 position) {
    SetCornerPosition(element, anchor::BottomLeft, position);
}

void SetLeftTopPosition(Object& element, Vec2 position) {
    SetCornerPosition(element, anchor::TopLeft, position);
}

void SetRightBottomPosition(Object& element, Vec2 position) {
    SetCornerPosition(element, anchor::BottomRight, position);
}

void SetRightTopPosition(Object& element, Vec2 position) {
    SetCornerPosition(element, anchor::TopRight, position);
}

Vec2 ToVector2(Vec3 v) {
    return Vec2(v);
}

Vec3 ToVector3(Vec2 v, float z) {
    return {v, z};
}

Vec3 ClampZTo0(Vec3 v) {
    return {v.x, v.y, 0};
}

Vec2 Abs(Vec2 v) {
    return glm::abs(v);
}

Vec3 Abs(Vec3 v) {
    return glm::abs(v);
}

int VectorSign(Vec2 v) {
    return VectorSign(ToVector3(v));
}

// The components are summed, so the largest side wins: (-3, 2) gives -1, and (3, -3) gives 1.
int VectorSign(Vec3 v) {
    return v.x + v.y + v.z >= 0 ? 1 : -1;
}

bool Aprox(Vec2 v, Vec2 other) {
    return Aprox(ToVector3(v), ToVector3(other));
}

bool Aprox(Vec3 v, Vec3 other) {
    return Approximately(v.x, other.x) && Approximately(v.y, other.y) && Approximately(v.z, other.z);
}

// The comparison is strict, so an error of 0 rejects even equal vectors.
bool CompareVector2(Vec2 v, Vec2 other, float error) {
    return glm::all(glm::lessThan(Abs(v - other), Vec2(error)));
}

bool CompareVector3(Vec3 v, Vec3 other, float error) {
    return glm::all(glm::lessThan(Abs(v - other), Vec3(error)));
}

// The margin is inclusive, so 0 accepts equal colours. Alpha counts like the other channels.
bool CompareColor(Color color, Color other, float margin) {
    const Color gap = color - other;
    return std::max({std::abs(gap.r), std::abs(gap.g), std::abs(gap.b), std::abs(gap.a)}) <= margin;
}

float AngleBetweenVector2(Vec2 vec1, Vec2 vec2) {
    const float lengths = glm::length(vec1) * glm::length(vec2);
    // A vector of no length has no direction; returning here also avoids dividing by zero.
    if (lengths < 1e-15f) return 0;
    // Rounding can push the quotient slightly past 1, where acos would give NaN, hence the clamp.
    const float angle = glm::degrees(std::acos(std::clamp(glm::dot(vec1, vec2) / lengths, -1.0f, 1.0f)));
    // The sign compares the heights of the two ends and is not a turning direction: from (0, 1),
    // both (1, 0) and (-1, 0) give -90.
    return vec2.y < vec1.y ? -angle : angle;
}

bool HasLayer(std::uint32_t mask, int layer) {
    // Only the low five bits of the layer count, so 33 tests layer 1. This keeps the shift below
    // 32, beyond which it would be undefined.
    return mask >> (layer & (kLayerCount - 1)) & 1;
}

std::array<bool, kLayerCount> HasLayers(std::uint32_t mask) {
    std::array<bool, kLayerCount> flags{};
    for (int layer = 0; layer < kLayerCount; ++layer) flags[layer] = HasLayer(mask, layer);
    return flags;
}

std::vector<std::string> GetAll(std::span<const std::string, kLayerCount> layerNames, bool complete) {
    std::vector<std::string> names;
    // Unnamed layers are skipped, so a position in the result is not a layer number.
    for (const std::string& name : layerNames.subspan(complete ? 0 : kFirstOwnLayer)) {
        if (!name.empty()) names.push_back(name);
    }
    return names;
}

}  // namespace game::Extensions
