#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Services.h"

namespace platform {

/// The social network's SDK, to which the game reports that it is used and what is bought. Main thread only.
class SocialSdk {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    // The standard app events and their parameters.
    static constexpr const char* kViewedContent = "content_view";
    static constexpr const char* kAddedToCart = "add_to_cart";
    static constexpr const char* kAchievedLevel = "level_achieved";
    static constexpr const char* kContentType = "content_type";
    static constexpr const char* kContentId = "content_id";
    static constexpr const char* kCurrency = "currency";
    static constexpr const char* kLevel = "level";

    virtual ~SocialSdk() = default;

    virtual bool IsInitialized() const = 0;
    /// `done` is called in a later frame, and never when the start fails.
    virtual void Initialize(std::function<void()> done) = 0;

    // Until the SDK is initialised these do nothing.

    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, float value, const Parameters& parameters) = 0;
    virtual void LogPurchase(float amount, const std::string& currency, const Parameters& parameters) = 0;
};

}  // namespace platform
