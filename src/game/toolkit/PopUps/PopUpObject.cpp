/*
 * Runs one pooled dialog from showing to hiding. `Show` fills the panels from a preset and starts
 * the opening; a button, a click outside or the back key then leads to `Answer`, which fires the
 * callback and closes. Closing takes back the key listener and the stopped time before the exit
 * plays. The main panel's active state is the record of being in use, so it stays on until the
 * exit has ended.
 */
#include "game/toolkit/PopUps/PopUpObject.h"

#include "engine/core/Log.h"
#include "game/presentation/TavloLocalization/Localization.h"
#include "game/progression/GameFlow/GameFlow_Template.h"

namespace game {
namespace {

constexpr float kNormalFixedStep = 0.02f;

void SetShown(Object* part, bool shown) {
    if (part) part->SetActive(shown);
}

bool IsShown(const Object* panel) {
    // A template without the panel still gets its label written, so a missing panel counts as
    // shown.
    return !panel || panel->ActiveSelf();
}

}  // namespace

void PopUpObject::OnCreate() {
    // Whatever panels the template has switched on, a new instance starts hidden and not in use.
    Destroy();
}

bool PopUpObject::InUse() const {
    return MainPanel && MainPanel->ActiveSelf();
}

void PopUpObject::Show(std::shared_ptr<PopUpPreset> preset) {
    // Checked before anything changes, so a refused preset leaves the dialog as it was.
    if (!preset || !preset->ResponseCallback) return Log::Warning("PopUp ignorado al no tener respuesta");
    myConfig = std::move(preset);
    // Canvases of one sorting order are drawn in the order of the tree.
    Owner().SetSiblingIndex(static_cast<int>(Owner().Parent()->Children().size()));
    SetShown(MainPanel, true);
    if (auto* flow = GameFlow_Template::i(); flow && !myConfig->DisableBackButton) {
        flow->OnAndroidBackButtonPress.AddUnique(this, &PopUpObject::OnAndroidBackPress);
    }
    // The panels are chosen before the texts, since `FillTexts` skips a label whose panel is
    // hidden.
    ChoseType();
    FillTexts(myConfig->AutoTranslate);
    SetShown(BackgroundPanel, !myConfig->ClickThrough);
    if (myConfig->StopTime) StopTime(false);
    StartOpening();
}

void PopUpObject::ChoseType() {
    SetShown(OkPanel, myConfig->Type == PopUpType::OkPanel);
    SetShown(YesNoPanel, myConfig->Type == PopUpType::YesNoPanel);
}

void PopUpObject::FillTexts(bool translate) {
    const auto write = [&](const Object* panel, Text* label, const std::string& text) {
        if (label && IsShown(panel)) label->Content = translate ? Localization::TranslateNoError(text) : text;
    };
    const PopUpPreset& preset = *myConfig;

    SetShown(_TitlePanel, !preset.TitleText.empty());
    write(_TitlePanel, _TitleText, preset.TitleText);

    // An image alone is enough to keep the content panel; the text's object is then hidden inside
    // it.
    SetShown(_ContentPanel, preset.ContentImage || !preset.ContentText.empty());
    if (_ContentText) _ContentText->Owner().SetActive(!preset.ContentText.empty());
    write(_ContentPanel, _ContentText, preset.ContentText);
    if (_ContentImage) {
        _ContentImage->Owner().SetActive(static_cast<bool>(preset.ContentImage));
        _ContentImage->Picture = preset.ContentImage;
    }

    write(OkPanel, _OkText, preset.OkText);
    write(YesNoPanel, _YesText, preset.YesText);
    write(YesNoPanel, _NoText, preset.NoText);
}

void PopUpObject::StartOpening() {
    // Drops the pending `Destroy` of a closing under way, which would hide the new dialog.
    StopAllRoutines();
    if (Animator && !OpeningStateName.empty() && !ClosingStateName.empty()) {
        GetTimesFromAnimator();
        DisableButtons();
        // Game time may already stand still here, and a wait on it would not end until time
        // resumed.
        After(openingTime_, std::bind_front(&PopUpObject::EnableButtons, this), Clock::Real);
    } else {
        EnableButtons();
    }
    if (HasControlBool()) Animator->SetBool(AnimatorControlBool, true);
}

void PopUpObject::GetTimesFromAnimator() {
    const auto lengthOf = [&](const std::string& name) {
        const AnimatorState* state = Animator->FindState(name);
        // A state that is not found counts as 0 seconds, so it adds no wait.
        return state ? state->Length : 0;
    };
    openingTime_ = lengthOf(OpeningStateName);
    closingTime_ = lengthOf(ClosingStateName);
}

void PopUpObject::Close() {
    if (!InUse()) return;
    // The button lock does not hold the back key, so the listener must go before the exit starts.
    if (auto* flow = GameFlow_Template::i()) flow->OnAndroidBackButtonPress.RemoveAll(this);
    if (myConfig && myConfig->StopTime) StopTime(true);
    // Without a control bool there is no exit to play.
    if (!HasControlBool()) return Destroy();

    // An opening that is cut short must not unlock the buttons later.
    StopAllRoutines();
    Animator->SetBool(AnimatorControlBool, false);
    DisableButtons();
    After(closingTime_, std::bind_front(&PopUpObject::Destroy, this), Clock::Real);
}

void PopUpObject::Destroy() {
    SetShown(MainPanel, false);
    SetShown(BackgroundPanel, false);
}

void PopUpObject::ButtonYes() {
    Press(PopUpResponse::Yes);
}

void PopUpObject::ButtonNo() {
    Press(PopUpResponse::No);
}

void PopUpObject::ButtonOK() {
    Press(PopUpResponse::Ok);
}

void PopUpObject::ButtonOutside() {
    if (myConfig && myConfig->ClickOutsideCloses) Press(PopUpResponse::ClickOutside);
}

void PopUpObject::OnAndroidBackPress() {
    // Goes past `ButtonsActive`, so the back key answers even during the opening.
    if (myConfig) Answer(myConfig->Type == PopUpType::YesNoPanel ? PopUpResponse::No : PopUpResponse::Ok);
}

void PopUpObject::Press(PopUpResponse response) {
    if (ButtonsActive) Answer(response);
}

void PopUpObject::Answer(PopUpResponse response) {
    if (!InUse()) return;
    // A callback that fails must not leave the dialog up and game time stopped.
    Log::Guard([&] { fireResponse(response); });
    // Comes after the callback, so with `StopTime` set a time scale chosen there is overwritten
    // with 1.
    Close();
}

void PopUpObject::fireResponse(PopUpResponse response) {
    if (myConfig) CallOnce(myConfig->ResponseCallback, response);
}

void PopUpObject::StopTime(bool resume) {
    // No earlier pace is remembered: resuming gives scale 1 and step 0.02, whatever held before.
    Time::Scale = resume ? 1 : 0;
    Time::FixedStep = resume ? kNormalFixedStep : 0;
}

}  // namespace game
