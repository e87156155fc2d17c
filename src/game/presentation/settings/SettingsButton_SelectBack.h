#pragma once

#include "game/Prelude.h"

namespace game {

/// On a row of a list in which rows and separators alternate: gives the first and the last shown row the
/// shapes that round the list off.
class SettingsButton_SelectBack : public Component {
public:
    Ref<Object> Top, Middle, Bottom;

    /// Has every enabled row choose its shape again.
    static void SelectInstances() { SelectEvent.Raise(); }
    void Select();

protected:
    void OnEnable() override { SelectEvent.Add(this, &SettingsButton_SelectBack::Select); }
    void OnDisable() override { SelectEvent.RemoveAll(this); }

private:
    static inline Signal<> SelectEvent;
};

}  // namespace game
