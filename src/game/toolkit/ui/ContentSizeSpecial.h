#pragma once

#include "engine/ui/Layout.h"
#include "game/Prelude.h"

namespace game {

/// A fitter that tells when its object's size has changed.
class ContentSizeSpecial : public ContentSizeFitter {
public:
    Signal<> OnChanged;

    void OnResized() override { OnChanged.Raise(); }
};

}  // namespace game
