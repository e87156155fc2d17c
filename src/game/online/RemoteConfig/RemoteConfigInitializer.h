#pragma once

#include "game/foundation/Packeter/ZorvanInitializer.h"

namespace game::RemoteConfig {

/// Reports done when the first fetch has ended, or as soon as it is clear that there will be none.
class RemoteConfigInitializer : public ZorvanInitializer {
public:
    static constexpr const char* Name = "Remote Config";

    ZorvanLinker Link() const override;
    void Initialize(const ZorvanInitParameters& parameters) override;
};

}  // namespace game::RemoteConfig
