#pragma once

#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

struct VersionCodeSettings {
    static constexpr const char* kResourceName = "VersionCode";

    /// The game's version, as the player sees it.
    std::string Version;

    void Fields(Archive& ar) { RECORD_FIELDS(ar, Version); }
};

/// Writes the game's version into a label whenever it is enabled.
class VersionCode : public Component {
public:
    /// Null until the plug-in, or a label that is enabled sooner, has loaded it.
    static inline std::shared_ptr<const VersionCodeSettings> settings;

    std::string Version_Prefix = "v ";
    std::string Version_Sufix;
    /// Empty means the text on the same object.
    Ref<Text> _myText;

    /// The record's version; empty when there is no record.
    static std::string versionCode();
    void UpdateText();

protected:
    void OnEnable() override { UpdateText(); }
};

}  // namespace game
