#pragma once

#include "engine/render/Sprite.h"
#include "game/Prelude.h"

namespace game {

/// Landscapes, plain colours and abstract patterns.
enum class BackgroundCategory { Paisaje = 0, Solido = 1, Abstracto = 2 };

/// A set of flags.
enum class BackgroundFadedBorders { None = 0, Top = 1, Bottom = 2, Left = 4, Right = 8 };

struct Background_Item {
    /// The profile stores it.
    std::string Alias;
    Sprite Background;
    Sprite Thumbnail;
    BackgroundCategory Category = BackgroundCategory::Paisaje;
    /// The sides on which a faded border lies over the picture.
    BackgroundFadedBorders Borders = BackgroundFadedBorders::None;
    Color TintColor;
    Color ThumbnailTintColor;

    bool HasBorder(BackgroundFadedBorders side) const {
        return (static_cast<int>(Borders) & static_cast<int>(side)) != 0;
    }

    void Fields(Archive& ar) {
        RECORD_FIELDS(ar, Alias, Background, Thumbnail, Category, Borders, TintColor, ThumbnailTintColor);
    }
};

/// The catalogue of backgrounds. A new player gets the first.
struct BackgroundCanvasSettings {
    static constexpr const char* kResourceName = "BackgroundCanvasSettings";

    /// Takes the place of a chosen background that the catalogue no longer has.
    std::string DefaultBackground = "Solido1";
    std::vector<Background_Item> backgrounds;

    std::vector<std::string> GetAllAlias() const;
    bool isAliasPresent(const std::string& alias) const { return GetBackground(alias) != nullptr; }
    /// The last of that alias, or null.
    const Background_Item* GetBackground(const std::string& alias) const;
    /// That of `DefaultBackground`, else the first, else null.
    const Background_Item* GetDefaultBG() const;

    void Fields(Archive& ar) { RECORD_FIELDS(ar, DefaultBackground, backgrounds); }
};

}  // namespace game
