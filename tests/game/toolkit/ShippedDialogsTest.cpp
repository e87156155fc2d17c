/*
 * Boots the whole game and checks that a toast leaves by itself while the dialog beside it stays
 * until its button is tapped.
 */
#include "game/toolkit/PopUps/PopUp.h"
#include "game/toolkit/Toasts/Toast.h"
#include "support/GameTest.h"

namespace game {
namespace {

using ShippedDialogsTest = test::GameTest;

TEST_F(ShippedDialogsTest, ADialogAndAToastComeAndGoInTheStartedGame) {
    Boot();
    // Neither may be asked for earlier: a toast requested before its initialization is dropped.
    WaitUntil([] { return PopUp::initializated && Toast::initializated; });
    std::optional<PopUpResponse> answer;
    PopUp::ShowPopUp("Default", [&](PopUpResponse response) { answer = response; });
    Toast::ShowToast("Saved");
    Wait(1);
    EXPECT_TRUE(Sees("Default Popup") && Sees("Saved"));

    WaitUntilGone("Saved", 3);
    Tap("OkButton");
    EXPECT_EQ(answer, PopUpResponse::Ok);
    WaitUntilGone("Default Popup", 1);
}

}  // namespace
}  // namespace game
