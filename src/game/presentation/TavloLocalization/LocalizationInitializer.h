#pragma once

#include "game/foundation/Packeter/ZorvanInitializer.h"

namespace game {

/// Loads the texts and selects the profile's language; for a new profile it picks one and saves it.
class LocalizationInitializer : public ZorvanInitializer {
public:
    static constexpr const char* Name = "Localization";

    ZorvanLinker Link() const override {
        return ZorvanLinker::Required(Name, "Z_LOC", {"GameFlow: Data Load"});
    }
    void Initialize(const ZorvanInitParameters& parameters) override;
};

}  // namespace game
