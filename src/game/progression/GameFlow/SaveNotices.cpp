/*
 * Problems and recoveries become localization keys in a static queue, and a lost profile leaves
 * the path of its copy; nothing is shown at that moment. ShowWhatWaits has to be called again and
 * again, as one call shows at most one toast and one dialog.
 */
#include "game/progression/GameFlow/SaveNotices.h"

#include "game/presentation/TavloLocalization/Localization.h"
#include "game/toolkit/PopUps/PopUp_Template.h"
#include "game/toolkit/Toasts/Toast.h"
#include "game/toolkit/Toasts/ToastObject.h"

namespace game {

std::string SaveNotices::KeyOf(SaveProblem problem) {
    return problem == SaveProblem::DiskFull ? "<SAVE_FULL>" : "<SAVE_UNWRITABLE>";
}

void SaveNotices::Listen(const Tracked& owner) {
    SaveHealth::OnProblem.Add(&owner, [](SaveProblem problem) { toasts_.push_back(KeyOf(problem)); });
    SaveHealth::OnRecovered.Add(&owner, [] { toasts_.emplace_back(kResumedKey); });
}

void SaveNotices::TellProgressLost(const std::filesystem::path& copy) {
    lostProfileCopy_ = copy;
}

// A missing "Default" pool counts as not free, so the queue waits instead of losing its front
// entry.
bool SaveNotices::ToastIsFree() {
    if (!Toast::initializated || !Localization::Initilized) return false;
    const auto* pool = Toast::GetConfigPool("Default");
    return pool &&
           std::ranges::none_of(*pool, [](const Ref<ToastObject>& toast) { return toast && toast->InUse(); });
}

void SaveNotices::ShowWhatWaits(bool dialogFits) {
    if (!toasts_.empty() && ToastIsFree()) {
        // Translation happens here and not in Listen, so a problem may be queued before
        // Localization is ready.
        Toast::ShowToast(Localization::Translate(toasts_.front()));
        toasts_.pop_front();
    }
    if (!lostProfileCopy_ || !dialogFits || !PopUp_Template::initializated || !Localization::Initilized ||
        PopUp_Template::IsAnyPopUpActive())
        return;
    auto preset = PopUp_Template::GetPreset(kProgressLostPreset);
    preset->ContentText = Localization::Translate(preset->ContentText, {lostProfileCopy_->string()});
    preset->ResponseCallback = [](PopUpResponse) {};
    // The path is dropped only when the pop-up was accepted; otherwise the next call tries again.
    if (PopUp_Template::ShowPopUp(preset)) lostProfileCopy_.reset();
}

}  // namespace game
