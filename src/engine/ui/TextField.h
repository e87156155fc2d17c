#pragma once

#include <string>

#include "engine/ui/Pointer.h"

namespace engine {

class Text;

/// One line of typed text. A click gives it the keyboard; Enter or a press elsewhere takes that away.
class TextField : public Component, public PointerHandler {
public:
    Ref<Text> Label;
    /// Shown while the field is empty.
    Ref<Object> Placeholder;
    bool DigitsOnly = false;
    Signal<const std::string&> OnValueChanged, OnEndEdit;

    const std::string& Value() const;
    void SetValue(std::string value);
};

}  // namespace engine
