#pragma once

#include "game/Prelude.h"

namespace game {

class ToastObject;
struct ToastSettings;

/// Short messages that go away by themselves. As a component it only lives while the record loads.
class Toast : public Component {
public:
    /// Null until loaded, and when missing.
    static inline std::shared_ptr<ToastSettings> Settings;
    /// Holds every toast for the whole run.
    static inline Ref<Object> PoolGameObject;
    /// The pools have been made, as far as that was possible.
    static inline bool initializated = false;

    /// Makes the pools from `record` at once; without one, once the shipped record has loaded.
    static void Initialize(std::shared_ptr<ToastSettings> record = nullptr);

    /// `text` is shown as it stands. Before the pools exist, nothing is shown.
    static void ShowToast(const std::string& text, const std::string& alias = "Default");

    /// A unique style's toast, shown or not; else a hidden one, made if need be. Null on failure.
    static ToastObject* GetFreePrefab(const std::string& alias);
    /// Null when the style has no instances.
    static const std::vector<Ref<ToastObject>>* GetConfigPool(const std::string& alias);

private:
    Routine LoadSettings();
    static void Initialize_Pools();
};

}  // namespace game
