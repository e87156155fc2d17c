#pragma once

#include "game/table/popups/TablePopUp.h"

namespace game {

/// Shows what the four swipes do.
class GestureTutorialPopUp : public TablePopUp {
public:
    static constexpr const char* kAlias = "GestureTutorialPopUp";

    static inline Signal<> OnClose;

    void CloseClick() {
        if (Active) ClosePopUp();
    }

private:
    void Closed() override { OnClose.Raise(); }
};

}  // namespace game
