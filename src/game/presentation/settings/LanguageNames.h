#pragma once

#include "game/presentation/TavloLocalization/DeviceLanguage.h"

namespace game {

/// What the settings call a language, in that language; empty for one that the game does not speak.
constexpr std::string_view OwnName(DeviceLanguage language) {
    using enum DeviceLanguage;
    switch (language) {
        case Arabic: return "العربية";
        case Chinese: return "中文";
        case ChineseSimplified: return "简体中文";
        case Dutch: return "NEDERLANDS";
        case English: return "ENGLISH";
        case French: return "FRANÇAIS";
        case German: return "DEUTSCH";
        case Greek: return "ΕΛΛΗΝΙΚΑ";
        case Italian: return "ITALIANO";
        case Japanese: return "日本語";
        case Korean: return "한국어";
        case Norwegian: return "NORSK";
        case Portuguese: return "PORTUGUÊS";
        case Romanian: return "LIMBA ROMANA";
        case Russian: return "русский";
        case Spanish: return "ESPAÑOL";
        case Swedish: return "SVENSKA";
        case Ukrainian: return "УКРАЇНСЬКА";
        default: return "";
    }
}

}  // namespace game
