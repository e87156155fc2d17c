/*
 * Binds registered modules to the module list and starts the active ones group by group. A
 * module's report moves its name from `ModulesToLoad` to `ModulesReady` and lowers its group's
 * count; the report that brings the count to zero launches the next group.
 */
#include "game/Ads/Core/AdModulesManager.h"

#include <algorithm>

#include "game/foundation/core/Trace.h"

namespace game::ZorvanAds {

void AdModulesManager::AttachInitialization(std::shared_ptr<AdModule> module) {
    const auto settings = Resources::Load<AdModulesSettings>(AdModulesSettings::pathFromResources);
    if (!settings) return;
    const AdModuleLink link = module->Link();
    const auto listed = std::ranges::find(settings->Links, link.ModuleName, &AdModuleLink::ModuleName);
    (listed != settings->Links.end() ? *listed : settings->Links.emplace_back(link)).Module =
        std::move(module);
}

void AdModulesManager::InitializeModules(std::shared_ptr<const AdModulesSettings> settings,
                                         const AdModuleInitParameters& parameters) {
    ModulesReady.clear();
    ModulesToLoad.clear();
    for (const AdModuleLink& link : settings->Links) {
        if (link.Active) ModulesToLoad.push_back(link.ModuleName);
    }
    Trace::Log("Ads: Initializing Modules now!");
    LaunchNextOrder(AdModuleType::NoInit, std::move(settings), parameters);
}

void AdModulesManager::LaunchNextOrder(AdModuleType after, std::shared_ptr<const AdModulesSettings> settings,
                                       const AdModuleInitParameters& parameters) {
    if (after == AdModuleType::Extras2) {
        Trace::Log("Ads: All Modules Initialized!");
        // Set before the callback, which can therefore already rely on it.
        AllModulesFinished = true;
        return Call(parameters.Callback);
    }
    // Needs consecutive enum values: `NoInit` (0) leads to `AdFormat` (1), and the walk ends after
    // `Extras2` (3).
    const auto group = static_cast<AdModuleType>(static_cast<int>(after) + 1);
    const auto inGroup = [group](const AdModuleLink& link) { return link.Active && link.Type == group; };
    // Counted before any module starts. With two modules, one that reports at once leaves 1, so
    // the next group still waits for the second.
    const auto outstanding =
        std::make_shared<std::ptrdiff_t>(std::ranges::count_if(settings->Links, inGroup));
    // An empty group would receive no report to move the start on.
    if (*outstanding == 0) return LaunchNextOrder(group, settings, parameters);

    // Captures copies, since a report may come after this call has returned; the copies share one
    // count.
    const Action done = [=] {
        if (--*outstanding == 0) LaunchNextOrder(group, settings, parameters);
    };
    for (const AdModuleLink& link : settings->Links) {
        if (inGroup(link)) LoadSingleModule(link, done, parameters);
    }
}

void AdModulesManager::LoadSingleModule(const AdModuleLink& link, Action done,
                                        AdModuleInitParameters parameters) {
    parameters.Callback = [name = link.ModuleName, done = std::move(done)] {
        if (const auto waiting = std::ranges::find(ModulesToLoad, name); waiting != ModulesToLoad.end()) {
            ModulesToLoad.erase(waiting);
            ModulesReady.push_back(name);
        }
        // Comes after the lists are updated, because it may launch the next group or finish the
        // start.
        done();
    };
    link.Module ? link.Module->Initialize(parameters) : parameters.Callback();
}

}  // namespace game::ZorvanAds
