#pragma once

#include "engine/ui/Text.h"
#include "game/Prelude.h"
#include "game/presentation/TavloLocalization/DeviceLanguage.h"

namespace game {

/// The settings of a text element, for turning a plain text into a localized one.
struct dataInternalText {
    explicit dataInternalText(const Text& text);

    std::string Content;
    TextStyle Style;
    Color Tint;
    VerticalAlign Vertical;
    bool Wrap;
    bool BestFit;
    float MinSize;
    bool CatchesPointer;
};

/// Shows the translation of `Key` from the moment it is enabled, and follows every change of language.
/// With an empty key it leaves `Content` alone and only takes the language's font. Wherever a language is
/// given, `Unknown` means the selected one.
class LocalizationText : public Text {
public:
    std::string Key;
    /// Takes the font family of `Format_alias`, or with `UseDefaultFont` the default one, at each
    /// translation.
    bool UseAutoFont = true;
    bool UseDefaultFont = false;
    std::string Format_alias = "default";
    bool ForceAllCaps = false;
    /// The arguments of the last translation, which a change of language uses again.
    std::vector<std::string> oldArguments;
    /// Raised with `Content` after each new layout.
    Signal<const std::string&> OnTranslated;

    /// Translates with the earlier arguments, or without any with "arg1", "arg2" and "arg3".
    void Translate(DeviceLanguage language = DeviceLanguage::Unknown);
    void Translate(DeviceLanguage language, std::vector<std::string> arguments);
    /// Adopts `key` if the table has it, and translates without arguments.
    void Translate(const std::string& key, DeviceLanguage language = DeviceLanguage::Unknown);

    void SetMyFont();
    void CopyFromText(const dataInternalText& snapshot);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnRebuilt() override;

private:
    void Show(DeviceLanguage language, const std::vector<std::string>& arguments);
};

}  // namespace game
