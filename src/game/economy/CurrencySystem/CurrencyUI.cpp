#include "game/economy/CurrencySystem/CurrencyUI.h"

#include <map>

#include "engine/ui/Text.h"
#include "game/economy/CurrencySystem/CurrencyManager_Template.h"
#include "game/toolkit/ui/ResolutionChecker.h"

namespace game {
namespace {

/// Shown while there is no currency manager.
constexpr int kPlaceholder = 12345;

std::vector<Ref<CurrencyUI>> registered;
std::map<std::string, int> lastShown;

}  // namespace

std::vector<Ref<CurrencyUI>> CurrencyUI::GetInstanceList(const std::string& type) {
    std::vector<Ref<CurrencyUI>> labels;
    if (!ResolutionChecker::i()) return labels;
    std::ranges::copy_if(registered, std::back_inserter(labels), [&](const CurrencyUI* label) {
        return label && label->Type == type &&
               label->thisInstanceOrientation == ResolutionChecker::ScreenOrientation;
    });
    return labels;
}

CurrencyUI* CurrencyUI::GetInstance(const std::string& type) {
    const auto labels = GetInstanceList(type);
    return labels.empty() ? nullptr : labels.back().Get();
}

void CurrencyUI::DoForeach(const std::string& type, const std::function<void(CurrencyUI&)>& action) {
    for (CurrencyUI* label : GetInstanceList(type)) {
        if (label) action(*label);
    }
}

void CurrencyUI::OnEnable() {
    if (isSingleton) registered.emplace_back(this);
    UpdateCurrency(Current_Currency());
}

void CurrencyUI::OnDisable() {
    std::erase(registered, this);
}

int CurrencyUI::Balance() const {
    auto* manager = CurrencyManager_Template::i();
    return manager ? manager->GetCurrency(Type) : kPlaceholder;
}

int CurrencyUI::Current_Currency() const {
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
    UpdateCurrency(Balance());
}

void CurrencyUI::UpdateAndAnimate(float animateTime, Action callback) {
    RestartRoutine(UpdateAndAnimateCor, Count(animateTime, std::move(callback)));
}

Routine CurrencyUI::Count(float animateTime, Action callback) {
    const int target = Balance();
    const double start = Current_Currency();
    for (float elapsed = Time::Delta(); elapsed < animateTime; elapsed += Time::Delta()) {
        const int value = static_cast<int>(start + std::nearbyint(elapsed / animateTime * (target - start)));
        if (value == target) break;
        UpdateCurrency(value);
        co_await NextFrame();
    }
    UpdateCurrency(target);
    Call(callback);
}

}  // namespace game
