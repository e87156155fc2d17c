#include "screens/Screens.h"

#include "screens/common/Coins.h"
#include "screens/common/Dialogs.h"
#include "screens/economy/Shop.h"
#include "screens/menu/Menu.h"
#include "screens/menu/Opening.h"

namespace screens {

void RegisterAll() {
    RegisterOpening();
    RegisterMenu();
    RegisterCoins();
    RegisterShop();
    RegisterDialogs();
}

}  // namespace screens
