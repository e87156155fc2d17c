#pragma once

#include "game/foundation/Packeter/ZorvanInitializer.h"
#include "game/online/services/FB_Controller.h"

namespace game {

/// Reports done without waiting for the social network's SDK.
class FBInitializer : public ZorvanInitializer {
public:
    static constexpr const char* Name = "FBInit";

    ZorvanLinker Link() const override { return ZorvanLinker::Optional(Name, "Z_FBI"); }
    void Initialize(const ZorvanInitParameters& parameters) override {
        parameters.gameObject->Add<FB_Controller>();
        Call(parameters.Callback);
    }
};

}  // namespace game
