/*
 * Forwards start-up, returns to the game, shop events and reached levels to the social SDK. Both
 * `OnStart` and a return from pause activate the app at once if the SDK is initialised and
 * otherwise start it, so a start that has not succeeded is tried again on the next return. The
 * logging methods are static and need no instance of the component.
 */
#include "game/online/services/FB_Controller.h"

#include "engine/core/LogFilter.h"
#include "platform/SocialSdk.h"

namespace game {
namespace {

using platform::SocialSdk;

constexpr const char* kPurchaseContent = "IAP";

SocialSdk& Sdk() {
    return platform::Get<SocialSdk>();
}

void StartAndActivate() {
    // Activation waits for the callback, because the SDK has to be initialised first.
    Sdk().Initialize([] { Sdk().ActivateApp(); });
}

}  // namespace

void FB_Controller::OnStart() {
    if (Sdk().IsInitialized()) return Sdk().ActivateApp();
    // The SDK is talkative while it starts.
    const Log::Filter quiet(Log::Level::Error);
    StartAndActivate();
}

void FB_Controller::OnAppPause(bool paused) {
    if (paused) return;
    if (Sdk().IsInitialized()) return Sdk().ActivateApp();
    StartAndActivate();
}

void FB_Controller::LogViewContentEvent(const std::string& contentId, const std::string& currency,
                                        double price) {
    Sdk().LogAppEvent(SocialSdk::kViewedContent, static_cast<float>(price),
                      {{SocialSdk::kContentType, kPurchaseContent},
                       {SocialSdk::kContentId, contentId},
                       {SocialSdk::kCurrency, currency}});
}

void FB_Controller::LogPurchased(const std::string& contentID, const std::string& currency, double price) {
    // The currency is an argument of its own here, so unlike in the other shop events it is not
    // among the parameters.
    Sdk().LogPurchase(static_cast<float>(price), currency,
                      {{SocialSdk::kContentType, kPurchaseContent}, {SocialSdk::kContentId, contentID}});
}

void FB_Controller::LogAddToCartEvent(const std::string& contentId, const std::string& currency,
                                      double price) {
    Sdk().LogAppEvent(SocialSdk::kAddedToCart, static_cast<float>(price),
                      {{SocialSdk::kContentId, contentId},
                       {SocialSdk::kContentType, kPurchaseContent},
                       {SocialSdk::kCurrency, currency}});
}

void FB_Controller::LogAchieveLevelEvent(int level) {
    // Level 12 is sent twice, as the value 12.0 and as the text "12".
    Sdk().LogAppEvent(SocialSdk::kAchievedLevel, static_cast<float>(level),
                      {{SocialSdk::kLevel, std::to_string(level)}});
}

}  // namespace game
