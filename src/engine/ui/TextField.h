#pragma once

#include <string>

#include "engine/ui/Pointer.h"

namespace engine {

class Image;
class Text;

/// One line of typed text. A click gives it the keyboard; Enter or a press elsewhere takes that away.
class TextField : public Component, public PointerHandler {
public:
    Ref<Text> Label;
    /// Shown while the field is empty.
    Ref<Object> Placeholder;
    bool DigitsOnly = false;
    Signal<const std::string&> OnValueChanged, OnEndEdit;

    const std::string& Value() const { return value_; }
    /// Leaves out what could not be typed, and raises `OnValueChanged` when the value changes.
    void SetValue(std::string value);
    bool HasKeyboard() const { return editing_; }

    void OnPointerClick(const PointerData& pointer) override;

protected:
    void OnEnable() override { ShowValue(); }
    void OnUpdate() override;
    void OnDisable() override;

private:
    std::u32string Accepted(const std::string& text) const;
    void Store(const std::u32string& characters);
    void Edit();
    bool PressedElsewhere() const;
    float CursorX(std::size_t index) const;
    void ShowValue();
    void ShowCaret();

    std::string value_;
    /// Code points before the caret.
    std::size_t cursor_ = 0;
    bool editing_ = false;
    double blinkStart_ = 0;
    Ref<Image> caret_;
};

}  // namespace engine
