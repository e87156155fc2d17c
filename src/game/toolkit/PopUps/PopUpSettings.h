#pragma once

#include "game/foundation/core/SerializableDictionary.h"
#include "game/toolkit/PopUps/PopUpPreset.h"

namespace game {

/// A template that standard pop-ups are made from.
struct PopUpPrefab {
    std::string Alias = "New Prefab";
    /// The name of a template with a `PopUpObject` on its root.
    std::string Prefab;
    int PopUpsToInitialize = 2;
    bool IsDefault = false;

    /// The row "Default" of a new record.
    static PopUpPrefab Default(bool isDefault) {
        return {.Alias = "Default", .Prefab = "PopUpPrefabs/PopUpObject", .IsDefault = isDefault};
    }

    void Fields(Archive& ar) { RECORD_FIELDS(ar, Alias, Prefab, PopUpsToInitialize, IsDefault); }
};

/// The record "PopUpSettings". An entry that the file gives as null is null here.
struct PopUpSettings {
    std::vector<std::shared_ptr<PopUpPrefab>> Prefabs;
    std::vector<std::shared_ptr<PopUpPreset>> Presets;
    /// The file lacks one of the two lists.
    bool Corrupted = false;

    /// The record's own preset of that alias, else its "Default", else a new one.
    std::shared_ptr<PopUpPreset> GetPreset(const std::string& alias) const;
    /// Null when there is no such row.
    std::shared_ptr<PopUpPrefab> GetPrefab(const std::string& alias) const;

    // For editing the record.

    std::vector<std::string> GetAllPrefabAlias() const;
    std::vector<std::string> GetAllPresetsAlias() const;
    bool IsDefaultInPrefabs() const;
    bool IsDefaultInPresets() const;
    /// Renames false defaults and repeated aliases.
    void CheckDoubleNames_Prefabs();
    void CheckDoubleNames_Presets();
    /// The alias that the entry at `index` gets when `newName` is asked for.
    std::string CheckPrefabName(int index, const std::string& newName) const;
    std::string CheckPresetName(int index, const std::string& newName) const;

    void Fields(Archive& ar);
};

/// The record "AdvancedPopUpSettings".
struct AdvancedPopUpSettings {
    /// From alias to the name of a template with an `AdvancedPopUp` and a canvas on its root.
    SerializableDictionary<std::string, std::string> AdvancedPopUp;

    void Fields(Archive& ar) { RECORD_FIELDS(ar, AdvancedPopUp); }
};

}  // namespace game
