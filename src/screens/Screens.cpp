#include "screens/Screens.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/foundation/Packeter/ZorvanController.h"
#include "screens/common/Coins.h"
#include "screens/common/Dialogs.h"

namespace screens {
namespace {

void BuildSplash(engine::Object& root) {
    root.AddChild("Camera").Add<engine::Camera>().Background = engine::Color::Hex(0x14603c);
    root.AddChild("ZorvanController").Add<game::ZorvanController>();
}

}  // namespace

void RegisterAll() {
    engine::Scenes::Register("Splash", BuildSplash);
    RegisterCoins();
    RegisterDialogs();
}

}  // namespace screens
