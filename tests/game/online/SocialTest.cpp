/*
 * Checks which events reach the social service when the app starts, regains focus or handles a
 * product. The tests read them back through Sent, as one line of text for each event.
 */
#include "game/online/services/FB_Controller.h"
#include "support/GameTest.h"
#include "support/Journeys.h"

namespace test {
namespace {

using namespace game;
using namespace testing;

class SocialTest : public GameTest {
protected:
    std::vector<std::string> Sent() { return Desktop().Social.Events.Summary(); }
};

TEST_F(SocialTest, TheStartAndEveryReturnActivateTheApp) {
    StartAtMenu(*this);
    const std::size_t atStart = Sent().size();
    EXPECT_GE(atStart, 1u);
    SetFocus(false);
    // Losing focus must add nothing; the one extra event belongs to the return.
    EXPECT_THAT(Sent(), SizeIs(atStart));
    SetFocus(true);
    EXPECT_THAT(Sent(), AllOf(SizeIs(atStart + 1), Each("activate_app")));
}

TEST_F(SocialTest, ASlowStartHoldsNothingUpAndAReturnStartsItAgain) {
    // The service takes 20 seconds to start. Until then nothing is sent, and one second past the
    // delay both activations are there, one for the start and one for the return.
    Desktop().Social.Delay = 20;
    StartAtMenu(*this);
    SetFocus(false);
    SetFocus(true);
    EXPECT_THAT(Sent(), IsEmpty());
    Wait(21);
    EXPECT_THAT(Sent(), SizeIs(2));
}

TEST_F(SocialTest, ProductEventsCarryTheirValues) {
    StartAtMenu(*this);
    FB_Controller::LogViewContentEvent("noads", "EUR", 2.5);
    FB_Controller::LogPurchased("noads", "EUR", 2.5);
    FB_Controller::LogAddToCartEvent("noads", "EUR", 2.5);
    EXPECT_THAT(Sent(),
                Contains(AllOf(HasSubstr("=noads"), HasSubstr("=IAP"), HasSubstr("=EUR"), HasSubstr("=2.5")))
                    .Times(3));
}

}  // namespace
}  // namespace test
