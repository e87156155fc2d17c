/*
 * Swings the scale around its value at the start of the giggle, from the reported entry until the
 * exit begins.
 */
#include "game/progression/tutorial/GigglingTutorialComponent.h"

namespace game {

void GigglingTutorialComponent::EndComponent(Action done) {
    // The exit animates the same scale, so the giggle must not go on writing it.
    StopGiggle();
    AnimatedTutorialComponent::EndComponent(std::move(done));
}

void GigglingTutorialComponent::BeginIdling() {
    if (UseGiggle) StartGiggle();
}

void GigglingTutorialComponent::StartGiggle() {
    if (!giggle_.Running() && Scaled()) giggle_ = StartRoutine(Giggling(Scaled()));
}

Routine GigglingTutorialComponent::Giggling(Ref<Object> element) {
    const Vec2 min = element->Scale - GiggleDelta;
    const Vec2 max = element->Scale + GiggleDelta;
    float counter = 0.5f;
    float direction = 1;
    while (element && GiggleTime > 0) {
        counter = Clamp01(counter + direction * Time::Delta() / GiggleTime);
        if (counter >= 1) direction = -1;
        if (counter <= 0) direction = 1;
        // With scale 1 and delta 0.1, counter 0 gives 0.9 and counter 1 gives 1.1, slowing towards
        // the top.
        element->Scale = Lerp(min + 2 * GiggleDelta * counter, max, counter);
        co_await NextFrame();
    }
}

}  // namespace game
