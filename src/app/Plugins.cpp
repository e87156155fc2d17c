#include "app/Plugins.h"

namespace app {

void AttachPlugins() {}

}  // namespace app
