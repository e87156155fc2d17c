#pragma once

#include "game/Prelude.h"

namespace game {

class GameController;
class LevelSession;
struct GEvent_GC_InitializeSatellites;

/// Base of the parts of the table that the game controller initialises. One that wakes after the scene has
/// started misses `Initialize`.
class GC_Satellite : public Component {
public:
    /// Null outside the game scene.
    GameController* GC();
    /// The session as it was at the first call; it is kept after the level has ended.
    const std::shared_ptr<LevelSession>& currentSession();

    virtual void Initialize(const GEvent_GC_InitializeSatellites&) {}

protected:
    void OnCreate() override { Register(); }
    void OnEnable() override { Register(); }
    void OnDisable() override;

    /// Called in turn, as the satellite wakes and is disabled.
    virtual void RegisterListeners() {}
    virtual void UnRegisterListeners() {}

private:
    void Register();

    std::shared_ptr<LevelSession> ls;
    bool isRegisteredForInit = false;
};

}  // namespace game
