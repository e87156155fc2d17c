/*
 * Opens a list of options and turns a click on one into the new value. `Show` puts a backdrop over
 * the canvas, lifts the list above it and builds the items anew; `Hide` destroys backdrop and
 * items and deactivates the list. Whether the list is open is read from the temporary objects
 * alone.
 */
#include "engine/ui/Dropdown.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

/// Covers the screen from anywhere on a canvas.
constexpr Vec2 kBackdropSize{1e5f, 1e5f};

void LiftOut(Object& object, int sortingOrder) {
    Canvas& canvas = object.GetOrAdd<Canvas>();
    canvas.SortingOrder = sortingOrder;
    canvas.EscapesClip = true;
}

}  // namespace

int Dropdown::Value() const {
    // Clamped on reading, since `Options` may have shrunk since the value was set. Without options
    // the result is 0.
    return std::clamp(value_, 0, std::max(static_cast<int>(Options.size()) - 1, 0));
}

void Dropdown::SetValue(int index, bool notify) {
    const int before = Value();
    value_ = index;
    // Stores the clamped index: 9 with three options becomes 2, and nothing is raised if 2 was
    // already the value.
    value_ = Value();
    ShowCaption();
    if (notify && value_ != before) OnValueChanged.Raise(value_);
}

bool Dropdown::IsOpen() const {
    return !transient_.empty();
}

void Dropdown::Show() {
    if (IsOpen() || !IsLive() || !List || !Items || Options.empty()) return;
    const Canvas* canvas = Owner().GetInParents<Canvas>();
    const int sortingOrder = canvas ? canvas->SortingOrder : 0;
    // The backdrop lies above the canvas and the list above the backdrop, so a click outside the
    // list meets the backdrop while the items stay within reach.
    AddBackdrop(sortingOrder + 1);
    LiftOut(*List, sortingOrder + 2);

    const Object* chosen = nullptr;
    for (int index = 0; index < std::ssize(Options); ++index) {
        const Object& item = AddItem(index);
        if (index == Value()) chosen = &item;
    }
    List->SetActive(true);
    if (auto* view = List->GetInChildren<ScrollView>(); view && chosen) view->Reveal(*chosen);
}

void Dropdown::Hide() {
    if (!IsOpen()) return;
    // The member is emptied first, so a `Hide` that is set off while the objects go finds the list
    // closed and returns.
    for (const auto& object : std::exchange(transient_, {})) {
        // An item may have been destroyed by other code meanwhile.
        if (!object) continue;
        object->SetActive(false);
        object->Destroy();
    }
    if (List) List->SetActive(false);
}

void Dropdown::OnPointerClick(const PointerData&) {
    Show();
}

void Dropdown::ShowCaption() {
    if (Caption && !Options.empty()) Caption->Content = Options[Value()];
}

void Dropdown::AddBackdrop(int sortingOrder) {
    Object& backdrop = Owner().AddChild("Backdrop", false).Place(anchor::Center, {0, 0}, kBackdropSize);
    transient_.emplace_back(backdrop);
    LiftOut(backdrop, sortingOrder);
    backdrop.Add<LayoutElement>().Ignore = true;
    backdrop.Add<Graphic>().CatchesPointer = true;
    backdrop.Add<ClickArea>().OnClick.Add(this, &Dropdown::Hide);
    backdrop.SetActive(true);
}

Object& Dropdown::AddItem(int index) {
    Object& item = Items->AddChild("Item " + std::to_string(index), false);
    transient_.emplace_back(item);
    Call(BuildItem, item, Options[index], index == Value());
    item.GetOrAdd<Graphic>().CatchesPointer = true;
    item.Add<ClickArea>().OnClick.Add(this, [this, index] {
        // The list is closed before the value changes, so a listener of `OnValueChanged` finds it
        // closed and may open it again.
        Hide();
        SetValue(index);
    });
    item.SetActive(true);
    return item;
}

}  // namespace engine
