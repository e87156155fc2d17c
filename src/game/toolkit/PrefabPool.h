#pragma once

#include <map>
#include <ranges>

#include "engine/scene/Templates.h"
#include "game/Prelude.h"

namespace game {

/// Instances of templates, by alias and in the order of their making. It only grows. `T` is the component
/// on a template's root and answers `InUse()`; a row has an `Alias` and the template's name in `Prefab`.
template <class T>
class PrefabPool {
public:
    using Instances = std::vector<Ref<T>>;

    /// Instances are children of `parent`, named by their alias, `infix` and a number from 2 on.
    PrefabPool(Object& parent, std::string infix) : parent_(parent), infix_(std::move(infix)) {}

    /// Adds an instance. Null when the template is missing or has no `T`.
    template <class Row>
    T* SpawnASinglePrefab(const Row& row) {
        Object* object = Templates::Instantiate(row.Prefab, *parent_);
        if (!object) return nullptr;
        T* instance = object->Get<T>();
        if (!instance) {
            object->Destroy();
            return nullptr;
        }
        Instances& instances = pools_[row.Alias];
        instances.emplace_back(instance);
        object->Name = row.Alias + infix_ + std::to_string(instances.size() + 1);
        return instance;
    }

    /// Gives a row its first instances, unless its alias has some. False when they cannot be made.
    template <class Row>
    bool Fill(const Row& row, int count) {
        if (Find(row.Alias)) return true;
        for (int made = 0; made < count; ++made) {
            if (!SpawnASinglePrefab(row)) return false;
        }
        return true;
    }

    /// The last instance that is not in use, else a new one.
    template <class Row>
    T* Take(const Row& row) {
        if (const Instances* instances = Find(row.Alias)) {
            for (const Ref<T>& instance : *instances | std::views::reverse) {
                if (instance && !instance->InUse()) return instance;
            }
        }
        return SpawnASinglePrefab(row);
    }

    /// Null rather than empty.
    const Instances* Find(const std::string& alias) const {
        const auto found = pools_.find(alias);
        return found == pools_.end() ? nullptr : &found->second;
    }

    bool AnyInUse() const {
        return std::ranges::any_of(pools_ | std::views::values | std::views::join,
                                   [](const Ref<T>& instance) { return instance && instance->InUse(); });
    }

private:
    Ref<Object> parent_;
    std::string infix_;
    std::map<std::string, Instances> pools_;
};

/// The line that a plug-in logs for a row that it has to leave out.
inline std::string UnusableRow(const std::string& plugIn, const std::string& alias, const std::string& lack) {
    return plugIn + " Initialization Failed: the Prefab Setting " + alias + " Does not have a " + lack +
           "\n Ignoring this ConfigSpawning";
}

}  // namespace game
