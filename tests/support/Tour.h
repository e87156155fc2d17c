#pragma once

#include <set>

#include "support/GameTest.h"

namespace test {

/// Visits screens. `tools/tour.sh` runs these tests for their pictures.
///
/// Two environment variables change what is pictured: KLONDIKE_TOUR_SIZE, such as "1080x2400", with a notch
/// of so many pixels after a colon, and KLONDIKE_TOUR_LANGUAGE, such as "DE", which the game also starts in,
/// so that the texts that a screen writes once when it opens are in that language too.
class TourTest : public GameTest {
public:
    /// Pictures the screen in both orientations, and checks in every language that no text on it is
    /// untranslated, lacks a glyph, overflows its box, is drawn smaller than 10 px would be on a 540x960
    /// screen, or leaves the screen. It takes a few frames, and leaves the size and the language as they
    /// were. With KLONDIKE_TOUR_LANGUAGE, the game must be in it.
    void Stop(const std::string& name);

protected:
    /// The game starts at the tour's size in portrait, so that a picture taken straight away has it too.
    TourTest();
    /// Turns the screen to the tour's size in that orientation, with its notch.
    void Turn(bool landscape);

private:
    engine::Insets PortraitInsets() const { return {.top = notch_, .bottom = notch_ / 2}; }
    void CheckTexts(const std::string& place);

    engine::Vec2 size_{540, 960};
    float notch_ = 0;
    std::set<std::string> reported_;
};

}  // namespace test
