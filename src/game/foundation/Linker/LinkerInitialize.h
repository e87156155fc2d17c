/*
 * By default the link service needs no other plug-in and holds back none that waits for
 * "Requireds".
 */
#pragma once

#include "game/foundation/Packeter/ZorvanInitializer.h"

namespace game {

/// Makes the link service.
class LinkerInitialize : public ZorvanInitializer {
public:
    static constexpr const char* Name = "Linker";

    ZorvanLinker Link() const override { return ZorvanLinker::Optional(Name, "Z_LNK"); }
    void Initialize(const ZorvanInitParameters& parameters) override;
};

}  // namespace game
