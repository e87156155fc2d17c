#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <random>
#include <span>
#include <stdexcept>

#include "engine/core/Random.h"
#include "game/Prelude.h"

/// Small stateless operations that many areas share.
namespace game::Extensions {

// Lists. The `_System` forms leave the engine's generator alone.

/// A generator seeded with the system's millisecond tick count.
std::mt19937 SystemGenerator();

/// Throws `std::out_of_range` for a bad index.
template <class T>
void Swap(std::vector<T>& list, int index1, int index2) {
    T first = list.at(index1);
    list[index1] = list.at(index2);
    list[index2] = std::move(first);
}

template <class T>
void Shuffle(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int index = 0; index < count; ++index) Swap(list, index, Random::Range(index, count));
}

template <class T>
void Shuffle_System(std::vector<T>& list, std::mt19937& generator) {
    const int count = static_cast<int>(list.size());
    for (int index = 0; index < count; ++index)
        Swap(list, index, std::uniform_int_distribution(index, count - 1)(generator));
}

template <class T>
void Shuffle_System(std::vector<T>& list) {
    std::mt19937 generator = SystemGenerator();
    Shuffle_System(list, generator);
}

/// 0 for an empty list.
template <class T>
int RandomIndex(const std::vector<T>& list) {
    return list.empty() ? 0 : Random::Range(0, static_cast<int>(list.size()));
}

template <class T>
int RandomIndex_System(const std::vector<T>& list) {
    std::mt19937 generator = SystemGenerator();
    return list.empty() ? 0 : std::uniform_int_distribution(0, static_cast<int>(list.size()) - 1)(generator);
}

/// The item at `index`; what is removed is the first item equal to it. Throws `std::out_of_range`.
template <class T>
T DrawAt(std::vector<T>& list, std::size_t index, bool dontRemove = false) {
    T item = list.at(index);
    if (!dontRemove) list.erase(std::find(list.begin(), list.end(), item));
    return item;
}

/// Draws the last item.
template <class T>
T DrawOne(std::vector<T>& list, bool dontRemove = false) {
    return DrawAt(list, list.size() - 1, dontRemove);
}

template <class T>
T DrawOneRandom(std::vector<T>& list, bool dontRemove = false) {
    return DrawAt(list, RandomIndex(list), dontRemove);
}

/// Whether two pointers, plain or smart, name the same object.
template <class Pointer>
bool Compare(const Pointer& x, const Pointer& y) {
    return x == y;
}

/// Where the items of `compareList` are in `list`. One that is not there adds nothing.
template <class Pointer>
std::vector<int> ListOfIndexes(const std::vector<Pointer>& list, const std::vector<Pointer>& compareList) {
    std::vector<int> indexes;
    for (const Pointer& item : compareList) {
        const auto found = std::find(list.begin(), list.end(), item);
        if (found != list.end()) indexes.push_back(static_cast<int>(found - list.begin()));
    }
    return indexes;
}

// Time texts. Fractions of a second are cut off, a negative span reads as zero, and whole days go in front
// as "1d ".

/// "02h 05s": hours and minutes only when they are not zero.
std::string ToString_DaysToSeconds_hmsFormat(std::chrono::duration<double> span);
/// "02h 00m 05s": hours only when they are not zero.
std::string ToString_HourToSeconds_hmsFormat(std::chrono::duration<double> span);
/// "00:01:05".
std::string ToString_DaysToSeconds_digitalFormat(std::chrono::duration<double> span);
/// "01:05": hours only when they are not zero.
std::string ToString_MinutesToSeconds_digitalFormat(std::chrono::duration<double> span);

// Rectangles of the user interface.

Vec2 GetSize(const Object& element);
float GetWidth(const Object& element);
float GetHeight(const Object& element);
/// These three grow or shrink the element around its pivot.
void SetSize(Object& element, Vec2 newSize);
void SetWidth(Object& element, float width);
void SetHeight(Object& element, float height);
/// Leaves the rectangle where it is. Null is ignored.
void SetPivot(Object* element, Vec2 pivot);
/// Leaves the pivot where it is, and makes the present size the size delta.
void SetAnchors(Object& element, Vec2 min, Vec2 max);
void SetPivotAndAnchors(Object& element, Vec2 point);
void SetDefaultScale(Object& element);
/// Each puts that corner at `position`, measured from the parent's pivot.
void SetLeftBottomPosition(Object& element, Vec2 position);
void SetLeftTopPosition(Object& element, Vec2 position);
void SetRightBottomPosition(Object& element, Vec2 position);
void SetRightTopPosition(Object& element, Vec2 position);

// Vectors and colours.

Vec2 ToVector2(Vec3 v);
Vec3 ToVector3(Vec2 v, float z = 0);
Vec3 ClampZTo0(Vec3 v);
Vec2 Abs(Vec2 v);
Vec3 Abs(Vec3 v);
/// The sign of the sum of the components; 1 for a sum of 0.
int VectorSign(Vec2 v);
int VectorSign(Vec3 v);
bool Aprox(Vec2 v, Vec2 other);
bool Aprox(Vec3 v, Vec3 other);
/// Every component differs by less than `error`.
bool CompareVector2(Vec2 v, Vec2 other, float error);
bool CompareVector3(Vec3 v, Vec3 other, float error);
/// Every channel differs by at most `margin`.
bool CompareColor(Color color, Color other, float margin);
/// Degrees from 0 to 180, negative when `vec2` ends below `vec1`.
float AngleBetweenVector2(Vec2 vec1, Vec2 vec2);

// Animators and lines.

bool ParameterExists(const auto& animator, const std::string& name) {
    return animator.HasParameter(name);
}

void SetStartEnd(auto& line, Vec2 start, Vec2 end) {
    line.Points = {start, end};
}

// Layers.

inline constexpr int kLayerCount = 32;

bool HasLayer(std::uint32_t mask, int layer);
std::array<bool, kLayerCount> HasLayers(std::uint32_t mask);
/// The names that are not empty, from layer 0 when `complete`, else from the game's own first layer, 8.
std::vector<std::string> GetAll(std::span<const std::string, kLayerCount> layerNames, bool complete);

}  // namespace game::Extensions
