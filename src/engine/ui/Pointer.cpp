#include "engine/ui/Pointer.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Surroundings.h"

namespace engine::Pointer {
namespace {

/// How far a press must travel to become a drag.
constexpr float kDragThresholdInches = 1.f / 16;

struct Hit {
    Object* object = nullptr;
    bool interactable = false;
};

Hit Cast(Vec2 position) {
    Hit hit;
    SortKey topmost;
    WalkScenes(
        [&](const Object&, const Roles& roles, const Surroundings& at) {
            if (!at.blocksPointer) return false;
            if (!at.drawn || (hit.object && at.key < topmost)) return true;
            for (const Graphic* graphic : roles.graphics) {
                if (graphic->CatchesPointer && graphic->Enabled() && at.VisibleArea().Contains(position) &&
                    at.rect.Contains(at.ToScreen().Inverse() * position)) {
                    hit = {&graphic->Owner(), at.interactable};
                    topmost = at.key;
                }
            }
            return true;
        },
        kGraphics);
    return hit;
}

/// A handler that may be kept across frames.
template <class Handler>
struct Listener {
    Ref<Component> component;
    Handler* handler;

    bool operator==(const Listener& other) const { return component.Get() == other.component.Get(); }
};
template <class Handler>
using Listeners = std::vector<Listener<Handler>>;

/// The live handlers that `accept`, of the nearest object from `start` upwards that has any.
template <class Handler, class Predicate>
Listeners<Handler> Nearest(const Object* start, std::vector<Facet<Handler>> Roles::*role, Predicate accept) {
    Listeners<Handler> found;
    for (const Object* object = start; object && found.empty(); object = object->Parent()) {
        for (const auto& facet : RolesOf(*object).*role) {
            if (facet.component->IsLive() && accept(*facet.as)) found.push_back({facet.component, facet.as});
        }
    }
    return found;
}

Listeners<PointerHandler> PressTargets(const Object* start) {
    return Nearest(start, &Roles::pointerHandlers, [](const PointerHandler&) { return true; });
}

Listeners<DragHandler> DragTargets(const Object* start, const PointerData& data) {
    return Nearest(start, &Roles::dragHandlers,
                   [&](const DragHandler& handler) { return handler.TakesDrag(data); });
}

template <class Handler>
Object* OwnerOf(const Listeners<Handler>& listeners) {
    for (const auto& listener : listeners) {
        if (listener.component) return &listener.component->Owner();
    }
    return nullptr;
}

/// Skips a listener that an earlier one has switched off.
template <class Handler, class Notification, class Argument>
void Notify(const Listeners<Handler>& listeners, Notification notification, const Argument& argument) {
    for (const auto& [component, handler] : listeners) {
        if (component && component->IsLive()) Log::Guard([&] { (handler->*notification)(argument); });
    }
}

class Dispatcher {
public:
    void Run() {
        Track();
        if (!present_ && hovered_.empty() && Input::Wheel() == 0) return;

        if (NeedsCast()) {
            const Hit hit = Cast(data_.Position);
            data_.Hit = hit.object;
            hadHit_ = hit.object;
            target_ = hit.interactable ? hit.object : nullptr;
        }
        Hover();
        if (Input::PointerPressed()) {
            Press();
        } else if (held_) {
            if (data_.Delta != Vec2(0) && !Input::PointerCanceled()) Drag();
            if (!Input::PointerHeld()) Release();
        }
        if (Input::Wheel() != 0) Turn(Input::Wheel());
    }

    bool screenChanged = true;

    /// Judged at once: until the next look the pointer stays where it is, and a move of it casts anyway.
    /// So a shower of small changes far from it, like confetti, costs no cast.
    void ChangedWithin(const Rect& area) {
        // A pixel's width around, for what lies on the edge of a changed box.
        changedHere_ |= Rect::Around(area.Center(), area.Size() + 2.f).Contains(data_.Position);
    }

private:
    bool NeedsCast() {
        const bool acted = data_.Delta != Vec2(0) || Input::PointerPressed() || Input::PointerReleased() ||
                           Input::PointerCanceled() || Input::Wheel() != 0;
        const bool lost = hadHit_ && !data_.Hit;
        const bool changedHere = std::exchange(changedHere_, false);
        return !CastsOnlyOnChange || std::exchange(screenChanged, false) || changedHere || acted || lost;
    }

