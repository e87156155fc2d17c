#include "game/table/popups/TablePopUp.h"

#include "engine/core/Log.h"
#include "game/toolkit/ui/Template_Animation_UIPanel.h"

namespace game {

void TablePopUp::InitializePopUp() {
    open_ = true;
    Active = false;
    Opening();
    UIAnimPanel->StartEnterAnimation([this] { Active = open_; });
}

void TablePopUp::ClosePopUp() {
    if (!std::exchange(open_, false)) return;
    Active = false;
    Closing();
    UIAnimPanel->StartExitAnimation([this] {
        // A listener that fails must not leave an unseen pop-up over the table.
        Log::Guard([this] { Closed(); });
        if (!open_) Owner().SetActive(false);
    });
}

}  // namespace game
