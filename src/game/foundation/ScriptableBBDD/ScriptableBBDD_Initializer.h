/*
 * Loads the database record through the settings loader and hands it to BBDDManager. The caller's
 * callback runs only after that, so it finds the tables already initialized.
 */
#pragma once

#include "game/foundation/Packeter/ZorvanInitializer.h"
#include "game/foundation/ScriptableBBDD/ScriptableBBDD.h"

namespace game {

class ScriptableBBDD_Initializer : public ZorvanInitializer {
public:
    static constexpr const char* Name = "ScriptableBBDD";

    ZorvanLinker Link() const override { return ZorvanLinker::Required(Name, "Z_SBD"); }

    void Initialize(const ZorvanInitParameters& parameters) override {
        // The callback is copied into the lambda because the load may end after this method has
        // returned, when the parameters may be gone.
        parameters.SettingsLoader.Load<ScriptableBBDD>(BBDDManager::prefsPathFromResources,
                                                       [done = parameters.Callback](auto bbdd) {
                                                           BBDDManager::Initialize(bbdd);
                                                           Call(done);
                                                       });
    }
};

}  // namespace game
