#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/Prelude.h"

namespace game {

struct Background_Item;

/// Shows the player's background and follows the choice while enabled. One that is enabled before the
/// catalogue arrives fades over to the choice then. The subclasses differ in how they make the borders.
class BackgroundCanvasBase : public Component {
public:
    /// Applies the choice again when the game scene is entered. Read once, at creation.
    bool listenSceneChange = true;
    Ref<Image> background;
    /// A second image over the first, shown only during the cross-fade, and the group that fades it.
    Ref<Image> backgroundTransition;
    Ref<CanvasGroup> canvasGroupTransition;

    /// Applies the choice at once.
    void ChangeBG();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void ApplyBorders(const Background_Item& item) = 0;
    /// Applies the choice as soon as the profile is no longer new.
    void CheckBG();

private:
    void OnCatalogueArrived();
    Routine ChangeOnceProfileIsSetUp();
    Routine CrossFade(Sprite picture);
    void HideTransition();

    RoutineHandle profileWait_, transition_;
};

}  // namespace game
