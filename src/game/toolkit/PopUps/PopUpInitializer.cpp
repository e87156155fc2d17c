/*
 * Passes the start-up callback on to the pop-up manager, which reports completion.
 */
#include "game/toolkit/PopUps/PopUpInitializer.h"

#include "game/toolkit/PopUps/PopUp_Template.h"

namespace game {

void PopUpInitializer::Initialize(const ZorvanInitParameters& parameters) {
    PopUp_Template::Initialize(parameters.Callback);
}

}  // namespace game
