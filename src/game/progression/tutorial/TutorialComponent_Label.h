/*
 * Supplies the canvas group and the object that the base class asks for through `Faded` and
 * `Scaled`; everything else is inherited.
 */
#pragma once

#include "game/progression/tutorial/AnimatedTutorialComponent.h"

namespace game {

/// The words of a tutorial.
class TutorialComponent_Label : public AnimatedTutorialComponent {
public:
    Ref<CanvasGroup> Label_CG;
    Ref<Object> Label_RT;

protected:
    CanvasGroup* Faded() const override { return Label_CG; }
    Object* Scaled() const override { return Label_RT; }
};

}  // namespace game
