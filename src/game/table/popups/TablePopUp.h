#pragma once

#include "game/toolkit/PopUps/AdvancedPopUp.h"

namespace game {

class Template_Animation_UIPanel;

/// What the table's full-screen pop-ups share: they animate in and out, and answer once for each showing.
class TablePopUp : public AdvancedPopUp {
public:
    Ref<Template_Animation_UIPanel> UIAnimPanel;
    /// The controls act: from the end of the enter animation until the pop-up starts to close.
    bool Active = false;

    void InitializePopUp() final;
    void ClosePopUp() final;

protected:
    virtual void Opening() {}
    /// Before and after the exit animation.
    virtual void Closing() {}
    virtual void Closed() = 0;

    /// A control's answer: stores `value` in `answer` and closes.
    template <class T>
    void Choose(T& answer, T value) {
        if (!Active) return;
        answer = value;
        ClosePopUp();
    }

private:
    bool open_ = false;
};

}  // namespace game
