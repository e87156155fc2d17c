#pragma once

#include "game/foundation/core/Singleton.h"

namespace game {

/// Writes the player's moves, draws and turns into the tableau's undo records, and takes moves back.
class QueueController : public SingletonNonPersistant<QueueController> {
public:
    /// Takes back the last move; with none to take back it only plays a refusal.
    void UnDo();
    /// Whether the newest record belongs to the tableau's move number.
    bool CheckQueue() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class Event>
    void Record(const Event& event);
};

}  // namespace game
