#pragma once

#include "game/foundation/Packeter/ZorvanInitializer.h"

namespace game {

/// Done once the consent question has an answer.
class GDPRInitializer : public ZorvanInitializer {
public:
    static constexpr const char* Name = "GDPR";

    ZorvanLinker Link() const override {
        return ZorvanLinker::Required(Name, "Z_GDPR", {"PopUps", "GameFlow: Data Load"});
    }
    void Initialize(const ZorvanInitParameters& parameters) override;
};

/// Done once the ad modules have started.
class AdInitializer : public ZorvanInitializer {
public:
    static constexpr const char* Name = "Ads";

    ZorvanLinker Link() const override { return ZorvanLinker::Required(Name, "Z_ADS", {"GDPR"}); }
    void Initialize(const ZorvanInitParameters& parameters) override;
};

}  // namespace game
