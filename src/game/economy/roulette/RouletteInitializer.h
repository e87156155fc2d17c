#pragma once

#include "game/foundation/Packeter/ZorvanInitializer.h"

namespace game {

/// Only lists the roulette among the plug-ins: its tables are read on first use.
class RouletteInitializer : public ZorvanInitializer {
public:
    static constexpr const char* Name = "Roulette Tools";

    ZorvanLinker Link() const override {
        return ZorvanLinker::NeverStarted(Name, "Z_ROU",
                                          {"Ads", "Analytics", "PopUps", "IAPs", "CurrencySystem",
                                           "Basic Tools", "Localization", "ImageDictionary"});
    }

    void Initialize(const ZorvanInitParameters& parameters) override { Call(parameters.Callback); }
};

}  // namespace game
