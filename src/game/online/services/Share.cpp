/*
 * Builds the translated share text with the store address, passes it to `Share_Template` to be
 * shared, and fires a `GEvent_Share`. The event follows the request directly, without waiting for
 * the player or for the screenshot. Sharing text works through static methods, while a screenshot
 * needs the component in the scene, because its capture runs as a routine.
 */
#include "game/online/services/Share.h"

#include "game/foundation/Linker/Linker.h"
#include "game/presentation/TavloLocalization/Localization.h"

namespace game {
namespace {

std::string GameName() {
    return Localization::Translate("<GAME_NAME>");
}

std::string WithStoreLink(const std::string& key, const std::string& withoutLinker = "") {
    const Linker_Template* linker = Linker_Template::i();
    return Localization::Translate(key, {linker ? linker->Settings().AndroidBrowserURL : withoutLinker});
}

void Announce(const std::string& tag, bool hasScreenshot) {
    GEvent_Share event;
    event.HasScreenshot = hasScreenshot;
    // An empty tag leaves the event's default, "Normal".
    if (!tag.empty()) event.Tag = tag;
    event.Description = "Share ocurred";
    event.FireEvent();
}

}  // namespace

void Share::ShareFromSettings() {
    Share_Template::Share(GameName(), GameName(), WithStoreLink("<SHARE_TEXT>"));
    GEvent_Share event;
    event.Tag = "Settings";
    event.Description = "User Shared";
    event.UserEvent = false;
    event.FireEvent();
}

void Share::DoShareTEXT(const std::string& tag) {
    // Set before the sheet opens, since the focus that returns afterwards is what clears it.
    Sharing = true;
    Share_Template::Share(GameName(), GameName(), WithStoreLink("<SHARE_TEXT>", "This link is BAD!"));
    Announce(tag, false);
}

void Share::DoShareWithSCREENSHOT(const std::string& tag, const Objects& Objetos_a_Desactivar,
                                  const Objects& Objetos_a_Activar) {
    if (auto* share = Scenes::Find<Share>())
        share->ShareWithSCREENSHOT(tag, Objetos_a_Desactivar, Objetos_a_Activar);
}

void Share::ShareWithSCREENSHOT(const std::string& tag, const Objects& Objetos_a_Desactivar,
                                const Objects& Objetos_a_Activar) {
    // A size of -1 stands for the whole screen, and 0, 0 for its origin.
    ShareScreenshot(Objetos_a_Desactivar, Objetos_a_Activar, GameName(), GameName(),
                    WithStoreLink("<SHARE_TEXT_SS>"), -1, -1, 0, 0);
    Announce(tag, true);
}

void Share::OnAppFocus(bool focused) {
    if (focused) Sharing = false;
}

}  // namespace game