    void Track() {
        data_.Delta = Input::PointerPosition() - data_.Position;
        data_.Position = Input::PointerPosition();
        if (data_.Delta != Vec2(0)) present_ = true;
        // A touch that is cancelled in its first frame is never seen pressed.
        if (!held_ && Input::PointerCanceled()) present_ = false;
        if (!Input::PointerPressed()) return;
        present_ = true;
        isFinger_ = Input::Touches().front().Id != Input::kMouse;
        data_.PressPosition = data_.Position;
        data_.Delta = {0, 0};
    }

    /// Sends the exits and enters that make `hovered_` the handlers under the pointer.
    void Hover() {
        under_.clear();
        for (const Object* object = present_ ? target_.Get() : nullptr; object; object = object->Parent()) {
            if (object == robbed_) continue;
            for (const auto& facet : RolesOf(*object).pointerHandlers) {
                if (facet.component->IsLive()) under_.push_back({facet.component, facet.as});
            }
        }
        if (under_ == hovered_) return;

        const auto before = std::exchange(hovered_, {});
        for (const auto& listener : before) {
            if (!listener.component || std::ranges::count(under_, listener) > 0) continue;
            Log::Guard([&] { listener.handler->OnPointerExit(data_); });
        }
        for (const auto& listener : under_) {
            const bool entering = std::ranges::count(before, listener) == 0;
            if (entering && !(listener.component && listener.component->IsLive())) continue;
            hovered_.push_back(listener);
            if (entering) Log::Guard([&] { listener.handler->OnPointerEnter(data_); });
        }
    }

    void Leave() {
        present_ = false;
        Hover();
    }

    void Press() {
        held_ = true;
        pressStart_ = target_;
        pressed_ = PressTargets(target_);
        Notify(pressed_, &PointerHandler::OnPointerDown, data_);
    }

    void Drag() {
        const float travel = glm::distance(data_.Position, data_.PressPosition);
        if (dragged_.empty() && travel >= kDragThresholdInches * Screen::Dpi()) BeginDrag();
        Notify(dragged_, &DragHandler::OnDrag, data_);
    }

    void BeginDrag() {
        dragged_ = DragTargets(pressStart_, data_);
        if (dragged_.empty()) return;
        if (OwnerOf(pressed_) != OwnerOf(dragged_)) {
            robbed_ = OwnerOf(pressed_);
            Hover();
            Notify(std::exchange(pressed_, {}), &PointerHandler::OnPointerUp, data_);
        }
        Notify(dragged_, &DragHandler::OnBeginDrag, data_);
    }

    void Release() {
        held_ = false;
        const bool canceled = Input::PointerCanceled();
        const auto pressed = std::exchange(pressed_, {});
        const bool clicks = !canceled && OwnerOf(pressed) == OwnerOf(PressTargets(target_));
        if (canceled) Leave();
        Notify(pressed, &PointerHandler::OnPointerUp, data_);
        if (clicks) Notify(pressed, &PointerHandler::OnPointerClick, data_);
        Notify(std::exchange(dragged_, {}), &DragHandler::OnEndDrag, data_);
        robbed_ = nullptr;
        if (isFinger_) Leave();
    }

    void Turn(float notches) const {
        const PointerData still{
            .Position = data_.Position, .PressPosition = data_.Position, .Hit = data_.Hit};
        Notify(DragTargets(target_, still), &DragHandler::OnWheel, notches);
    }

    PointerData data_;
    /// The hit object, unless a group keeps notifications from it.
    Ref<Object> target_;
    Ref<Object> pressStart_;
    /// The object from which a drag took the press. It is not entered again until the release.
    Ref<Object> robbed_;
    Listeners<PointerHandler> hovered_, under_, pressed_;
    Listeners<DragHandler> dragged_;
    /// There is a pointer: a finger is down, or the mouse has moved since the last one lifted.
    bool present_ = false;
    bool held_ = false;
    /// The last cast found something, which may since have been destroyed.
    bool hadHit_ = false;
    bool isFinger_ = false;
    /// The drawing changed around the pointer since the last look.
    bool changedHere_ = false;
};

Dispatcher& TheDispatcher() {
    static Dispatcher dispatcher;
    return dispatcher;
}

}  // namespace

Object* HitAt(Vec2 position) {
    return Cast(position).object;
}

void Dispatch() {
    TheDispatcher().Run();
}

void ScreenChanged() {
    TheDispatcher().screenChanged = true;
}

void ScreenChangedWithin(const Rect& area) {
    TheDispatcher().ChangedWithin(area);
}

}  // namespace engine::Pointer
