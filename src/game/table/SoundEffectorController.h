#pragma once

#include "game/table/GC_Satellite.h"

namespace game {

struct GEvent_Game_CardMoved;
struct GEvent_Game_DrawCycle;

/// Plays the sounds of what happens on the table.
class SoundEffectorController : public GC_Satellite {
protected:
    void RegisterListeners() override;
    void UnRegisterListeners() override;
    void OnUpdate() override { soundMove_ = true; }

private:
    void Listen(bool on);
    void OnCardMoved(const GEvent_Game_CardMoved& event);
    void OnDraw(const GEvent_Game_DrawCycle& event);
    void OnRefusal();
    void OnWin();

    /// No move has sounded in this frame yet: a run of cards sounds once.
    bool soundMove_ = true;
};

}  // namespace game
