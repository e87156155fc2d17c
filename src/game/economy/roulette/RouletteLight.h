#pragma once

#include "engine/ui/Image.h"
#include "game/Prelude.h"

namespace game {

/// A bulb on the wheel's rim.
class RouletteLight : public Component {
public:
    Ref<Image> BackLight, FrontLight;
    Color offColor, onColor;

    void TurnLight(bool On) {
        BackLight->Tint = On ? onColor : offColor;
        FrontLight->SetEnabled(On);
    }
};

}  // namespace game
