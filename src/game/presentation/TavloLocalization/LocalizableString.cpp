/*
 * Decides once, at construction, whether a text is a key, so that only such texts go through the
 * tables when read.
 */
#include "game/presentation/TavloLocalization/LocalizableString.h"

#include "game/presentation/TavloLocalization/Localization.h"

namespace game {

LocalizableString::LocalizableString(std::string text)
    : value(std::move(text)), translatable(value.find('<') != value.npos && value.find('>') != value.npos) {}

std::string LocalizableString::GetString() const {
    return translatable ? Localization::TranslateNoError(value) : value;
}

}  // namespace game
