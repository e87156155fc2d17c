#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

class Archive;

/// How a curve comes from the key before to this one.
enum class Ease { Linear, In, Out, InOut, OutBack, Step };

/// A value over time. It holds its first and last values beyond its keys, and is 0 without any.
class Curve {
public:
    struct Key {
        float Time = 0;
        float Value = 0;
        Ease Approach = Ease::Linear;

        void Fields(Archive& ar);
    };

    /// By ascending time.
    std::vector<Key> Keys;

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : Keys(keys) {}
    /// From 0 to 1 in a time of 1.
    static Curve Unit(Ease ease) { return {{0, 0}, {1, 1, ease}}; }

    float Evaluate(float time) const;
    void Fields(Archive& ar);
};

/// Bends a progress of 0 to 1.
float Eased(Ease ease, float progress);

}  // namespace engine
