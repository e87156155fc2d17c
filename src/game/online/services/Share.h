#pragma once

#include "game/foundation/core/GEvent.h"
#include "game/online/services/Share_Template.h"

namespace game {

/// The player asked to share. Whether anything was sent is not known.
struct GEvent_Share : GEvent<GEvent_Share> {
    bool HasScreenshot = false;
    /// Where the share came from.
    std::string Tag = "Normal";
};

/// Recommends the game with a translated text and the address of its store page.
class Share : public Share_Template {
public:
    /// From `DoShareTEXT` until the game has the focus again.
    static inline bool Sharing = false;

    static void ShareFromSettings();
    static void DoShareTEXT(const std::string& tag);
    /// Attaches the whole screen. Does nothing before the plug-in has started.
    static void DoShareWithSCREENSHOT(const std::string& tag, const Objects& Objetos_a_Desactivar = {},
                                      const Objects& Objetos_a_Activar = {});

    void ShareTEXT(const std::string& tag) { DoShareTEXT(tag); }
    void ShareWithSCREENSHOT(const std::string& tag, const Objects& Objetos_a_Desactivar = {},
                             const Objects& Objetos_a_Activar = {});

protected:
    void OnAppFocus(bool focused) override;
};

}  // namespace game
