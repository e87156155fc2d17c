#pragma once

#include "game/foundation/Linker/LinkerSettings.h"
#include "game/foundation/core/Singleton.h"

namespace game {

/// Opens the game's outside pages. It tries a page's app link first, and opens its browser address when the
/// player is still in the game after a short wait. A request made during that wait is dropped, and so is any
/// made while there are no settings.
class Linker_Template : public SingletonNonPersistant<Linker_Template> {
public:
    void Initialize(std::shared_ptr<const LinkerSettings> mySettings) { settings_ = std::move(mySettings); }
    /// The addresses; without a record they are empty.
    const LinkerSettings& Settings() const;

    void OPEN_FB_LINK();
    void OPEN_TWITTER_LINK();
    void OPEN_MARKET_LINK();
    /// Has no app link.
    void OPEN_COOKIES_LINK();

protected:
    void OnAppPause(bool paused) override { isAppLeft_ |= paused; }

private:
    void Attempt(std::string firstURL, std::string secondURL);
    Routine OpenShare(std::string firstURL, std::string secondURL, float wait);

    std::shared_ptr<const LinkerSettings> settings_;
    RoutineHandle sharing_;
    bool isAppLeft_ = false;
};

class Linker : public Linker_Template {};

}  // namespace game
