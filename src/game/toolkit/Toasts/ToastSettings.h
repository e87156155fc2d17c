#pragma once

#include "game/Prelude.h"

namespace game {

/// A style of toast.
struct ToastPrefab {
    std::string Alias = "New Prefab";
    /// The name of a template with a `ToastObject` on its root.
    std::string Prefab;
    int ToastToInitialize = 2;
    /// The style has one toast, which a new text renews.
    bool Unique = false;
    bool IsDefault = false;

    /// The row "Default" of a new record.
    static ToastPrefab Default(bool isDefault, bool unique) {
        return {.Alias = "Default", .Prefab = "ToastDefaultPrefab", .Unique = unique, .IsDefault = isDefault};
    }

    void Fields(Archive& ar) { RECORD_FIELDS(ar, Alias, Prefab, ToastToInitialize, Unique, IsDefault); }
};

/// The record "ToastSettings/ToastSettings". A row that the file gives as null is null here.
struct ToastSettings {
    std::vector<std::shared_ptr<ToastPrefab>> Prefabs;
    /// The file lacks the list.
    bool Corrupted = false;

    /// Null when there is no such row.
    std::shared_ptr<ToastPrefab> GetPrefab(const std::string& alias) const;

    // For editing the record.

    std::vector<std::string> GetAllPrefabAlias() const;
    bool IsDefaultInPrefabs() const;
    /// Renames false defaults and repeated aliases.
    void CheckDoubleNames_Prefabs();
    /// The alias that the row at `index` gets when `newName` is asked for.
    std::string CheckPrefabName(int index, const std::string& newName) const;

    void Fields(Archive& ar);
};

}  // namespace game
