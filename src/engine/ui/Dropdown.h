#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Pointer.h"

namespace engine {

class Text;

/// A choice of one text. A click shows the list; a click on an item or outside it hides the list again.
class Dropdown : public Component, public PointerHandler {
public:
    std::vector<std::string> Options;
    /// Shows the chosen option.
    Ref<Text> Caption;
    /// Inactive while closed. While open it is drawn above the rest of its canvas.
    Ref<Object> List;
    /// The parent of the items, at or below `List`.
    Ref<Object> Items;
    /// Gives an item its look.
    std::function<void(Object& item, const std::string& text, bool chosen)> BuildItem;
    Signal<int> OnValueChanged;

    int Value() const;
    /// Raises `OnValueChanged` when the value changes and `notify` is set.
    void SetValue(int index, bool notify = true);

    bool IsOpen() const;
    void Show();
    void Hide();

    void OnPointerClick(const PointerData&) override;

protected:
    void OnEnable() override { ShowCaption(); }
    void OnAnimate() override { ShowCaption(); }
    void OnDisable() override { Hide(); }

private:
    void ShowCaption();
    void AddBackdrop(int sortingOrder);
    Object& AddItem(int index);

    int value_ = 0;
    /// The items and the backdrop, which last while the list is open.
    std::vector<Ref<Object>> transient_;
};

}  // namespace engine
