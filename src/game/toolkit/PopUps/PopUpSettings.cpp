/*
 * Looks up presets and prefabs by alias in the record's two lists and renames repeated aliases. A
 * preset that is not found has a fallback, while a prefab that is not found gives null.
 */
#include "game/toolkit/PopUps/PopUpSettings.h"

#include "game/toolkit/AliasList.h"

namespace game {

std::shared_ptr<PopUpPreset> PopUpSettings::GetPreset(const std::string& alias) const {
    if (auto preset = AliasList::Find(Presets, alias)) return preset;
    if (auto fallback = AliasList::Find(Presets, "Default")) return fallback;
    // Keeps the result from being null. This one is not in the list, so changes to it do not reach
    // the record.
    return std::make_shared<PopUpPreset>();
}

std::shared_ptr<PopUpPrefab> PopUpSettings::GetPrefab(const std::string& alias) const {
    return AliasList::Find(Prefabs, alias);
}

std::vector<std::string> PopUpSettings::GetAllPrefabAlias() const {
    return AliasList::Aliases(Prefabs);
}

std::vector<std::string> PopUpSettings::GetAllPresetsAlias() const {
    return AliasList::Aliases(Presets);
}

bool PopUpSettings::IsDefaultInPrefabs() const {
    return AliasList::Find(Prefabs, "Default") != nullptr;
}

bool PopUpSettings::IsDefaultInPresets() const {
    return AliasList::Find(Presets, "Default") != nullptr;
}

void PopUpSettings::CheckDoubleNames_Prefabs() {
    // The list is copied but its entries are shared, so the renames reach the record: three named
    // "Shop" become "Shop", "Shop1" and "Shop2".
    AliasList::RenameDoubles(Prefabs, &PopUpPrefab::IsDefault);
}

void PopUpSettings::CheckDoubleNames_Presets() {
    AliasList::RenameDoubles(Presets, &PopUpPreset::_IsDefault);
}

std::string PopUpSettings::CheckPrefabName(int index, const std::string& newName) const {
    return AliasList::NumberedName(Prefabs, index, newName);
}

std::string PopUpSettings::CheckPresetName(int index, const std::string& newName) const {
    const std::vector<std::string> others = AliasList::Aliases(Presets, index);
    if (std::ranges::find(others, newName) == others.end()) return newName;
    // With "Shop" and "Shop1" among the others, a new "Shop" becomes "Shop2".
    return newName + std::to_string(std::ranges::count(others, newName, AliasList::RemoveNumbers));
}

void PopUpSettings::Fields(Archive& ar) {
    RECORD_FIELDS(ar, Prefabs, Presets);
    // Writing leaves the flag alone.
    if (ar.Reading()) Corrupted = !ar.Has("Prefabs") || !ar.Has("Presets");
}

}  // namespace game
