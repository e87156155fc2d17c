/*
 * Calls the registration function of each group of screens in turn; a new group needs both its
 * include and its call here, or its scenes and templates are not registered by `RegisterAll`.
 */
#include "screens/Screens.h"

#include "screens/common/Coins.h"
#include "screens/common/DeveloperTools.h"
#include "screens/common/Dialogs.h"
#include "screens/economy/Shop.h"
#include "screens/map/LevelMap.h"
#include "screens/map/QuestPopUp.h"
#include "screens/menu/Menu.h"
#include "screens/menu/Opening.h"
#include "screens/roulette/Rewards.h"
#include "screens/settings/BackgroundSelector.h"
#include "screens/settings/Settings.h"
#include "screens/table/GameScene.h"

namespace screens {

void RegisterAll() {
    RegisterOpening();
    RegisterMenu();
    RegisterLevelMap();
    RegisterQuestPopUp();
    RegisterTable();
    RegisterSettings();
    RegisterBackgroundSelector();
    RegisterDeveloperTools();
    RegisterCoins();
    RegisterShop();
    RegisterRewards();
    RegisterDialogs();
}

}  // namespace screens
