#pragma once

#include "game/Prelude.h"

namespace game {

class LevelSession;
struct GEvent_Game_Initialize1;

/// From the start of the game, adds a second to the session at every tick of the clock.
class TimeController : public Component {
public:
    void FireUpdate(int seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Begin(const GEvent_Game_Initialize1& event);
    void Tick();

    std::shared_ptr<LevelSession> currentSession;
};

}  // namespace game
