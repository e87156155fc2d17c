#pragma once

#include "engine/render/CameraBounds.h"
#include "game/table/layout/BoundariesConfig.h"

namespace game {

/// On the table's camera: picks the record that is closest to the screen's shape, and takes from it the
/// table's layout family and the camera's boundaries.
class OrientationCameraBoundariesChanger : public Component {
public:
    enum class CamBoundaryType { Top, Bottom, Left, Right };

    /// The layout family of the table, which need not be the screen's. It outlasts the scene.
    static inline Orientation ChosenOrientation = Orientation::Portrait;

    /// That of this object, unless set.
    Ref<CameraBounds> myBoundaries;
    std::shared_ptr<const BoundariesDictionary> BoundDict;
    /// Measures and reports, but applies no record.
    bool EditMode = false;
    /// Off, the shape is that of the rectangle below for the screen's orientation, or of the screen.
    bool compareToSafeArea = true;
    Ref<Object> PortraitGameRT, LandscapeGameRT;
    /// Width by height, as last measured.
    float ratio = 1;

    void ModifyValues();
    /// Updates now, and again at the end of the next frame, when the canvases have settled.
    void modifyValues();
    void ScreenResChanged_Listener() { modifyValues(); }

    /// The earlier of two that are equally close; null without records.
    const BoundariesConfig* GetClosestBoundary(float wanted) const;
    /// World units by which a notch moves that boundary outwards. `canvasPixelValue` is the screen's
    /// extent across it.
    static float GetNotchOffset(const BoundariesConfig& record, CamBoundaryType boundType,
                                float canvasPixelValue);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Initialize_Listener();
    Routine ModifyAfterNextFrame();
    float MeasureRatio() const;
    void Apply(const BoundariesConfig& record);
};

}  // namespace game
