#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Pointer.h"
#include "game/toolkit/ui/Template_Animation_UIPanel.h"
#include "screens/kit/Buttons.h"
#include "screens/kit/Layouts.h"

namespace screens {

struct PanelOptions {
    float Width = theme::kPanelWidth;
    /// Landscape has little height, so a panel with much on it spreads out: see `TurningColumn`.
    float LandscapeWidth = theme::kPanelWidth;
    /// Of a full-screen pop-up. One that opens over another needs a higher order.
    int SortingOrder = theme::order::kPopUp;
};

/// An ivory panel in the middle of its parent, as high as what it holds.
struct Panel {
    /// What the enter and exit animations move.
    Object& Frame;
    /// The column to fill.
    Object& Content;
};
Panel AddPanel(Object& parent, PanelOptions options = {});

/// A panel's heading, clear of the close button.
LocalizationText& Title(Object& content, const std::string& key);
/// The cross in a panel's top right corner, named "Close".
Button CloseButton(Object& content);

/// How `moved` comes in and goes. A panel rises into place and sinks a little as it leaves: it moves rather
/// than grows, so that its pictures are copied and not resampled while it does. Something small may grow.
enum class Motion { Grow, Rise };

/// The clips "enter" and "exit" and the states around them, led by the bools "active" and "instant", on
/// real time. They fade `faded`, which takes no press while it leaves, and move `moved` as `motion` says.
/// Every request ends in `entered` or `exited`, also an instant one and one for the state that the panel is
/// already in.
Animator& AddEnterExitAnimator(Object& faded, Object* moved, Action entered = {}, Action exited = {},
                               Motion motion = Motion::Grow);
/// The same for a panel, behind the interface that pop-ups use.
Template_Animation_UIPanel& AddPanelAnimation(Object& faded, Object* moved);

/// The common frame of a full-screen pop-up: a canvas that darkens the scene, and an animated panel.
struct PopUpFrame {
    Template_Animation_UIPanel& Animation;
    Object& Content;
    /// Hears the clicks beside the panel.
    ClickArea& Outside;
};
PopUpFrame MakePopUp(Object& root, PanelOptions options = {});

/// Makes `object` fill its parent, darken what is behind it and hear the clicks on that.
ClickArea& MakeScrim(Object& object);

}  // namespace screens
