/*
 * Describes one initialisation step: Link states its name and links as a required step, and
 * Initialize ends by calling the callback it was given.
 */
#pragma once

#include "game/foundation/Packeter/ZorvanInitializer.h"

namespace game {

/// Loads the catalogue of backgrounds.
class BackgroundCanvasInitializer : public ZorvanInitializer {
public:
    static constexpr const char* Name = "Background Canvas";

    ZorvanLinker Link() const override {
        return ZorvanLinker::Required(Name, "Z_BAC", {"GameFlow: Data Load"});
    }
    void Initialize(const ZorvanInitParameters& parameters) override;
};

}  // namespace game
