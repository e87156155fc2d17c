#pragma once

#include "game/foundation/Packeter/ZorvanInitializer.h"

namespace game {

/// Reports done once the pools are made and the full-screen pop-ups registered.
class PopUpInitializer : public ZorvanInitializer {
public:
    static constexpr const char* Name = "PopUps";

    ZorvanLinker Link() const override { return ZorvanLinker::Required(Name, "Z_POP", {"Localization"}); }
    void Initialize(const ZorvanInitParameters& parameters) override;
};

}  // namespace game
