/*
 * Adds the share component to the start-up object and reports done at once; its link names the
 * linker, localization and basic tools as what it depends on.
 */
#pragma once

#include "game/foundation/Packeter/ZorvanInitializer.h"
#include "game/online/services/Share.h"

namespace game {

class ShareInitializer : public ZorvanInitializer {
public:
    static constexpr const char* Name = "Share";

    ZorvanLinker Link() const override {
        return ZorvanLinker::Optional(Name, "Z_SHR", {"Linker", "Localization", "Basic Tools"});
    }
    void Initialize(const ZorvanInitParameters& parameters) override {
        parameters.gameObject->Add<Share>();
        Call(parameters.Callback);
    }
};

}  // namespace game
