#pragma once

#include "game/foundation/core/Singleton.h"
#include "game/table/cards/Shine.h"

// The components that mark where the piles lie.
namespace game {

struct GEvent_Game_PlayHint;

/// Its object is the stock's place, which shines when the hint is to turn the waste back. Any event of the
/// table stops the shine, but once the particles fade they are let fade.
class MainDeckController : public SingletonNonPersistant<MainDeckController>, public Shine {
public:
    MainDeckController() { AbortCutsTheFade = false; }
    /// Does nothing while it shines.
    void PlayShine(float time);

protected:
    void OnEnable() override { Listen(true); }
    void OnDisable() override { Listen(false); }

private:
    void Listen(bool on);
    void AbortShine() { abortEmiting = true; }
    void OnHint(const GEvent_Game_PlayHint& event);
};

/// Its object is the waste's place.
class OutDeckController : public SingletonNonPersistant<OutDeckController> {};

/// The places of several piles of one kind.
struct PileSpots {
    /// By pile index.
    std::vector<Ref<Object>> DecksPosition;

    /// -1 for an object that is none of them.
    int GetIndexOfThisTransform(const Object& spot) const;
};

class ColumnsDeckController : public SingletonNonPersistant<ColumnsDeckController>, public PileSpots {};

class FinalDecksController : public SingletonNonPersistant<FinalDecksController>, public PileSpots {};

}  // namespace game
