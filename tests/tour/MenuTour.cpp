#include "support/Journeys.h"
#include "support/Tour.h"

namespace test {
namespace {

using MenuTour = TourTest;

TEST_F(MenuTour, Menu) {
    Options.Eu = true;
    StartAtMenu(*this);
    Stop("menu");
}

}  // namespace
}  // namespace test
