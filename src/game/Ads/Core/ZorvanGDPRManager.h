#pragma once

#include "game/Ads/Core/GDPRAnswerEnum.h"
#include "game/Prelude.h"

namespace game {

/// Asks for the consent to personalised ads. The ads read the answer once, at their start.
class ZorvanGDPRManager {
public:
    static constexpr const char* GDPR_POPUP_NAME = "GDPR";

    /// The start-up has asked the question in this run.
    static inline bool GPDR_Popup_Opened = false;

    /// The profile's answer; `NoAnswer` while there is no profile. Setting it does not save the profile.
    static ZorvanGDPR::GDPRAnswerEnum GDPR_Profile();
    static void SetGDPR_Profile(ZorvanGDPR::GDPRAnswerEnum answer);

    /// Calls back once there is an answer. Only a player in the EU is asked; any other counts as agreeing.
    static void CheckInitGDPR(Action callback);
    /// Asks, and stores the answer. Anything but a yes is a refusal.
    static void UpdateGDPR(std::function<void(bool agreed)> callback = {});
};

}  // namespace game
