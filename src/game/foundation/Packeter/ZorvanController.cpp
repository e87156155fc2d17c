/*
 * Starts plug-ins in dependency order. Registrations bind initializers to entries of the settings
 * record; at start the list is copied, dependencies that can never be done are dropped, and the
 * started entries are counted. Then each started entry with an initializer gets a routine that
 * waits for its dependencies and runs the initializer, whose callback leads to `OnZorvanDone`.
 * That updates the sets which the waiting routines poll, and sets the two finished flags.
 */
#include "game/foundation/Packeter/ZorvanController.h"

#include "engine/App.h"
#include "engine/scene/Scenes.h"
#include "game/foundation/core/Trace.h"

namespace game {
namespace {

constexpr int kTargetFrameRate = 60;
constexpr std::string_view kRequireds = "Requireds";

bool IsStarted(const ZorvanLinker& link) {
    return link.active && link.needsInitialization;
}

/// Whether a chain of dependencies leads from `dependency` to `waiting`, which would then wait for itself.
bool LeadsTo(const std::vector<ZorvanLinker>& links, const std::string& dependency,
             const ZorvanLinker& waiting, std::set<std::string>& visited) {
    // A name is followed once per search, which ends loops among other plug-ins that do not
    // include `waiting`.
    if (!visited.insert(dependency).second) return false;
    return std::ranges::any_of(links, [&](const ZorvanLinker& link) {
        // "Requireds" stands for every required entry, so a required plug-in that names it would
        // wait for itself.
        const bool awaited = dependency == kRequireds ? link.required : link.zorvanName == dependency;
        // Only entries that will really wait can close a loop; one without an initializer is
        // reported done at once.
        if (!awaited || !IsStarted(link) || !link.initializer) return false;
        return &link == &waiting || std::ranges::any_of(link._dependencies, [&](const std::string& next) {
            return LeadsTo(links, next, waiting, visited);
        });
    });
}

}  // namespace

std::shared_ptr<ZorvanControllerSettings> ZorvanController::mySettings() {
    return Resources::Load<ZorvanControllerSettings>(ZorvanControllerSettings::kResourceName);
}

void ZorvanController::AttachInitialization(const std::string& zorvanName,
                                            std::shared_ptr<ZorvanInitializer> initializer) {
    const auto settings = mySettings();
    if (!settings) return;
    auto entry = std::ranges::find(settings->Links, zorvanName, &ZorvanLinker::zorvanName);
    if (entry == settings->Links.end()) entry = settings->Links.insert(entry, initializer->Link());
    entry->initializer = std::move(initializer);
}

void ZorvanController::OnCreate() {
    instance = this;
    entryScene = Scenes::ActiveName();
    App::TargetFrameRate = kTargetFrameRate;
    Scenes::Keep(Owner());
}

void ZorvanController::OnStart() {
    if (const auto settings = mySettings()) TotalList = settings->Links;
    NewLoadZorvans();
}

void ZorvanController::NewLoadZorvans() {
    SkipHopelessDependencies();
    // The order of the three passes matters: all started entries are counted before any is
    // reported done, or `outstanding_` could reach zero and `RequiredZorvans` run empty too early.
    for (const ZorvanLinker& link : TotalList) {
        if (!IsStarted(link)) continue;
        if (link.required) RequiredZorvans.insert(link.zorvanName);
        ++outstanding_;
    }
    for (const ZorvanLinker& link : TotalList) {
        // Nothing else would ever report such an entry, so it counts as done here.
        if (IsStarted(link) && !link.initializer) OnZorvanDone(link.zorvanName, link.required);
    }
    for (const ZorvanLinker& link : TotalList) {
        if (IsStarted(link) && link.initializer) StartRoutine(LoadSingleZorvan(link));
    }
}

void ZorvanController::SkipHopelessDependencies() {
    const auto neverStarted = [this](const std::string& name) {
        // A name that is not on the list is no obstacle, since `CheckIfDependenciesReady` treats
        // it as done.
        return ZorvanExist(name) && std::ranges::none_of(TotalList, [&](const ZorvanLinker& link) {
                   return link.zorvanName == name && IsStarted(link);
               });
    };
    for (ZorvanLinker& link : TotalList) {
        if (link.active && link.required && !link.needsInitialization) {
            Trace::LogErrorFormat("ZorvanController: {0} is required but never started", link.zorvanName);
        }
        if (!IsStarted(link)) continue;
        // Iterates over a copy because the loop erases from the list itself.
        for (const std::string& name : std::vector(link._dependencies)) {
            std::set<std::string> visited;
            // When A and B need each other and A comes first, A drops B; B then finds no loop and
            // keeps waiting for A.
            if (!neverStarted(name) && !LeadsTo(TotalList, name, link, visited)) continue;
            Trace::LogErrorFormat("ZorvanController: {0} skips its dependency {1}, which can never be done",
                                  link.zorvanName, name);
            std::erase(link._dependencies, name);
        }
    }
}

Routine ZorvanController::LoadSingleZorvan(ZorvanLinker link) {
    co_await Until([&] { return CheckIfDependenciesReady(link); });
    // The flag is shared because copies of `done` must agree on whether one of them has reported.
    const auto reported = std::make_shared<bool>(false);
    const Action done = WhileAlive(this, [this, reported, name = link.zorvanName, required = link.required] {
        if (!std::exchange(*reported, true)) OnZorvanDone(name, required);
    });
    link.initializer->Initialize({Owner(), done, SettingsRecordLoader(*this)});
}

void ZorvanController::OnZorvanDone(const std::string& name, bool required) {
    // The set holds a duplicated name once, so the first of two such entries removes it and the
    // second ends here.
    if (required && !RequiredZorvans.erase(name)) {
        Trace::LogErrorFormat(
            "ZorvanController: Error when loading a Zorvan! Another Required Zorvan is already initialized "
            "or "
            "{0} is not onthe list!, Please check Zorvan Names for duplicates",
            name);
    } else if (required && RequiredZorvans.empty()) {
        ZorvanFinished = true;
    }
    if (!ZorvansReady.insert(name).second) {
        Trace::LogErrorFormat(
            "ZorvanController: Error when loading a Zorvan! Another Zorvan {0} is already initialized!, "
            "Please check Zorvan Names for duplicates",
            name);
    }
    // Also runs after a duplicate was reported, because each started entry was counted separately.
    if (--outstanding_ == 0) AllZorvansFinished = true;
}

bool ZorvanController::CheckIfDependenciesReady(const ZorvanLinker& link) const {
    return std::ranges::all_of(link._dependencies, [this](const std::string& name) {
        if (name == kRequireds) return RequiredZorvans.empty();
        return ZorvansReady.contains(name) || !ZorvanExist(name);
    });
}

bool ZorvanController::ZorvanExist(const std::string& name) const {
    return std::ranges::find(TotalList, name, &ZorvanLinker::zorvanName) != TotalList.end();
}

}  // namespace game
