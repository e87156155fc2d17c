/*
 * Ties the flow controller to the start-up chain: one step creates it and loads its data, a later
 * one sends it off the splash.
 */
#include "game/progression/GameFlow/GameFlowInitializers.h"

#include "game/foundation/ScriptableBBDD/DBReader.h"
#include "game/progression/GameFlow/GameFlow.h"

namespace game {

void GameFlowInitializer_ProfileLoad::Initialize(const ZorvanInitParameters& parameters) {
    const Ref<GameFlow> flow = parameters.gameObject->Add<GameFlow>();
    // The level tables are read only after the flow has its session and profile, and `done` is
    // called after both. The inner lambda may capture by reference because `Initialize` calls it
    // before returning.
    parameters.SettingsLoader.Load<GameBehaviour>(
        flow->GameBehaviour_ResourcesLocation(), [flow, done = parameters.Callback](auto behaviour) {
            flow->Initialize(behaviour, [&] { DBReader::Initialize(done); });
        });
}

void GameFlowInitializer_StartGame::Initialize(const ZorvanInitParameters& parameters) {
    // Without a flow controller the step still reports back, so the chain is not held up.
    if (auto* flow = GameFlow::i()) flow->StartGame();
    Call(parameters.Callback);
}

}  // namespace game
