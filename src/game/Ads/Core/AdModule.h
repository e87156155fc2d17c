#pragma once

#include "game/foundation/Packeter/ZorvanInitializer.h"
#include "game/foundation/core/DateTime.h"

namespace game {
class AdManager;
}

namespace game::ZorvanAds {

class AdModule;

/// The groups start in this order, each when the one before is done. `NoInit` never starts.
enum class AdModuleType { NoInit, AdFormat, Extras1, Extras2 };

/// An entry of the module list.
struct AdModuleLink {
    std::string ModuleName;
    bool Active = false;
    AdModuleType Type = AdModuleType::NoInit;
    DateTime UpdatedAt = DateTime::Now();
    bool Outdated = false;
    /// Bound when the module registers; not stored.
    std::shared_ptr<AdModule> Module{};

    void Fields(Archive& ar) {
        ar.Field("moduleName", ModuleName);
        ar.Field("active", Active);
        ar.Field("type", Type);
        ar.Field("updatedAt", UpdatedAt);
        ar.Field("outdated", Outdated);
    }
};

struct AdModulesSettings {
    static constexpr const char* pathFromResources = "AdModules";

    /// In start order within each group.
    std::vector<AdModuleLink> Links;

    void Fields(Archive& ar) { RECORD_FIELDS(ar, Links); }
};

struct AdModuleInitParameters {
    Ref<AdManager> ManagerInstance;
    /// Reports the module done. It must be called once.
    Action Callback;
    bool hasConsent = false;
    SettingsRecordLoader SettingsLoader;
};

/// One separately started piece of the ads plug-in.
class AdModule {
public:
    virtual ~AdModule() = default;

    /// The module's default entry of the module list.
    virtual AdModuleLink Link() const = 0;
    virtual void Initialize(const AdModuleInitParameters& parameters) = 0;
};

}  // namespace game::ZorvanAds
