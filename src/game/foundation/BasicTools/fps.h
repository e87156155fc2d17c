#pragma once

#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

/// A frames-per-second label. It hides its object when created; a developer shows it and starts the counter.
class fps : public Component {
public:
    Ref<Text> texto;

    /// Writes the last frame's rate once a second of real time.
    Routine FPSCOUNTER();

protected:
    void OnCreate() override { Owner().SetActive(false); }
};

}  // namespace game
