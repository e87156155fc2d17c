#pragma once

#include "engine/resources/Resources.h"
#include "game/economy/IAPs/IAPIds.h"
#include "game/foundation/core/Profile.h"
#include "support/GameTest.h"
#include "support/Reports.h"
#include "support/Shopping.h"

namespace game {

/// The whole game with the shipped catalogue. A new player has 100 coins.
class ShopTest : public test::GameTest {
protected:
    static IAPManager_Template& Manager() { return *IAPManager_Template::i(); }
    static Profile& Player() { return *Profile::instance(); }
    static int Coins() { return Player().Currency.At("Money"); }
    platform::SandboxStore& Store() { return Desktop().Store; }

    /// To the menu, with the store ready and its replays delivered.
    void Start() {
        test::StartAtMenu(*this);
        test::WaitForStore(*this);
    }

    void StartInShop() {
        Start();
        test::OpenShop(*this);
    }

    void Buy(const std::string& slate) {
        Tap(slate);
        test::AnswerStore(*this);
    }
};

}  // namespace game
