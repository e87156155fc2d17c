/*
 * Events reach the log only after a start that was answered; until then they are dropped, not
 * queued. Purchases and plain events share one path, so they share that rule too.
 */
#include "platform/desktop/DesktopSocial.h"

#include <fmt/format.h>

#include "engine/core/Signal.h"

namespace platform {

using engine::Json;

void DesktopSocial::Initialize(std::function<void()> done) {
    // With `Fail` the start is never answered: `done` is not called and `initialized_` stays
    // false.
    if (Fail) return;
    Deliver(engine::WhileAlive(this, [this, done = std::move(done)] {
        initialized_ = true;
        engine::Call(done);
    }));
}

void DesktopSocial::ActivateApp() {
    if (initialized_) Events.Write("activate_app", Json::EmptyObject());
}

void DesktopSocial::LogAppEvent(const std::string& name, float value, const Parameters& parameters) {
    if (!initialized_) return;
    Json members = Json::EmptyObject();
    // By way of its text, so that 0.99 is not widened to 0.990000009.
    members.Set("value", Json::TryParse(fmt::format("{}", value)).value_or(Json()));
    for (const auto& [key, text] : parameters) members.Set(key, text);
    Events.Write(name, members);
}

void DesktopSocial::LogPurchase(float amount, const std::string& currency, const Parameters& parameters) {
    // A copy, because the caller's list is const; the currency joins it at the end.
    Parameters all = parameters;
    all.emplace_back(kCurrency, currency);
    LogAppEvent("purchase", amount, all);
}

}  // namespace platform
