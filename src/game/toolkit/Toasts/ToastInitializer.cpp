/*
 * Starts the toasts and reports done without waiting for their record.
 */
#include "game/toolkit/Toasts/ToastInitializer.h"

#include "game/toolkit/Toasts/Toast.h"

namespace game {

void ToastInitializer::Initialize(const ZorvanInitParameters& parameters) {
    Toast::Initialize();
    Call(parameters.Callback);
}

}  // namespace game
