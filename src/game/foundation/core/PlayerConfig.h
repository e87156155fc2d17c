/*
 * Holds the language, notification and volume choices and keeps the volumes in range by passing
 * every change through clamping setters, including what has just been read from a record.
 */
#pragma once

#include "game/Prelude.h"
#include "game/presentation/TavloLocalization/DeviceLanguage.h"

namespace game {

/// The player's configuration, saved inside the profile. Volumes always lie within 0..1.
class PlayerConfig_Template {
public:
    DeviceLanguage ChosenLanguage = DeviceLanguage::English;
    bool UseNotifications = true;

    float MasterSoundVolume() const { return masterSoundVolume_; }
    void SetMasterSoundVolume(float volume) { masterSoundVolume_ = Clamp01(volume); }
    float MasterMusicVolume() const { return masterMusicVolume_; }
    void SetMasterMusicVolume(float volume) { masterMusicVolume_ = Clamp01(volume); }

    // The same calls read and write, so a changed key would lose the value in records already
    // saved.
    void Fields(Archive& ar) {
        RECORD_FIELDS(ar, ChosenLanguage);
        ar.Field("_masterSoundVolume", masterSoundVolume_);
        ar.Field("_masterMusicVolume", masterMusicVolume_);
        ar.Field("_useNotifications", UseNotifications);
        // Reading writes straight into the members, past the setters, so the values are clamped
        // afterwards. When writing they are already in range, and this changes nothing.
        SetMasterSoundVolume(masterSoundVolume_);
        SetMasterMusicVolume(masterMusicVolume_);
    }

private:
    float masterSoundVolume_ = 1;
    float masterMusicVolume_ = 1;
};

class PlayerConfig : public PlayerConfig_Template {
public:
    PlayerConfig() = default;
    // UseNotifications keeps its default of true.
    PlayerConfig(DeviceLanguage language, float masterSoundVolume, float masterMusicVolume) {
        ChosenLanguage = language;
        SetMasterSoundVolume(masterSoundVolume);
        SetMasterMusicVolume(masterMusicVolume);
    }
};

}  // namespace game
