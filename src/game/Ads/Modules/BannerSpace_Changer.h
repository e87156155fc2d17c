#pragma once

#include "engine/ui/Layout.h"
#include "game/table/GC_Satellite.h"

namespace game {

/// Keeps the table's controls clear of the banner. It must not sit on an object that it hides.
class BannerSpace_Changer : public GC_Satellite {
public:
    /// In screen pixels; shared by all banner spaces.
    static inline float currentBannerHeight = 60;

    bool deactivateWhenNoAds = false;
    bool resizeWithBanner = false;
    std::vector<Ref<Object>> BannersGO;
    std::vector<Ref<LayoutElement>> BannersLE;
    /// The canvas, whose height turns pixels into layout units.
    Ref<Object> CanvasRT;
    /// Pixels added to the banner's height.
    float ExtraHeight = 25;

    void UpdateBanner();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override { UpdateBanner(); }

private:
    void SetActiveGOs(bool active);
    void SetLEHeight(float height);
    void loadedBanner();
    void openedBanner();
    void closedBanner();
};

}  // namespace game
