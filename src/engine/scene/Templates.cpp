/*
 * Keeps one builder per name and makes an object by running it on a new inactive child, which can
 * wake only after the builder has finished.
 */
#include "engine/scene/Templates.h"

#include <map>

namespace engine::Templates {
namespace {

std::map<std::string, Builder> builders;

}  // namespace

void Register(const std::string& name, Builder build) {
    if (build) {
        builders[name] = std::move(build);
    } else {
        // An empty builder left in the map would throw when `Instantiate` calls it.
        builders.erase(name);
    }
}

bool Exists(const std::string& name) {
    return builders.contains(name);
}

Object* Instantiate(const std::string& name, Object& parent, bool activate) {
    const auto found = builders.find(name);
    if (found == builders.end()) return nullptr;
    Object& object = parent.AddChild(name, false);
    found->second(object);
    object.SetActive(activate);
    return &object;
}

}  // namespace engine::Templates
