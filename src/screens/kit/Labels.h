#pragma once

#include "game/presentation/TavloLocalization/LocalizationText.h"
#include "screens/Theme.h"

// Labels are centred. They stay on one line and shrink to fit, unless they are made `Wrapping`.

namespace screens {

/// Shows the translation of `key`, and follows the language.
LocalizationText& Label(Object& parent, const std::string& key, theme::Type type);
/// Shows what game code writes into it, in the font of the language.
LocalizationText& ValueLabel(Object& parent, std::string name, theme::Type type, std::string content = {});

/// Lets a label run over as many lines as it needs.
LocalizationText& Wrapping(LocalizationText& label);
LocalizationText& Aligned(LocalizationText& label, TextAlign align);
/// Gives any text a look of the theme.
void ApplyType(Text& text, theme::Type type);

}  // namespace screens
