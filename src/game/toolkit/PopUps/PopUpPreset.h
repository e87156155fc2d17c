#pragma once

#include "engine/render/Sprite.h"
#include "game/Prelude.h"

namespace game {

enum class PopUpType { YesNoPanel, OkPanel };
enum class PopUpResponse { Ok, Yes, No, ClickOutside };
using PopUpCallback = std::function<void(PopUpResponse)>;

/// What a standard pop-up says and how it behaves.
struct PopUpPreset {
    std::string Alias = "New PopUp Preset";
    PopUpType Type = PopUpType::OkPanel;
    std::string AliasOfThePrefabToUse = "Default";
    /// An empty text or image hides its part.
    std::string TitleText;
    std::string ContentText = "Contenido por defecto";
    Sprite ContentImage;
    /// The pending answer; not stored.
    PopUpCallback ResponseCallback;
    /// Game time stands still while the pop-up is shown.
    bool StopTime = true;
    /// The background stays hidden, so the pointer reaches what lies behind.
    bool ClickThrough = false;
    bool ClickOutsideCloses = true;
    std::string OkText = "Ok", YesText = "Yes", NoText = "No";
    /// The texts may be translation keys.
    bool AutoTranslate = true;
    bool _IsDefault = false;
    bool DisableBackButton = false;

    /// The preset "Default" of a new record.
    static PopUpPreset Default(bool isDefault) {
        return {.Alias = "Default", .TitleText = "Default Popup", ._IsDefault = isDefault};
    }

    void Fields(Archive& ar) {
        RECORD_FIELDS(ar, Alias, Type, AliasOfThePrefabToUse, TitleText, ContentText, ContentImage, StopTime,
                      ClickThrough, ClickOutsideCloses, OkText, YesText, NoText, AutoTranslate, _IsDefault,
                      DisableBackButton);
    }
};

}  // namespace game
