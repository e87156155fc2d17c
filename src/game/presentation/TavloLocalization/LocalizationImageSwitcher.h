#pragma once

#include "engine/render/Sprite.h"
#include "game/foundation/core/SerializableDictionary.h"
#include "game/presentation/TavloLocalization/DeviceLanguage.h"

namespace game {

using LocalizationImageSwitcher_Dictionary = SerializableDictionary<DeviceLanguage, Sprite>;

/// Keeps the selected language's picture in the image on its object.
class LocalizationImageSwitcher : public Component {
public:
    std::optional<LocalizationImageSwitcher_Dictionary> Images;

    /// Shows the picture of the language, else that of `Unknown`, of English, or the first.
    void Translate(DeviceLanguage language = DeviceLanguage::Unknown);
    void Translate(const std::string& /*key*/, DeviceLanguage language) { Translate(language); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
