/*
 * Lends out slice parts and takes them back without destroying them. An object's active flag is
 * the only record of use: inactive means free. Giving finds the pool by key, takes or builds a
 * free slate and activates it; removing just deactivates it, and it stays in its pool's list.
 */
#include "game/economy/roulette/RoulettePoolSpawner.h"

#include "game/foundation/core/Trace.h"

namespace game {
namespace {

void ReportNoSlate(const std::string& kind, const std::string& detail) {
    Trace::LogError("RoulettePoolSpawner: No puedo dar un Slate " + kind + " de Tier" + detail);
}

// The pool grows only when every slate in it is active. A new one is built inactive, like the free
// ones, and `Give` activates both kinds alike.
template <class Slate>
Slate& FreeSlate(RoulettePool<Slate>& from) {
    for (const Ref<Slate>& slate : from.pool) {
        if (slate && !slate->Owner().ActiveSelf()) return *slate;
    }
    return *from.pool.emplace_back(from.Original(from.TransformToSpawnTo->AddChild(from.Key, false)));
}

template <class Slate>
Slate* Give(std::vector<RoulettePool<Slate>>& pools, const std::string& key, const std::string& kind) {
    const auto pool = std::ranges::find(pools, key, &RoulettePool<Slate>::Key);
    // A pool without a builder or a parent object counts as missing, since it could not grow.
    if (pool == pools.end() || !pool->Original || !pool->TransformToSpawnTo) {
        ReportNoSlate(kind, ": " + key);
        return nullptr;
    }
    Slate& slate = FreeSlate(*pool);
    // Marks the slate as taken; without it the next call would hand out the same one. Nothing here
    // resets its contents, so the caller has to set them.
    slate.Owner().SetActive(true);
    return &slate;
}

// Looks the slate up by address in the pools of one layer, whatever their keys.
template <class Slate>
void Hide(const std::vector<RoulettePool<Slate>>& pools, Slate& slate, const std::string& kind) {
    for (const auto& candidate : pools) {
        if (std::ranges::count(candidate.pool, &slate, &Ref<Slate>::Get))
            return slate.Owner().SetActive(false);
    }
    ReportNoSlate(kind, " que contenga este Slate");
}

// Empty references in a pool are passed over.
template <class Slate>
void HideAll(const std::vector<RoulettePool<Slate>>& pools) {
    for (const auto& each : pools) {
        for (const Ref<Slate>& slate : each.pool) {
            if (slate) slate->Owner().SetActive(false);
        }
    }
}

}  // namespace

RouletteSlate* RoulettePoolSpawner::GiveMeBack(const std::string& Tier) {
    return Give(BackPool, Tier, "Back");
}

RouletteSlate* RoulettePoolSpawner::GiveMeBack_Text(const std::string& Tier) {
    return Give(BackTextPool, Tier, "Back Text");
}

RouletteSlate_Text* RoulettePoolSpawner::GiveMeFront(const std::string& Type) {
    return Give(FrontPool, Type, "Front");
}

RouletteSlate_Text* RoulettePoolSpawner::GiveMeFront_Text(const std::string& Type) {
    return Give(FrontTextPool, Type, "Front");
}

void RoulettePoolSpawner::RemoveBack(RouletteSlate& slate) {
    Hide(BackPool, slate, "Back");
}

// Both back layers use the same slate type, so the compiler does not notice a mix-up: a slate from
// `GiveMeBack` passed here is reported and stays visible.
void RoulettePoolSpawner::RemoveBack_Text(RouletteSlate& slate) {
    Hide(BackTextPool, slate, "Back");
}

void RoulettePoolSpawner::RemoveFront(RouletteSlate_Text& slate) {
    Hide(FrontPool, slate, "Front");
}

void RoulettePoolSpawner::RemoveFront_Text(RouletteSlate_Text& slate) {
    Hide(FrontTextPool, slate, "Front");
}

void RoulettePoolSpawner::RemoveAllBacks() {
    HideAll(BackPool);
}

void RoulettePoolSpawner::RemoveAllBacks_Text() {
    HideAll(BackTextPool);
}

void RoulettePoolSpawner::RemoveAllFronts() {
    HideAll(FrontPool);
}

void RoulettePoolSpawner::RemoveAllFronts_Text() {
    HideAll(FrontTextPool);
}

// Frees all four layers at once, so that the next disc can be built from the same slates.
void RoulettePoolSpawner::RemoveAll() {
    RemoveAllBacks();
    RemoveAllBacks_Text();
    RemoveAllFronts();
    RemoveAllFronts_Text();
}

}  // namespace game
