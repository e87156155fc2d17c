/*
 * Sets up the checker only when a `GameFlow_Template` instance exists, and passes the callback to
 * `Call` in either case.
 */
#include "game/toolkit/ui/ResolutionCheckerInitializer.h"

#include "game/progression/GameFlow/GameFlow_Template.h"
#include "game/toolkit/ui/ResolutionChecker.h"

namespace game {

void ResolutionCheckerInitializer::Initialize(const ZorvanInitParameters& parameters) {
    if (!GameFlow_Template::isInstaceNull()) ResolutionChecker::InitializeResChecker();
    Call(parameters.Callback);
}

}  // namespace game
