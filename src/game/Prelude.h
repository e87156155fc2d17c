#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/core/Time.h"
#include "engine/resources/Archive.h"
#include "engine/scene/Object.h"

/// The game speaks the engine's words without a prefix.
namespace game {
using namespace engine;
}
