#pragma once

#include "engine/ui/CanvasGroup.h"
#include "game/Prelude.h"

namespace game {

/// Fades a panel linearly, over seconds of game time. A new fade does not stop one that is running, and a
/// fade whose object is deactivated never calls back.
class FadePopUp : public Component {
public:
    Ref<CanvasGroup> myCG;

    /// With no time to take, it ends and calls back before it returns.
    void FadeTo(float from, float to, float time, Action after = {});
    void FadeTo(float from, float to, float time, float waitTime, Action after);
    void WaitFor(float waitTime, Action act);
    void SetAlpha(float alpha);

    /// The fade itself, for a routine to await.
    Routine fadeTo(float from, float to, float time, Action after = {});
};

/// Takes the group's alpha from `from` to `to`, both held within 0..1.
Routine FadeGroup(Ref<CanvasGroup> group, float from, float to, float time);

}  // namespace game
