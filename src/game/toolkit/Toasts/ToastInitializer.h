#pragma once

#include "game/foundation/Packeter/ZorvanInitializer.h"

namespace game {

/// Reports done at once; the toasts are ready a frame later.
class ToastInitializer : public ZorvanInitializer {
public:
    static constexpr const char* Name = "Toast";

    ZorvanLinker Link() const override { return ZorvanLinker::Optional(Name, "Z_TST"); }
    void Initialize(const ZorvanInitParameters& parameters) override;
};

}  // namespace game
