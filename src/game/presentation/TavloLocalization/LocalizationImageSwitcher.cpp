/*
 * Swaps the sprite of the image on the same object whenever the language changes. Enabling
 * subscribes through `FollowLanguage` and disabling unsubscribes, so a disabled component misses
 * changes and catches up when it is enabled again.
 */
#include "game/presentation/TavloLocalization/LocalizationImageSwitcher.h"

#include "engine/ui/Image.h"
#include "game/foundation/core/Trace.h"
#include "game/presentation/TavloLocalization/FollowLanguage.h"

namespace game {
namespace {

Sprite PictureFor(const LocalizationImageSwitcher_Dictionary& images, DeviceLanguage language) {
    // An entry whose sprite is null counts as missing, so the search goes on to the next choice.
    // The last resort may itself be null, and `Translate` then warns and leaves the shown picture
    // alone.
    for (const DeviceLanguage choice : {language, DeviceLanguage::Unknown, DeviceLanguage::English}) {
        if (Sprite picture = images.ValueOr(choice)) return picture;
    }
    return images.Count() > 0 ? images.begin()->second : Sprite();
}

}  // namespace

void LocalizationImageSwitcher::Translate(DeviceLanguage language) {
    if (!Images) {
        Trace::LogWarning("LocalizationImageSwitcher: I dont have a Dictionary of Sprites!");
        return;
    }
    const Sprite picture = PictureFor(*Images, OrSelected(language));
    if (!picture) {
        Trace::LogWarning("LocalizationImageSwitcher: No Image found on the dicctionary!");
    } else if (Image* image = Owner().Get<Image>()) {
        image->Picture = picture;
    }
}

void LocalizationImageSwitcher::OnEnable() {
    FollowLanguage(this);
}

void LocalizationImageSwitcher::OnDisable() {
    StopFollowingLanguage(this);
}

}  // namespace game
