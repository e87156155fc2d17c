#pragma once

#include "game/foundation/Packeter/ZorvanInitializer.h"

namespace game {

/// Makes the flow controller, which loads the session and the profile.
class GameFlowInitializer_ProfileLoad : public ZorvanInitializer {
public:
    static constexpr const char* Name = "GameFlow: Data Load";

    ZorvanLinker Link() const override { return ZorvanLinker::Required(Name, "Z_GF", {"CurrencySystem"}); }
    void Initialize(const ZorvanInitParameters& parameters) override;
};

/// Leaves the splash once every required plug-in is ready.
class GameFlowInitializer_StartGame : public ZorvanInitializer {
public:
    static constexpr const char* Name = "GameFlow: Start Game";

    ZorvanLinker Link() const override { return ZorvanLinker::Optional(Name, "Z_GF", {"Requireds"}); }
    void Initialize(const ZorvanInitParameters& parameters) override;
};

}  // namespace game
