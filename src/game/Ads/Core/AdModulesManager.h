#pragma once

#include "game/Ads/Core/AdModule.h"

namespace game::ZorvanAds {

/// Starts the ad modules, group by group.
class AdModulesManager {
public:
    static inline bool AllModulesFinished = false;
    /// The names of the active entries that are not done yet, and of those that are.
    static inline std::vector<std::string> ModulesToLoad, ModulesReady;

    /// Binds `module` to the first entry of its name in the module list, or appends its default entry.
    /// Without a module list it does nothing.
    static void AttachInitialization(std::shared_ptr<AdModule> module);
    /// Each module receives `parameters` with a callback of its own; theirs is called after the last group.
    /// An entry without a module counts as done at once.
    static void InitializeModules(std::shared_ptr<const AdModulesSettings> settings,
                                  const AdModuleInitParameters& parameters);

private:
    static void LaunchNextOrder(AdModuleType after, std::shared_ptr<const AdModulesSettings> settings,
                                const AdModuleInitParameters& parameters);
    static void LoadSingleModule(const AdModuleLink& link, Action done, AdModuleInitParameters parameters);
};

}  // namespace game::ZorvanAds
