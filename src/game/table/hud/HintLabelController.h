#pragma once

#include "game/Prelude.h"

namespace engine {
class Text;
}

namespace game {

struct Hint;

/// Says which hint of how many is showing, as "2 / 5", until the player acts or a while has passed.
class HintLabelController : public Component {
public:
    /// The text on the same object, unless set.
    Ref<Text> myText;
    /// Optional. Active only while there is a text.
    Ref<Object> Badge;
    /// Seconds of game time; 0 keeps the text until the player acts.
    float waitForClear = 2;

    void WriteHint(const Hint& hint);
    void ClearText() { Show({}); }
    void WaitForClear();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(std::string text);

    RoutineHandle waitClearCor;
};

}  // namespace game
