#pragma once

#include "game/Ads/Core/AdManager.h"
#include "game/foundation/BasicTools/DebugPanel.h"
#include "support/GameTest.h"
#include "support/TableJourneys.h"

namespace test {

/// The whole game with its house ads.
class AdsTest : public GameTest {
public:
    platform::HouseAds& Ads() { return Desktop().Ads; }
    static game::Profile& Player() { return *game::Profile::instance(); }

    /// Makes the player one who has won so many levels.
    static void Win(int levels) {
        engine::Scenes::PersistentRoot().AddChild("Debug", false).Add<game::DebugPanel>().FakeLevels(levels);
    }

    /// Lets the cool-down run out, and the preload do its work.
    void CoolDown() {
        SkipWallClock(std::chrono::seconds(181));
        Wait(1.5f);
    }

    /// From the menu or a table to a table on which the next level is under way.
    void PlayLevel() { ResumeAt(*this, kNearlyWon, game::Profile::TotalLevelID() + 1); }

    /// An earlier run, which leaves a player who is due the app-open ad of the start.
    void SaveVeteran(bool noAds = false) {
        InFreshProcess([&] {
            StartAtMenu(*this);
            Win(10);
            Player().NoAds = noAds;
            Quit();
        });
    }

    std::ptrdiff_t RequestsFor(platform::AdFormat format) {
        return std::ranges::count(Ads().Requests, format, &platform::HouseAds::Request::Format);
    }
};

}  // namespace test
