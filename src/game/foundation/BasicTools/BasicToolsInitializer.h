/*
 * Describes a plug-in whose default entry is active, optional and free of dependencies, and whose
 * start ends in a later frame.
 */
#pragma once

#include "game/foundation/Packeter/ZorvanInitializer.h"

namespace game {

/// Loads the version label's record.
class BasicToolsInitializer : public ZorvanInitializer {
public:
    static constexpr const char* Name = "Basic Tools";

    ZorvanLinker Link() const override { return ZorvanLinker::Optional(Name, "ZORVAN"); }
    void Initialize(const ZorvanInitParameters& parameters) override;
};

}  // namespace game
