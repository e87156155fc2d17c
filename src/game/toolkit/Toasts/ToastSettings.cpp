/*
 * Looks up and names toast styles through `AliasList`, and reads or writes their record.
 */
#include "game/toolkit/Toasts/ToastSettings.h"

#include "game/toolkit/AliasList.h"

namespace game {

std::shared_ptr<ToastPrefab> ToastSettings::GetPrefab(const std::string& alias) const {
    return AliasList::Find(Prefabs, alias);
}

std::vector<std::string> ToastSettings::GetAllPrefabAlias() const {
    return AliasList::Aliases(Prefabs);
}

bool ToastSettings::IsDefaultInPrefabs() const {
    return GetPrefab("Default") != nullptr;
}

void ToastSettings::CheckDoubleNames_Prefabs() {
    AliasList::RenameDoubles(Prefabs, &ToastPrefab::IsDefault);
}

std::string ToastSettings::CheckPrefabName(int index, const std::string& newName) const {
    return AliasList::NumberedName(Prefabs, index, newName);
}

void ToastSettings::Fields(Archive& ar) {
    RECORD_FIELDS(ar, Prefabs);
    // Set on reading only. A list that is present but empty does not count as corrupted;
    // `Toast::Initialize_Pools` reports that case by itself.
    if (ar.Reading()) Corrupted = !ar.Has("Prefabs");
}

}  // namespace game
