#pragma once

#include "screens/Theme.h"

namespace game {
class RewardPanel;
}

namespace screens {

enum class OfferAmounts { Shown, Hidden };

/// A column of two buttons: watch an ad, or go on without. Each stands in a slot that may be animated.
struct Offer {
    RewardPanel& Panel;
    Object& RewardedSlot;
    Object& NormalSlot;
};
Offer AddOffer(Object& parent, OfferAmounts amounts);

}  // namespace screens
