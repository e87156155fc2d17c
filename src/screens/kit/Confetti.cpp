#include "screens/kit/Confetti.h"

#include <cmath>
#include <random>

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace screens {
namespace {

constexpr int kPieces = 90;
constexpr float kLastLaunch = 0.7f;
constexpr float kFlightSeconds = 4.5f;
constexpr float kFadeSeconds = 0.6f;
/// The rate, per second, at which the air takes a piece's launch speed.
constexpr float kDrag = 3;
/// Real seconds that a window at rest may let pass between two steps of the shower. Its pieces are small and
/// move a few pixels a step at this pace, all on the same beats, which takes half the frames of every one.
constexpr float kStepSeconds = 1.0f / 30;
constexpr Color kColors[] = {theme::kGold,         Color::Hex(0xE8484F), Color::Hex(0x3FC489),
                             Color::Hex(0x4FA3F0), theme::kGold,         Color::Hex(0xF58FB8)};

/// Draws every piece as a quad of its own, so that each costs the few pixels around it and no object of the
/// scene: the pieces are neither laid out nor looked through for the pointer.
class Shower : public Graphic {
public:
    void Draw(DrawList& list, const Rect& rect) override {
        for (const Piece& piece : pieces_) {
            if (!piece.Shown || piece.Tint.a <= 0) continue;
            const Affine place = Affine::From(rect.Min() + rect.Size() * piece.At + Vec2(piece.Sway, 0),
                                              piece.Turn, {1, piece.Squash});
            Mesh quad = list.SpareMesh();
            quad.Vertices.reserve(4);
            quad.Indices.reserve(6);
            quad.AddQuad(Rect::Around({0, 0}, piece.Size), piece.Tint);
            for (Vertex& corner : quad.Vertices) corner.Position = place * corner.Position;
            list.AddMesh(std::move(quad));
        }
    }

protected:
    void OnEnable() override {
        if (pieces_.empty()) CutPieces();
        StartRoutine(Fly());
    }

private:
    /// Places are fractions of the object, from its bottom left.
    struct Piece {
        Vec2 Size, From, Reach;
        float Launch, Sink, Flutter;
        Color Tint;
        // Where it is now.
        bool Shown = false;
        Vec2 At{0};
        float Sway = 0, Turn = 0, Squash = 1;
    };

    void CutPieces() {
        // A generator of its own, so that decoration leaves the deals alone.
        std::minstd_rand generator;
        const auto between = [&](float low, float high) {
            return std::uniform_real_distribution(low, high)(generator);
        };
        for (int index = 0; index < kPieces; ++index) {
            const Vec2 size{between(7, 11), between(12, 18)};
            const bool left = index % 2 == 0;
            pieces_.push_back({.Size = size,
                               .From = {left ? 0 : 1, 0},
                               .Reach = {between(0.05f, 0.85f) * (left ? 1 : -1), between(0.7f, 1.35f)},
                               .Launch = between(0, kLastLaunch),
                               .Sink = between(0.16f, 0.27f),
                               .Flutter = between(4, 10),
                               .Tint = kColors[index / 2 % std::size(kColors)]});
        }
    }

    Routine Fly() {
        constexpr float kSeconds = kLastLaunch + kFlightSeconds;
        for (float elapsed = 0; elapsed < kSeconds; elapsed += Time::Delta()) {
            for (Piece& piece : pieces_) Show(piece, elapsed - piece.Launch);
            co_await NextFrame(float(Time::NextBeat(kStepSeconds) - Time::RealNow()));
        }
        for (Piece& piece : pieces_) Show(piece, kSeconds - piece.Launch);
    }

    static void Show(Piece& piece, float age) {
        piece.Shown = age > 0 && age < kFlightSeconds;
        piece.At = piece.From + piece.Reach * (1 - std::exp(-kDrag * age)) - Vec2(0, piece.Sink * age);
        const float turn = piece.Flutter * age;
        piece.Sway = 12 * std::sin(turn / 2);
        piece.Turn = 25 * turn;
        piece.Squash = 0.25f + 0.75f * std::abs(std::cos(turn));
        piece.Tint.a = Clamp01((kFlightSeconds - age) / kFadeSeconds);
    }

    std::vector<Piece> pieces_;
};

}  // namespace

Object& Confetti(Object& parent) {
    Object& object = parent.AddChild("Confetti").Stretch();
    object.Add<Shower>();
    return object;
}

}  // namespace screens
