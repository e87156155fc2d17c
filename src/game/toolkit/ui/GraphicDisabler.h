#pragma once

#include "engine/ui/Graphic.h"
#include "game/foundation/core/Singleton.h"

namespace game {

/// Switches the graphics on and below its object on or off. Inactive objects are not searched.
class GraphicDisabler : public SingletonNonPersistant<GraphicDisabler> {
public:
    std::vector<Ref<Graphic>> graphics;

    /// Regenerates the list first.
    void SetGraphics(bool active);
    void RegenerateList();
    /// Appends the enabled graphics of one object.
    void RegisterGraphics(const Object& object);
};

}  // namespace game
