#pragma once

#include <string>

#include "engine/scene/Scenes.h"

/// Objects that can be made by resource name. Records name a template by that text.
namespace engine::Templates {

/// A name registered again is replaced; an empty builder removes it.
void Register(const std::string& name, Builder build);
bool Exists(const std::string& name);

/// Builds the template as an inactive child of `parent` that bears the template's name, and then
/// activates it if asked to. Null when there is no such template.
Object* Instantiate(const std::string& name, Object& parent, bool activate = true);

}  // namespace engine::Templates
