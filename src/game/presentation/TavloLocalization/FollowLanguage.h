#pragma once

#include "game/presentation/TavloLocalization/Localization.h"

namespace game {

/// For a localized component that is being enabled: has it `Translate` as soon as the tables are loaded, and
/// again at every change of language until `StopFollowingLanguage`.
template <class Localized>
void FollowLanguage(Localized* component) {
    Localization::OnLanguageChange.Add(
        component, [component](DeviceLanguage language) { component->Translate(language); });
    const auto translate = [component] { component->Translate(DeviceLanguage::Unknown); };
    if (Localization::Initilized) {
        translate();
    } else {
        Localization::AfterInitialize.Add(component, translate);
    }
}

inline void StopFollowingLanguage(const Component* component) {
    Localization::OnLanguageChange.RemoveAll(component);
}

inline DeviceLanguage OrSelected(DeviceLanguage language) {
    return language == DeviceLanguage::Unknown ? Localization::SelectedLanguage() : language;
}

}  // namespace game
