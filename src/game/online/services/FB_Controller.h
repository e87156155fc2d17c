#pragma once

#include "game/Prelude.h"

namespace game {

/// Starts the social network's SDK, tells it whenever the game is opened or returned to, and reports what
/// happens in the shop. Prices are in whole units of their currency, which is a code such as "USD".
class FB_Controller : public Component {
public:
    static void LogViewContentEvent(const std::string& contentId, const std::string& currency, double price);
    static void LogPurchased(const std::string& contentID, const std::string& currency, double price);
    static void LogAddToCartEvent(const std::string& contentId, const std::string& currency, double price);
    static void LogAchieveLevelEvent(int level);

protected:
    void OnStart() override;
    void OnAppPause(bool paused) override;
};

}  // namespace game
