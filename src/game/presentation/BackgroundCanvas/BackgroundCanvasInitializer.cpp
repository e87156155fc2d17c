/*
 * Asks the loader for the settings record, passes it to the manager and then reports that the step
 * is done.
 */
#include "game/presentation/BackgroundCanvas/BackgroundCanvasInitializer.h"

#include "game/presentation/BackgroundCanvas/BackgroundCanvasManager.h"

namespace game {

void BackgroundCanvasInitializer::Initialize(const ZorvanInitParameters& parameters) {
    // The callback is copied, so the lambda does not depend on parameters still being there when
    // the record comes.
    parameters.SettingsLoader.Load<BackgroundCanvasSettings>(BackgroundCanvasSettings::kResourceName,
                                                             [done = parameters.Callback](auto record) {
                                                                 BackgroundCanvasManager::Initialize(record);
                                                                 Call(done);
                                                             });
}

}  // namespace game
