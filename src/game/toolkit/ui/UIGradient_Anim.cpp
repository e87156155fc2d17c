/*
 * Moves the offset, the angle or both of a set of gradients with one phase that runs from 0 to 1
 * and wraps. OnEnable collects the gradients if none are set, Play starts the Cycle routine, and
 * each frame Cycle writes the new values through the setters. Access goes by dynamic_cast to the
 * two interface structs, so any component that derives from them can take part.
 */
#include "game/toolkit/ui/UIGradient_Anim.h"

#include "game/toolkit/ui/UIGradient.h"

namespace game {
namespace {

using Motion = IUI_GrandientAnimable;
using Colors = IUI_GrandientAnimable_HasColors;

// Components without the wanted part are passed over, and when none has it the result is a default
// value.
template <class Part, class Value>
Value ReadFirst(const std::vector<Ref<Component>>& gradients, Value Part::*field) {
    for (const auto& gradient : gradients) {
        if (auto* part = dynamic_cast<Part*>(gradient.Get())) return part->*field;
    }
    return {};
}

template <class Part, class Value>
void WriteAll(const std::vector<Ref<Component>>& gradients, Value Part::*field, Value value) {
    for (const auto& gradient : gradients) {
        if (auto* part = dynamic_cast<Part*>(gradient.Get())) part->*field = value;
    }
}

}  // namespace

void UIGradient_Anim::OnEnable() {
    if (myGrads.empty()) {
        for (const auto& component : Owner().Components()) {
            if (dynamic_cast<Motion*>(component.get())) myGrads.emplace_back(*component);
        }
    }
    if (StartOnEnable) Play();
}

void UIGradient_Anim::Play() {
    if (!animation_.Running()) animation_ = StartRoutine(Cycle());
}

Routine UIGradient_Anim::Cycle() {
    // Starts from the present offset, so playing again after a stop goes on from there.
    for (float phase = offset();;) {
        co_await NextFrame();
        // A cycle time of zero or less pauses the motion without ending the routine, and keeps the
        // division below from zero.
        if (OnCicleTime <= 0) continue;
        phase += (ReverseAnim ? -1 : 1) * Time::Delta() / OnCicleTime;
        if (phase < 0 || phase > 1) {
            // Wraps both ways: 1.02 becomes 0.02, and -0.02 becomes 0.98. At offset 1 the second
            // colour is at the far end and the first at the near end; at offset 0 they would trade
            // places, which the swap makes up for.
            phase -= std::floor(phase);
            if (Animate_Offset) SwapColors();
        }
        if (Animate_Offset) SetOffset(phase);
        if (Animate_Angle) SetAngle(phase);
    }
}

void UIGradient_Anim::SwapColors() {
    const Color first = color1();
    SetColor1(color2());
    SetColor2(first);
}

float UIGradient_Anim::offset() const {
    return ReadFirst(myGrads, &Motion::m_offset);
}

void UIGradient_Anim::SetOffset(float offset) {
    WriteAll(myGrads, &Motion::m_offset, Clamp01(offset));
}

float UIGradient_Anim::angle() const {
    // The inverse of SetAngle: 0.25 is written as -90 degrees, and -90 reads back as 0.25.
    return (ReadFirst(myGrads, &Motion::m_angle) + 180) / 360;
}

void UIGradient_Anim::SetAngle(float angle) {
    WriteAll(myGrads, &Motion::m_angle, Lerp(-180.f, 180.f, angle));
}

Color UIGradient_Anim::color1() const {
    return ReadFirst(myGrads, &Colors::m_color1);
}

void UIGradient_Anim::SetColor1(Color color) {
    WriteAll(myGrads, &Colors::m_color1, color);
}

Color UIGradient_Anim::color2() const {
    return ReadFirst(myGrads, &Colors::m_color2);
}

void UIGradient_Anim::SetColor2(Color color) {
    WriteAll(myGrads, &Colors::m_color2, color);
}

}  // namespace game
