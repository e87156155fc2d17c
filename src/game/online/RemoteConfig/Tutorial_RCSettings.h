#pragma once

#include "game/online/RemoteConfig/RemoteConfigModel.h"

namespace game::RemoteConfig {

/// How the very first level is set up.
struct GameConfig_RCSettings {
    /// Show the gesture tutorial at the first levels.
    bool GesturesPopUp = false;
    bool StartLevelPopUp = true;
    /// 1 is draw one, and every other value draw three.
    int DrawMode = 1;
    /// 1 to 3 for Easy to Hard; its reader holds it within that range.
    int DiffMode = 1;

    void Fields(Archive& ar) { RECORD_FIELDS(ar, GesturesPopUp, StartLevelPopUp, DrawMode, DiffMode); }
};

/// The first level's set-up for each answer to the question whether the player has played before.
class Tutorial_RCSettings : public RemoteConfigModel {
public:
    static constexpr std::string_view RC_KEY = "TUTORIALS";

    GameConfig_RCSettings GameConfig_Yes;
    GameConfig_RCSettings GameConfig_No;
    GameConfig_RCSettings GameConfig_Cancel;

    std::string_view key() const override { return RC_KEY; }

    /// Takes the profile's `Level1Choice`. Whatever is neither Yes nor No counts as Cancel.
    template <class Response>
    const GameConfig_RCSettings& GetGameConfig(Response response) const {
        if (response == Response::Yes) return GameConfig_Yes;
        return response == Response::No ? GameConfig_No : GameConfig_Cancel;
    }

    void Fields(Archive& ar) { RECORD_FIELDS(ar, GameConfig_Yes, GameConfig_No, GameConfig_Cancel); }
};

}  // namespace game::RemoteConfig
