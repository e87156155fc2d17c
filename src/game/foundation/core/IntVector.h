/*
 * Provides a value type for grid cells and steps, with component-wise arithmetic, named
 * directions, a record form and a hash, so that it can serve as a key in unordered containers.
 */
#pragma once

#include <cmath>

#include "game/Prelude.h"

namespace game {

/// A pair of whole numbers. As a direction it is a step on a grid whose Y grows downwards.
struct IntVector {
    int X = 0;
    int Y = 0;

    // Only declared here, because the type is still incomplete inside its own body; the constexpr
    // definitions follow the class.
    static const IntVector Zero, DIR_NONE;
    static const IntVector DIR_HORIZONTAL_FW, DIR_VERTICAL_FW, DIR_DIAGONAL_UP_FW, DIR_DIAGONAL_DOWN_FW;
    static const IntVector DIR_HORIZONTAL_BW, DIR_VERTICAL_BW, DIR_DIAGONAL_DOWN_BW, DIR_DIAGONAL_UP_BW;

    bool operator==(const IntVector&) const = default;
    IntVector operator+(IntVector other) const { return {X + other.X, Y + other.Y}; }
    IntVector operator-(IntVector other) const { return {X - other.X, Y - other.Y}; }
    IntVector operator-() const { return {-X, -Y}; }
    IntVector operator*(IntVector other) const { return {X * other.X, Y * other.Y}; }
    IntVector operator*(int factor) const { return {X * factor, Y * factor}; }
    /// Rounds to the nearest, and halves to the even neighbour.
    IntVector operator/(IntVector other) const { return {Quotient(X, other.X), Quotient(Y, other.Y)}; }

    IntVector Abs() const { return {std::abs(X), std::abs(Y)}; }
    // True for any exact diagonal such as (3, -3), and for (0, 0) as well.
    bool isSquared() const { return std::abs(X) == std::abs(Y); }
    /// The sign of each component.
    IntVector Normalize() const { return {glm::sign(X), glm::sign(Y)}; }
    std::string ToString() const { return "(" + std::to_string(X) + "," + std::to_string(Y) + ")"; }

    void Fields(Archive& ar) { RECORD_FIELDS(ar, X, Y); }

private:
    // Dividing as doubles keeps the fraction for lrint, which under the default rounding mode
    // turns 5 / 2 into 2 and 7 / 2 into 4. The divisor must not be zero, as the quotient would
    // then have no int value.
    static int Quotient(double a, double b) { return static_cast<int>(std::lrint(a / b)); }
};

inline constexpr IntVector IntVector::Zero{0, 0}, IntVector::DIR_NONE{0, 0};
inline constexpr IntVector IntVector::DIR_HORIZONTAL_FW{1, 0}, IntVector::DIR_HORIZONTAL_BW{-1, 0};
inline constexpr IntVector IntVector::DIR_VERTICAL_FW{0, 1}, IntVector::DIR_VERTICAL_BW{0, -1};
// Y grows downwards, so the directions named UP have a Y of -1.
inline constexpr IntVector IntVector::DIR_DIAGONAL_UP_FW{1, -1}, IntVector::DIR_DIAGONAL_DOWN_BW{-1, 1};
inline constexpr IntVector IntVector::DIR_DIAGONAL_DOWN_FW{1, 1}, IntVector::DIR_DIAGONAL_UP_BW{-1, -1};

}  // namespace game

template <>
struct std::hash<game::IntVector> {
    // X fills the upper half and Y the lower. Without the unsigned cast, a negative Y would spread
    // its sign bits over X's half.
    std::size_t operator()(game::IntVector v) const { return std::size_t(v.X) << 32 ^ std::uint32_t(v.Y); }
};
