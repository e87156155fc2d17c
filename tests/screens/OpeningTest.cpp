/*
 * Compares screenshots of the splash's first frames, pixel by pixel, to show that only the
 * emblem's area changes after the first one and that the picture then stays still.
 */
#include "support/GameTest.h"

namespace screens {
namespace {

using engine::Bitmap;
using engine::Rect;
using Opening = test::GameTest;

/// Pixels inside or outside `area` that differ between the two pictures.
int Changed(const Bitmap& before, const Bitmap& after, const Rect& area, bool inside) {
    int changed = 0;
    for (int y = 0; y < before.Height; ++y) {
        for (int x = 0; x < before.Width; ++x) {
            // Tests the pixel's centre, so each pixel counts as either inside or outside, never
            // both.
            if (area.Contains({x + 0.5f, y + 0.5f}) == inside && !(before.At(x, y) == after.At(x, y)))
                ++changed;
        }
    }
    return changed;
}

TEST_F(Opening, TheSplashShowsTheFeltAtOnceAndItsEmblemFromTheSecondFrame) {
    Boot();
    const Bitmap first = Screenshot();
    Step();
    const Bitmap second = Screenshot();
    const Rect emblem = AreaOf("Splash/SafeArea/Stage/emblem");
    ASSERT_GT(emblem.width * emblem.height, 10000);
    // A quarter is enough, since parts of the emblem's rectangle may look like the background.
    EXPECT_GT(Changed(first, second, emblem, true), emblem.width * emblem.height / 4);
    EXPECT_EQ(Changed(first, second, emblem, false), 0);
    // Neither comes back for later frames.
    Step(3);
    EXPECT_EQ(Changed(second, Screenshot(), emblem, true), 0);
}

}  // namespace
}  // namespace screens
