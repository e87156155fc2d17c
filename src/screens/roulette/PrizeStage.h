#pragma once

#include "screens/kit/Labels.h"

namespace screens {

/// The arrangement that the roulette and the chest share. In portrait its parts stand one above the other;
/// in landscape the title and the controls stand to the right of the show.
struct PrizeStage {
    static constexpr float kShowSize = 490;

    Object& Root;
    LocalizationText& Title;
    /// A square for the wheel or the chest.
    Object& Show;
    Object& Controls;

    /// A column at the top of the controls. Such columns lie over one another, and take turns.
    Object& AddControls(std::string name) const;
};
PrizeStage AddPrizeStage(Object& safeArea, const std::string& titleKey);

}  // namespace screens
