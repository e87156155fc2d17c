#pragma once

#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

struct VersionCodeSettings {
    static constexpr const char* kResourceName = "VersionCode";

    /// Empty means the version of the build.
    std::string Version;

    void Fields(Archive& ar) { RECORD_FIELDS(ar, Version); }
};

/// Writes the game's version into a label whenever it is enabled.
class VersionCode : public Component {
public:
    /// Null until the plug-in has loaded it.
    static inline std::shared_ptr<const VersionCodeSettings> settings;

    std::string Version_Prefix = "v ";
    std::string Version_Sufix;
    /// Empty means the text on the same object.
    Ref<Text> _myText;

    /// The record's version, or without one the build's.
    static std::string versionCode();
    void UpdateText();

protected:
    void OnEnable() override { UpdateText(); }
};

}  // namespace game
