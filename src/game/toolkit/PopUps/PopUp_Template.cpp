/*
 * Builds the pop-up manager on a pool object and serves two kinds of pop-up through it. Start-up
 * loads two records in turn, fills `pool` with standard pop-ups and makes a copy of each usable
 * full-screen template, kept by alias in `AdvancedPopUps`. Showing a standard pop-up leads from an
 * alias to a preset, from the preset to a template row, and from the row to a free or new
 * instance. A full-screen one is looked up by alias and switched on. `Initialize` has to run
 * first, since the static methods share what it sets up.
 */
#include "game/toolkit/PopUps/PopUp_Template.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/core/Trace.h"
#include "game/progression/GameFlow/GameFlow_Template.h"
#include "game/toolkit/PopUps/AdvancedPopUp.h"
#include "game/toolkit/PopUps/PopUp.h"
#include "game/toolkit/PopUps/PopUpObject.h"
#include "game/toolkit/PrefabPool.h"

namespace game {
namespace {

std::optional<PrefabPool<PopUpObject>> pool;

void LogFailure(const std::string& problem) {
    Log::Error("PopUp Initialization Failed: " + problem);
}

void LogMissingScript(const PopUpPrefab& row) {
    Log::Error(UnusableRow("PopUp", row.Alias, "'PopUpObject' Script attached"));
}

PopUp_Template* ManagerOrReport() {
    PopUp_Template* manager = PopUp_Template::i();
    if (!manager) Trace::LogError("PopUp: No hay local!, error gordo...");
    return manager;
}

bool IsOpen(const AdvancedPopUp* popUp) {
    return popUp && popUp->Owner().ActiveSelf();
}

void SetAllActive(const std::vector<Ref<AdvancedPopUp>>& popUps, bool active) {
    for (const auto& popUp : popUps) {
        if (popUp) popUp->Owner().SetActive(active);
    }
}

}  // namespace

void PopUp_Template::Initialize(Action done) {
    PoolGameObject = Templates::Instantiate("PopUpPrefabs\\PopUpPool", Scenes::PersistentRoot());
    // A plain object takes the place of a missing template, so that standard pop-ups still have a
    // parent.
    if (!PoolGameObject) {
        Log::Error("PopUp: Cannot find Pool Prefab");
        PoolGameObject = Scenes::PersistentRoot().AddChild("PopUpPool");
    }
    PopUp_Template& manager = PoolGameObject->GetOrAdd<PopUp>();
    SetInstance(&manager);
    manager.StartRoutine(manager.StartUp(std::move(done)));
}

// A record that is missing is logged and does not hold up the other. `done` is called in the same
// step that starts the recharge, hence before `initializated` turns true.
Routine PopUp_Template::StartUp(Action done) {
    const auto standard = Resources::LoadAsync<PopUpSettings>("PopUpSettings");
    co_await Until([&] { return standard->Done; });
    Settings = standard->Record;
    if (!Settings) LogFailure("Settings couldnt be loaded");

    const auto advanced = Resources::LoadAsync<AdvancedPopUpSettings>("AdvancedPopUpSettings");
    co_await Until([&] { return advanced->Done; });
    AdvSettings = advanced->Record;
    if (!AdvSettings) LogFailure("Advanced Settings couldnt be loaded");

    // The game waits for this plug-in, so a template that throws must not keep it from reporting.
    if (Settings) Log::Guard([&] { Initialize_Pools(); });
    // Comes after the pools, yet in time for the recharge that they start: it waits a frame before
    // it reads `AdvancedPopUps`.
    if (AdvSettings) InitializeAdvancedPopUps();
    Call(done);
}

void PopUp_Template::Initialize_Pools() {
    if (initializated) return;
    // Made ahead of the checks, so that `GetFreePrefab` can still make instances of a valid row on
    // demand when the presets are missing.
    if (!pool) pool.emplace(*PoolGameObject, "_PopUp_");
    if (Settings->Corrupted) return LogFailure("Settings may be corrupted");
    if (Settings->Prefabs.empty()) return LogFailure("No Prebas to create");
    if (Settings->Presets.empty()) return LogFailure("No Presets to create");

    // A row that fails is logged and passed over, so the others still get their instances. For the
    // alias "Default" and a count of 2, `Fill` makes "Default_PopUp_2" and "Default_PopUp_3"; for
    // 0 it makes none, and the first is made when asked for.
    for (const auto& row : Settings->Prefabs) {
        if (!row) {
            Log::Error("Error Inesperado");
        } else if (!Templates::Exists(row->Prefab)) {
            Log::Error(UnusableRow("PopUp", row->Alias, "prefab!"));
        } else if (!pool->Fill(*row, row->PopUpsToInitialize)) {
            LogMissingScript(*row);
        }
    }
    StartRechargeAdvancedPopUps([] { initializated = true; });
}

void PopUp_Template::InitializeAdvancedPopUps() {
    AdvancedPopUps.Clear();
    AdvPopUpCamera = PoolGameObject->Get<Camera>();
    if (!AdvPopUpCamera) return Trace::LogError("PopUps: PoolGameObject does not have a Camera on it's root");
    for (const auto& entry : AdvSettings->AdvancedPopUp) {
        // Guarded one by one, so that a template that throws costs only its own entry.
        Log::Guard([&] { RegisterAdvancedPopUp(entry.first, entry.second); });
    }
}

void PopUp_Template::RegisterAdvancedPopUp(const std::string& alias, const std::string& templateName) {
    Object* copy = Templates::Instantiate(templateName, *PoolGameObject, false);
    AdvancedPopUp* popUp = copy ? copy->Get<AdvancedPopUp>() : nullptr;
    if (!popUp) return Trace::LogError("PopUps: Advanced Popup " + alias + " has no usable Prefab");
    copy->Scale = Vec2(1);
    // Registered ahead of the canvas check: a missing canvas is logged, but the pop-up can still
    // be shown.
    AdvancedPopUps.Set(alias, popUp);
    if (auto* canvas = copy->Get<Canvas>()) {
        canvas->RenderCamera = AdvPopUpCamera;
    } else {
        Trace::LogError("PopUps: Advanced Popup " + alias + " Prefab Does NOT have a Canvas on it's root");
    }
}

void PopUp_Template::StartRechargeAdvancedPopUps(Action callback) {
    StartRoutine(ReChargeAdvancedPopUps(std::move(callback)));
}

Routine PopUp_Template::ReChargeAdvancedPopUps(Action callback) {
    co_await NextFrame();
    const auto popUps = AdvancedPopUps.Values();
    // The camera goes off first and on again last, so that it does not draw the pop-ups while they
    // are awake. All of them end up inactive, even one that was open before.
    if (AdvPopUpCamera) AdvPopUpCamera->SetEnabled(false);
    SetAllActive(popUps, true);
    co_await EndOfFrame();
    SetAllActive(popUps, false);
    if (AdvPopUpCamera) AdvPopUpCamera->SetEnabled(true);
    Call(callback);
}

// Subscribes only if the game flow exists at this moment; otherwise the back button is not heard
// until the next enabling.
void PopUp_Template::OnEnable() {
    if (auto* flow = GameFlow_Template::i()) {
        flow->OnAndroidBackButtonPress.Add(this, &PopUp_Template::CloseAllAdvancedPopUps_AndroidBack);
    }
}

void PopUp_Template::OnDisable() {
    if (auto* flow = GameFlow_Template::i()) flow->OnAndroidBackButtonPress.RemoveAll(this);
}

bool PopUp_Template::ShowPopUp(const std::string& alias, PopUpCallback response) {
    if (!Settings) return false;
    const auto preset = Settings->GetPreset(alias);
    // This may be the record's own preset, so the callback goes on shared data; `GetPreset` hands
    // out a copy instead.
    preset->ResponseCallback = std::move(response);
    return ShowPopUp(preset);
}

bool PopUp_Template::ShowPopUp(std::shared_ptr<PopUpPreset> preset) {
    PopUpObject* instance = preset ? GetFreePrefab(preset->AliasOfThePrefabToUse) : nullptr;
    if (!instance) return false;
    // Read now, because `preset` is moved from in the next line. Without a callback the pop-up is
    // shown too, but the answer is false.
    const bool answerable = preset->ResponseCallback != nullptr;
    instance->Show(std::move(preset));
    return answerable;
}

std::shared_ptr<PopUpPreset> PopUp_Template::GetPreset(const std::string& alias) {
    return std::make_shared<PopUpPreset>(Settings ? *Settings->GetPreset(alias) : PopUpPreset{});
}

PopUpObject* PopUp_Template::GetFreePrefab(const std::string& alias) {
    const auto row = Settings ? Settings->GetPrefab(alias) : nullptr;
    if (!row) {
        Log::Error("PopUp Error: Prefab with alias " + alias + " Does not Exits.");
        return nullptr;
    }
    if (!pool) {
        Log::Error("PopUp: Error Getting a free Prefab With Alias: " + alias +
                   ". Dictionary is Empty! Something went wrong");
        return nullptr;
    }
    // Taking does not reserve: until the instance is in use, a second call may return the same
    // one.
    PopUpObject* instance = pool->Take(*row);
    if (!instance) LogMissingScript(*row);
    return instance;
}

const std::vector<Ref<PopUpObject>>* PopUp_Template::GetConfigPool(const std::string& alias) {
    return pool ? pool->Find(alias) : nullptr;
}

void PopUp_Template::ShowAdvancedPopUp(const std::string& alias) {
    if (!i()) return;
    const Ref<AdvancedPopUp> popUp = i()->AdvancedPopUps.ValueOr(alias);
    if (!popUp) return Trace::LogError("PopUp: Advanced PopUp '" + alias + "' not found");
    // Over whatever is open already, such as the settings that ask for the gestures' help.
    Object& owner = popUp->Owner();
    if (owner.Parent()) owner.SetSiblingIndex(static_cast<int>(owner.Parent()->Children().size()));
    owner.SetActive(true);
    popUp->InitializePopUp();
}

void PopUp_Template::ShowAdvancedPopUp(const AdvancedPopUp& popUp) {
    if (!i()) return;
    for (const auto& [alias, registered] : i()->AdvancedPopUps) {
        // Compares object names, not identity, so the argument may be another copy. The first
        // match in the dictionary wins.
        if (registered && registered->Owner().Name == popUp.Owner().Name) return ShowAdvancedPopUp(alias);
    }
    Trace::LogError("PopUp: Advanced PopUp not found");
}

void PopUp_Template::CloseAllAdvancedPopUps() {
    if (!i()) return;
    for (const auto& popUp : i()->AdvancedPopUps.Values()) {
        // Tested as each one's turn comes, so a pop-up that an earlier close opens is closed too
        // if it stands later in the list.
        if (IsOpen(popUp)) popUp->ClosePopUp();
    }
}

void PopUp_Template::CloseAllAdvancedPopUps_AndroidBack() {
    // A pop-up that one of these opens as it closes was not meant by this press.
    auto popUps = AdvancedPopUps.Values();
    std::erase_if(popUps, std::not_fn(IsOpen));
    for (const auto& popUp : popUps) {
        // Tested again, since closing one pop-up may have closed another on the list.
        if (IsOpen(popUp) && popUp->AndroidBackClosable) popUp->ClosePopUp();
    }
}

bool PopUp_Template::IsAnyPopUpActive() {
    return IsStandartPopUpActive() || IsAdvancedPopUpActive();
}

bool PopUp_Template::IsStandartPopUpActive() {
    return ManagerOrReport() && pool && pool->AnyInUse();
}

bool PopUp_Template::IsAdvancedPopUpActive() {
    const PopUp_Template* manager = ManagerOrReport();
    return manager && std::ranges::any_of(manager->AdvancedPopUps,
                                          [](const auto& entry) { return IsOpen(entry.second); });
}

bool PopUp_Template::IsAdvancedPopUpActive(const std::string& alias) {
    const PopUp_Template* manager = ManagerOrReport();
    return manager && IsOpen(manager->AdvancedPopUps.ValueOr(alias));
}

}  // namespace game
