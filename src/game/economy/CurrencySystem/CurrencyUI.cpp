/*
 * Keeps the currency labels in step with the balances. Enabled labels register in one shared list,
 * from which the currency manager picks them by key and orientation. The value last shown is
 * shared by key, so a label that appears later takes up where another left off. A count moves from
 * that value to the balance frame by frame, storing each step as the new value last shown.
 */
#include "game/economy/CurrencySystem/CurrencyUI.h"

#include <map>

#include "engine/ui/Text.h"
#include "game/economy/CurrencySystem/CurrencyManager_Template.h"
#include "game/toolkit/ui/ResolutionChecker.h"

namespace game {
namespace {

/// Shown while there is no currency manager.
constexpr int kPlaceholder = 12345;

// In the order of enabling, so the last entry is the newest label.
std::vector<Ref<CurrencyUI>> registered;
std::map<std::string, int> lastShown;

CurrencyUI* Newest(const std::vector<Ref<CurrencyUI>>& labels) {
    return labels.empty() ? nullptr : labels.back().Get();
}

}  // namespace

std::vector<Ref<CurrencyUI>> CurrencyUI::GetInstanceList(const std::string& type) {
    if (!ResolutionChecker::i()) return {};
    return GetInstanceList(ResolutionChecker::ScreenOrientation, type);
}

std::vector<Ref<CurrencyUI>> CurrencyUI::GetInstanceList(Orientation orientation, const std::string& type) {
    std::vector<Ref<CurrencyUI>> labels;
    // A label without an orientation takes on the one asked for, and so matches both.
    std::ranges::copy_if(registered, std::back_inserter(labels), [&](const CurrencyUI* label) {
        return label && label->Type == type &&
               label->thisInstanceOrientation.value_or(orientation) == orientation;
    });
    return labels;
}

CurrencyUI* CurrencyUI::GetInstance(const std::string& type) {
    return Newest(GetInstanceList(type));
}

CurrencyUI* CurrencyUI::GetInstance(Orientation orientation, const std::string& type) {
    return Newest(GetInstanceList(orientation, type));
}

void CurrencyUI::DoForeach(const std::string& type, const std::function<void(CurrencyUI&)>& action) {
    // The loop runs over a copy of the matching labels, so an action may enable or disable labels
    // without upsetting it.
    for (CurrencyUI* label : GetInstanceList(type)) {
        if (label) action(*label);
    }
}

void CurrencyUI::UpdateAndAnimate_AllInstances(float animateTime, Action callback) {
    const auto labels = registered;
    if (labels.empty()) return Call(callback);
    // The copies share one counter. With three labels it goes 3, 2, 1, 0, and the third to finish
    // calls `callback`.
    const Action counted = [left = std::make_shared<std::size_t>(labels.size()), callback] {
        if (--*left == 0) Call(callback);
    };
    for (CurrencyUI* label : labels) label->UpdateAndAnimate(animateTime, counted);
}

void CurrencyUI::CatchUp(const std::string& type, float animateTime) {
    // With the old value forgotten, the next label reads the balance in `Current_Currency` and has
    // nothing to count.
    if (!GetInstance(type)) lastShown.erase(type);
    DoForeach(type, [&](CurrencyUI& label) { label.UpdateAndAnimate(animateTime); });
}

void CurrencyUI::OnEnable() {
    // A label that is not registered still shows its value, but `GetInstance` and `DoForeach` do
    // not reach it.
    if (isSingleton) registered.emplace_back(this);
    UpdateCurrency(Current_Currency());
    if (CatchUpTime) UpdateAndAnimate(*CatchUpTime);
}

void CurrencyUI::OnDisable() {
    std::erase(registered, this);
}

int CurrencyUI::Balance() const {
    auto* manager = CurrencyManager_Template::i();
    return manager ? manager->GetCurrency(Type) : kPlaceholder;
}

int CurrencyUI::Current_Currency() const {
    // The first use of a currency starts from its balance, so its first label shows no count.
    if (!lastShown.contains(Type)) lastShown[Type] = Balance();
    return lastShown[Type];
}

void CurrencyUI::ChangeText(int value) {
    if (CurrencyCoin) CurrencyCoin->Content = std::to_string(value);
}

void CurrencyUI::UpdateCurrency(int value) {
    ChangeText(value);
    lastShown[Type] = value;
}

void CurrencyUI::InstantUpdate() {
    // A running count reads `target_` again in each frame, so setting it here keeps that count
    // from ending on an outdated balance.
    target_ = Balance();
    UpdateCurrency(target_);
}

void CurrencyUI::UpdateAndAnimate(float animateTime, Action callback) {
    // All counts of this label use the one handle, so two cannot write to it in turn.
    RestartRoutine(UpdateAndAnimateCor, Count(animateTime, std::move(callback)));
}

Routine CurrencyUI::Count(float animateTime, Action callback) {
    target_ = Balance();
    const double start = Current_Currency();
    // The first step already includes a frame's time. With an `animateTime` of 0 the loop is
    // skipped, which avoids dividing by it, and the target is shown at once.
    for (float elapsed = Time::Delta(); elapsed < animateTime; elapsed += Time::Delta()) {
        // From 100 to 200, a quarter of the time gives 100 + 25 = 125; from 200 to 100 it gives
        // 175. `start` is a double, so the difference cannot overflow `int`.
        const int value = static_cast<int>(start + std::nearbyint(elapsed / animateTime * (target_ - start)));
        // Rounding can reach the target before the time is up, and equal values reach it
        // immediately; the count then ends early, callback included.
        if (value == target_) break;
        UpdateCurrency(value);
        co_await NextFrame();
    }
    UpdateCurrency(target_);
    Call(callback);
}

}  // namespace game
