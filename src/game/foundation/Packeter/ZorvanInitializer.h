#pragma once

#include "engine/resources/Resources.h"
#include "game/Prelude.h"
#include "game/foundation/Packeter/ZorvanLinker.h"

namespace game {

/// Loads settings records in routines of the plug-in controller.
class SettingsRecordLoader {
public:
    explicit SettingsRecordLoader(Component& runner) : runner_(runner) {}

    /// Calls back in a later frame; with null when the record is missing or of another class.
    template <class T>
    void Load(std::string name, std::function<void(std::shared_ptr<T>)> callback) const {
        runner_->StartRoutine(Await<T>(Resources::LoadAsync<T>(std::move(name)), std::move(callback)));
    }

private:
    template <class T>
    static Routine Await(std::shared_ptr<const ResourceRequest<T>> request,
                         std::function<void(std::shared_ptr<T>)> callback) {
        co_await Until([&] { return request->Done; });
        Call(callback, request->Record);
    }

    Ref<Component> runner_;
};

/// What an initializer receives. It may be copied into callbacks.
struct ZorvanInitParameters {
    /// The controller's object, which lives for the whole run. Managers are added to it.
    Ref<Object> gameObject;
    /// Reports the plug-in done. It must be called on every path; only the first call counts.
    Action Callback;
    SettingsRecordLoader SettingsLoader;

    /// The usual start: adds the manager, hands the record (null when it is missing) to its `Initialize`,
    /// and reports done.
    template <class Manager, class Settings>
    void AddManager(std::string recordName) const {
        const Ref<Manager> manager = gameObject->Add<Manager>();
        SettingsLoader.Load<Settings>(std::move(recordName), [manager, done = Callback](auto settings) {
            manager->Initialize(settings);
            Call(done);
        });
    }
};

/// Starts one plug-in. A subclass has the class constant `Name`, and is listed in `app/Plugins.cpp`.
class ZorvanInitializer {
public:
    virtual ~ZorvanInitializer() = default;

    /// The plug-in's default entry of the plug-in list.
    virtual ZorvanLinker Link() const = 0;
    virtual void Initialize(const ZorvanInitParameters& parameters) = 0;
};

}  // namespace game
