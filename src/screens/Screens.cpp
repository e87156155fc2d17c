#include "screens/Screens.h"

namespace screens {

void RegisterAll() {}

}  // namespace screens
