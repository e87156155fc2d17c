/*
 * Changes a signal's listeners by building a new list and swapping it in, so a delivery under way
 * keeps its own. Listeners whose owner has died are skipped by `Raise` and dropped at the next
 * `Append`.
 */
#include "engine/core/Signal.h"

#include <algorithm>

namespace engine {
namespace {

std::optional<Handle> IdentityOf(const Tracked* owner) {
    return owner ? std::optional(owner->Identity()) : std::nullopt;
}

}  // namespace

bool SignalBase::Empty() const {
    return !listeners_ || std::ranges::none_of(*listeners_, &Listener::Alive);
}

void SignalBase::Append(const Tracked* owner, Key key, std::shared_ptr<const void> callback) {
    auto next = std::make_shared<std::vector<Listener>>();
    if (listeners_) std::ranges::copy_if(*listeners_, std::back_inserter(*next), &Listener::Alive);
    next->push_back({IdentityOf(owner), key, std::move(callback)});
    listeners_ = std::move(next);
}

void SignalBase::RemoveLast(const Tracked* owner, Key key) {
    if (!listeners_) return;
    // Searches from the back, so of several equal subscriptions the newest goes. The index is
    // signed because the loop ends at -1.
    for (auto index = std::ssize(*listeners_) - 1; index >= 0; --index) {
        const Listener& listener = (*listeners_)[index];
        if (listener.owner != IdentityOf(owner) || listener.key != key) continue;
        auto next = std::make_shared<std::vector<Listener>>(*listeners_);
        next->erase(next->begin() + index);
        listeners_ = std::move(next);
        return;
    }
}

void SignalBase::RemoveAll(const Tracked* owner) {
    if (!listeners_) return;
    auto next = std::make_shared<std::vector<Listener>>(*listeners_);
    // A null `owner` matches the listeners that have none, so it removes all of those.
    std::erase_if(*next, [&](const Listener& listener) { return listener.owner == IdentityOf(owner); });
    listeners_ = std::move(next);
}

}  // namespace engine
