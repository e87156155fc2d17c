/*
 * Plugs the notification controller into the game's start-up. Link describes an optional step and
 * names two others along with it, and Initialize either asks for the controller to be added with
 * its settings or, when the API level check fails, calls back at once.
 */
#pragma once

#include "game/foundation/Packeter/ZorvanInitializer.h"
#include "game/online/Notifications/NotificationController.h"

namespace game {

/// On a device without local notifications it only reports done.
class NotificationInitializer : public ZorvanInitializer {
public:
    static constexpr const char* Name = "Notifications";

    ZorvanLinker Link() const override {
        ZorvanLinker link = ZorvanLinker::Optional(Name, "Z_NOT", {"Localization", "GameFlow: Data Load"});
        link._scriptingSymbols.push_back({"TEST_NOT", false});
        return link;
    }
    void Initialize(const ZorvanInitParameters& parameters) override {
        if (!NotificationController::CheckApiLevel()) return Call(parameters.Callback);
        parameters.AddManager<NotificationController, NotificationSettings>(
            NotificationController::prefsPathFromResources);
    }
};

}  // namespace game
