#pragma once

#include "game/Prelude.h"

namespace engine {
class Text;
}

namespace game {

/// The win pop-up's countdown. It starts whenever it is enabled, and gives way to `buttonToHide` when remote
/// configuration asks for none or it is cancelled.
class NewPopUpWin_AutoContinue : public Component {
public:
    Ref<Text> autoText;
    Ref<Object> buttonToHide;
    /// Raised half a second after the count has reached 0.
    Signal<> autoClickEvent;
    /// Its text takes the seconds that are left.
    std::string autoText_LocKey = "<WIN_AUTOCONTINUE>";

    void Cancel() { timing = false; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine CountDown(int seconds);
    void Write(int seconds);
    void GiveWay();

    bool timing = false;
};

}  // namespace game
