#pragma once

#include "game/foundation/core/Singleton.h"
#include "game/toolkit/PopUps/PopUpSettings.h"

namespace engine {
class Camera;
}

namespace game {

class AdvancedPopUp;
class PopUpObject;

using AdvancedPopUpDictionary = SerializableDictionary<std::string, Ref<AdvancedPopUp>>;

/// The pop-up manager. It sits on the pool object, which holds every pop-up for the whole run. Until the
/// plug-in has reported done, nothing is shown.
class PopUp_Template : public Component, public Instance<PopUp_Template> {
public:
    /// Null until loaded, and when missing.
    static inline std::shared_ptr<PopUpSettings> Settings;
    static inline std::shared_ptr<AdvancedPopUpSettings> AdvSettings;
    static inline Ref<Object> PoolGameObject;
    /// On the pool object; the full-screen pop-ups are drawn through it.
    static inline Ref<Camera> AdvPopUpCamera;
    /// The start-up recharge has ended.
    static inline bool initializated = false;
    AdvancedPopUpDictionary AdvancedPopUps;

    /// Calls `done` in a later frame, whatever is missing.
    static void Initialize(Action done);

    // Standard pop-ups.

    /// Shows the record's preset. `response` replaces any callback that is still pending on that preset.
    /// Both answer whether a pop-up was shown; when none was, the callback is never called.
    static bool ShowPopUp(const std::string& alias, PopUpCallback response);
    /// The preset must carry its callback.
    static bool ShowPopUp(std::shared_ptr<PopUpPreset> preset);
    /// A copy, to be changed and then shown.
    static std::shared_ptr<PopUpPreset> GetPreset(const std::string& alias);
    /// A hidden instance of a template row, made if need be. Null, and an error in the log, on failure.
    static PopUpObject* GetFreePrefab(const std::string& alias);
    /// Null when the row has no instances.
    static const std::vector<Ref<PopUpObject>>* GetConfigPool(const std::string& alias);

    // Full-screen pop-ups.

    static void ShowAdvancedPopUp(const std::string& alias);
    /// Shows the registered pop-up that was made from the same template.
    static void ShowAdvancedPopUp(const AdvancedPopUp& popUp);
    static void CloseAllAdvancedPopUps();
    void CloseAllAdvancedPopUps_AndroidBack();
    /// Wakes every full-screen pop-up for one unseen frame, then calls back.
    void StartRechargeAdvancedPopUps(Action callback);

    // A pop-up that is closing still counts.

    static bool IsAnyPopUpActive();
    static bool IsStandartPopUpActive();
    static bool IsAdvancedPopUpActive();
    static bool IsAdvancedPopUpActive(const std::string& alias);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine StartUp(Action done);
    void Initialize_Pools();
    void InitializeAdvancedPopUps();
    void RegisterAdvancedPopUp(const std::string& alias, const std::string& templateName);
    Routine ReChargeAdvancedPopUps(Action callback);
};

}  // namespace game
