/*
 * Resolves a target to a single 2D point; an unset target is logged and yields 0,0 instead of
 * stopping the tutorial.
 */
#include "game/progression/tutorial/TutorialPosition.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace game {

Vec2 TutorialPosition::GetPos() const {
    if (!ImSet()) {
        Log::Error("TutorialPositionSetting: Se configuró una posición sin referencia!, vamos a 0,0");
        return Vec2(0);
    }
    const Vec2 position(GetObject()->WorldPosition());
    const Camera* camera = Camera::Main();
    // Without a main camera a world object's position is returned unprojected.
    return IsUI() || !camera ? position : camera->WorldToScreen(position);
}

}  // namespace game
