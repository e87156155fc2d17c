/*
 * An optional start-up entry that does no work and reports back at once, so whatever waits for its
 * callback can go on.
 */
#pragma once

#include "game/foundation/Packeter/ZorvanInitializer.h"

namespace game {

class QuestInitialize : public ZorvanInitializer {
public:
    static constexpr const char* Name = "Quests";

    ZorvanLinker Link() const override {
        return ZorvanLinker::Optional(Name, "Z_Q", {"Localization", "PopUps", "GameFlow: Data Load"});
    }
    void Initialize(const ZorvanInitParameters& parameters) override { Call(parameters.Callback); }
};

}  // namespace game
