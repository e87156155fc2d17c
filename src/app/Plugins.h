#pragma once

namespace app {

/// Registers the initializer of every plug-in with the plug-in controller.
void AttachPlugins();

}  // namespace app
