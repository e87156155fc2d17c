#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Decides how many pixels a unit of the canvas on its object takes. Without one it takes 1.
class CanvasScaler : public Component {
public:
    enum class ScaleMode {
        ConstantPixelSize,
        /// The largest scale at which all of `ReferenceResolution` fits on the screen.
        FitReference,
    };

    ScaleMode Mode = ScaleMode::FitReference;
    /// For `ConstantPixelSize`.
    float ScaleFactor = 1;
    Vec2 ReferenceResolution{1080, 1920};
    /// The reference's sides trade places when the screen is wider than tall.
    bool TurnsWithScreen = true;

    float CurrentScale() const;

protected:
    void OnEnable() override;
};

}  // namespace engine
