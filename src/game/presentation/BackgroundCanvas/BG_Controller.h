#pragma once

#include "game/foundation/core/Singleton.h"

namespace game {

/// Lets any code show or hide the scene's background.
class BG_Controller : public SingletonNonPersistant<BG_Controller> {
public:
    Ref<Object> BG;

    void SetActive(bool active) const { BG->SetActive(active); }
};

}  // namespace game
