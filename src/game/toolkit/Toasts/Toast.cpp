/*
 * Keeps pools of toasts by style and shows a text in one of them. The settings come from the
 * caller or from a temporary `Toast` component that loads them and then removes itself; both ways
 * end in `Initialize_Pools`. `ShowToast` looks up the style's row, gets an instance and either
 * shows or renews it. Settings, pool object and pools are static and outlive the loader.
 */
#include "game/toolkit/Toasts/Toast.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/foundation/core/Trace.h"
#include "game/toolkit/PrefabPool.h"
#include "game/toolkit/Toasts/ToastObject.h"
#include "game/toolkit/Toasts/ToastSettings.h"

namespace game {
namespace {

std::optional<PrefabPool<ToastObject>> pool;

void ReportFailure(const std::string& problem) {
    Trace::LogError("Toast Initialization Failed: " + problem);
}

void FillPool(ToastPrefab& row) {
    if (!Templates::Exists(row.Prefab))
        return Trace::LogError(UnusableRow("ToastPrefab", row.Alias, "prefab!"));
    // Overwrites the count in the record itself, even a 0, because `GetFreePrefab` does not make a
    // unique toast later on.
    if (row.Unique) row.ToastToInitialize = 1;
    if (!pool->Fill(row, row.ToastToInitialize)) {
        Trace::LogError(UnusableRow("Toast", row.Alias, "'ToastObject' Script attached"));
    }
}

}  // namespace

void Toast::Initialize(std::shared_ptr<ToastSettings> record) {
    if (!PoolGameObject) PoolGameObject = Scenes::PersistentRoot().AddChild("ToastPool");
    if (record) {
        Settings = std::move(record);
        Initialize_Pools();
    } else {
        Toast& loader = PoolGameObject->Add<Toast>();
        loader.StartRoutine(loader.LoadSettings());
    }
}

Routine Toast::LoadSettings() {
    Trace::Log("Toast: Calling Async");
    const auto request = Resources::LoadAsync<ToastSettings>("ToastSettings/ToastSettings");
    Trace::Log("Toast: After Async, waiting to finish");
    co_await Until([&] { return request->Done; });
    Trace::Log("Toast: Finish Firing callback");

    Settings = request->Record;
    if (Settings) {
        Trace::Log("Toast: Settings Loaded.");
    } else {
        ReportFailure("Settings couldnt be loaded");
    }
    Initialize_Pools();
    Destroy();
}

void Toast::Initialize_Pools() {
    // Set before anything can fail, so the pools are attempted once per run. A later `Initialize`
    // can replace `Settings`, but fills nothing.
    if (std::exchange(initializated, true)) return;
    pool.emplace(*PoolGameObject, "_Toast_");
    if (!Settings || Settings->Corrupted) return ReportFailure("Settings may be corrupted");
    if (Settings->Prefabs.empty()) return ReportFailure("No Prebas to create");
    for (const auto& row : Settings->Prefabs) {
        if (row) {
            FillPool(*row);
        } else {
            Trace::LogError("Error Inesperado");
        }
    }
}

void Toast::ShowToast(const std::string& text, const std::string& alias) {
    ToastObject* toast = GetFreePrefab(alias);
    if (!toast) return;
    // Only a unique style gets here with a toast in use, since `Take` looks for a free instance or
    // makes a new one.
    if (toast->InUse()) {
        toast->Renew(text);
    } else {
        toast->Show(text);
    }
}

ToastObject* Toast::GetFreePrefab(const std::string& alias) {
    if (!Settings) return nullptr;
    const auto row = Settings->GetPrefab(alias);
    if (!row) {
        Log::Error("Toast Error: Prefab with alias " + alias + " Does not Exits.");
        return nullptr;
    }
    if (!pool) {
        Log::Error("Toast Error: Getting a free Prefab With Alias: " + alias +
                   ". Dictionary is Empty! Something went wrong");
        return nullptr;
    }
    // The one toast is returned even while shown. If start-up could not make it, the result is
    // null without a log entry. `front` needs no check for emptiness, as `Find` gives null instead
    // of an empty list.
    if (row->Unique) {
        const auto* instances = pool->Find(alias);
        return instances ? instances->front().Get() : nullptr;
    }
    ToastObject* toast = pool->Take(*row);
    if (!toast) Log::Error(UnusableRow("PopUp", alias, "'PopUpObject' Script attached"));
    return toast;
}

const std::vector<Ref<ToastObject>>* Toast::GetConfigPool(const std::string& alias) {
    return pool ? pool->Find(alias) : nullptr;
}

}  // namespace game
