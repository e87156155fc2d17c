#pragma once

#include "game/foundation/Packeter/ZorvanInitializer.h"
#include "game/progression/GameFlow/GameFlow.h"
#include "support/DesktopTest.h"

namespace test {

/// For tests of single plug-ins, without the rest of the game.
class PluginTest : public DesktopTest {
protected:
    /// Makes a flow controller that holds a returning player's profile and has loaded nothing.
    game::Profile& AddFlow() {
        auto& flow = engine::Scenes::PersistentRoot().AddChild("Flow").Add<game::GameFlow>();
        flow.SetEnabled(false);
        flow.Profile = std::make_shared<game::Profile>();
        return *flow.Profile;
    }

    /// Starts a plug-in and expects it to report done, once, within a few frames.
    template <class Initializer>
    void StartPlugin() {
        engine::Object& host = engine::Scenes::PersistentRoot().AddChild("Plugins");
        const auto reports = std::make_shared<int>(0);
        Initializer().Initialize(
            {host, [reports] { ++*reports; }, game::SettingsRecordLoader(host.Add<engine::Component>())});
        RunFrames(2);
        EXPECT_EQ(*reports, 1) << Initializer::Name;
    }
};

}  // namespace test
