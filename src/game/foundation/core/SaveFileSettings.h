#pragma once

#include "engine/resources/Resources.h"
#include "game/Prelude.h"

namespace game {

/// The settings record "SaveFiles". Files written with other values cannot be read, so a released game must
/// never change them. Neither belongs in a log.
struct SaveFileSettings {
    /// 32 characters.
    std::string PassPhrase;
    /// 16 decimal digits.
    std::string InitialisationVector;

    /// Both values are empty when the record is missing.
    static SaveFileSettings Current() {
        const auto record = Resources::Load<SaveFileSettings>("SaveFiles");
        return record ? *record : SaveFileSettings{};
    }

    void Fields(Archive& ar) { RECORD_FIELDS(ar, PassPhrase, InitialisationVector); }
};

}  // namespace game
