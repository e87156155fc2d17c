/*
 * Writes a played hint's number and total into the label, then empties it at the first listed
 * player event or when the timer runs out. Writing and clearing both pass through Show, which
 * keeps the badge in step with the text.
 */
#include "game/table/hud/HintLabelController.h"

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "game/Klondike/KlondikeEvents.h"
#include "game/table/CardTableEvents.h"
#include "game/table/GameControllerEvents.h"

namespace game {
namespace {

// Registers and unregisters from one list, so an event added to PlayerActions is covered on both
// sides.
template <class... Events>
struct ClearedBy {
    static void Register(HintLabelController* label) {
        (Events::RegisterListener(label, &HintLabelController::ClearText), ...);
    }
    static void Unregister(HintLabelController* label) { UnregisterFrom<Events...>(label); }
};

using PlayerActions =
    ClearedBy<GEvent_Game_CardMoved, GEvent_Game_IllegalMove, GEvent_Game_IllegalMove_BlankSpace,
              GEvent_Game_Turn, GEvent_Game_DrawCycle, GEvent_Game_DrawCycle_UnDo>;

}  // namespace

void HintLabelController::OnEnable() {
    if (!myText) myText = Owner().Get<Text>();
    ClearText();
    GEvent_Game_PlayHint::RegisterListener(
        this, [this](const GEvent_Game_PlayHint& event) { WriteHint(event.CurrentHint); });
    PlayerActions::Register(this);
}

void HintLabelController::OnDisable() {
    UnregisterFrom<GEvent_Game_PlayHint>(this);
    PlayerActions::Unregister(this);
}

void HintLabelController::WriteHint(const Hint& hint) {
    Show(fmt::format("{} / {}", hint.CurrentHintID, hint.MaxHints));
    if (waitForClear != 0) WaitForClear();
}

void HintLabelController::WaitForClear() {
    // A new hint restarts the wait: with 2 seconds, hints at 0 and 1.5 leave the second text up
    // until 3.5.
    waitClearCor.Stop();
    waitClearCor = After(waitForClear, [this] { ClearText(); });
}

void HintLabelController::Show(std::string text) {
    // Reads the text before the next line moves it away.
    if (Badge) Badge->SetActive(!text.empty());
    myText->Content = std::move(text);
}

}  // namespace game
