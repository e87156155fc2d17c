/*
 * Checks small helper functions and value types by calling them directly: drawing and shuffling
 * lists, time texts, rectangle edits, comparisons of vectors and colours, and a list of fixed
 * capacity. There is no shared fixture, but the engine's random generator and active scene are
 * global, so a test whose result depends on the generator's sequence seeds it first.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/LineGraphic.h"
#include "game/foundation/core/Extensions.h"
#include "game/foundation/core/IntVector.h"
#include "game/foundation/core/RangedInt.h"
#include "game/foundation/core/SList.h"

namespace game {
namespace {

using namespace Extensions;
using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(Lists, ShuffleReachesEveryOrderAboutEquallyOften) {
    // A fixed seed makes the counts repeatable. Three items have 3! = 6 orders, so 12000 rounds
    // should give about 2000 each; the margin of 150 is between three and four standard deviations
    // of about 41.
    Random::Seed(1);
    std::map<std::vector<int>, int> seen;
    for (int round = 0; round < 12000; ++round) {
        std::vector list{1, 2, 3};
        Shuffle(list);
        ++seen[list];
    }
    EXPECT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen) EXPECT_NEAR(count, 2000, 150);
}

TEST(Lists, DrawingTakesTheLastItemAndRemovesItsFirstEqual) {
    std::vector list{3, 2, 3};
    // With true the item is returned but stays in the list. The next draw returns the last 3 but
    // erases the equal one at index 0, which leaves 2, 3 and not 3, 2.
    EXPECT_EQ(DrawOne(list, true), 3);
    EXPECT_EQ(DrawOne(list), 3);
    EXPECT_THAT(list, ElementsAre(2, 3));
    EXPECT_EQ(DrawOneRandom(list) + DrawOneRandom(list), 5);
    EXPECT_THROW(DrawOne(list), std::out_of_range);
    EXPECT_THROW(DrawOneRandom(list), std::out_of_range);
}

TEST(TimeTexts, LeaveOutOnlyTheFieldsThatTheirFormAllows) {
    // The texts are joined in the order of the calls below. A negative span counts as zero and
    // fractions are cut off, so 65.9 s reads as 65 s. For 24h + 5s the first form drops the zero
    // hours and the zero minutes, while the second drops just the hours.
    const std::pair<std::chrono::duration<double>, const char*> cases[] = {
        {-3s, "00s|00m 00s|00:00:00|00:00"},
        {65.9s, "01m 05s|01m 05s|00:01:05|01:05"},
        {2h, "02h 00s|02h 00m 00s|02:00:00|02:00:00"},
        {24h + 5s, "1d 05s|1d 00m 05s|1d 00:00:05|1d 00:05"},
    };
    for (const auto& [span, texts] : cases) {
        EXPECT_EQ(ToString_DaysToSeconds_hmsFormat(span) + "|" + ToString_HourToSeconds_hmsFormat(span) +
                      "|" + ToString_DaysToSeconds_digitalFormat(span) + "|" +
                      ToString_MinutesToSeconds_digitalFormat(span),
                  texts);
    }
}

TEST(Rectangles, StayInPlaceWhenPivotOrAnchorsChange) {
    Object& parent = Scenes::ActiveRoot().AddChild("Parent").Place(anchor::Center, {0, 0}, {400, 200});
    Object& element = parent.AddChild("Element").Stretch({10, 20, 30, 40});
    const Rect before = element.WorldRect();
    SetPivot(&element, anchor::TopLeft);
    EXPECT_EQ(element.WorldRect(), before);
    SetAnchors(element, anchor::Right, anchor::Right);
    EXPECT_EQ(element.WorldRect(), before);

    SetWidth(element, 50);
    // The right edge at 7 less the width of 50 puts the left edge at -43. The height of 160 is
    // still that of the stretch: 200 less the margins 10 and 30.
    SetRightBottomPosition(element, {7, 9});
    EXPECT_EQ(element.WorldRect(), (Rect{-43, 9, 50, 160}));
}

TEST(SmallTypes, KeepTheirRules) {
    // Halves round to the even neighbour: 3.5 becomes 4 and 2.5 becomes 2.
    EXPECT_EQ((IntVector{7, 5} / IntVector{2, 2}).ToString(), "(4,2)");
    EXPECT_EQ((IntVector{-9, 0}).Normalize(), IntVector::DIR_HORIZONTAL_BW);
    EXPECT_EQ((RangedInt{3, 3}).GetRandomValue(), 3);
    // The layer number wraps at 32, so 40 tests bit 8.
    EXPECT_TRUE(HasLayer(1 << 8, 40));
    EXPECT_FLOAT_EQ(AngleBetweenVector2({1, 0}, {0, -2}), -90);
    EXPECT_EQ(AngleBetweenVector2({0, 0}, {0, 1}), 0);
}

TEST(SList, GrowsOnlyWhenToldAndRefusesBadIndexes) {
    SList<char> list(0, 2);
    EXPECT_TRUE(list.Add('a') && list.Add('b'));
    EXPECT_FALSE(list.Add('c'));
    list.IncreaseCapacity(1);
    EXPECT_TRUE(list.Add('c'));
    list.RemoveAt(0);
    EXPECT_EQ((std::string{list[0], list[1]}), "bc");
    // There are three slots by now but two items, so index 2 is refused as well.
    for (const int index : {-1, 2, 3}) EXPECT_THROW(list.RemoveAt(index), std::out_of_range);
    EXPECT_EQ(list.Count(), 2);
}

TEST(Lists, TheSystemFormsLeaveTheEnginesGeneratorAlone) {
    const std::vector sorted{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    Random::Seed(1);
    const int next = Random::Range(0, 1'000'000);
    // Seeding again rewinds the generator, so the last draw of the test equals `next` if nothing
    // in between has used it.
    Random::Seed(1);
    std::vector list = sorted;
    std::mt19937 generator(5);
    Shuffle_System(list, generator);
    EXPECT_NE(list, sorted);
    Shuffle_System(list);
    EXPECT_THAT(list, testing::UnorderedElementsAreArray(sorted));
    EXPECT_THAT(sorted, testing::Contains(RandomIndex_System(list)));
    EXPECT_EQ(Random::Range(0, 1'000'000), next);
}

TEST(Lists, IndexesGoByIdentity) {
    const int a = 1, b = 1, c = 1;
    // The result holds positions in the first list, in the order of the second: &b gives 1, &c is
    // not found and is left out, &a gives 0. The three ints are equal, so a comparison by value
    // could not tell them apart.
    EXPECT_THAT(ListOfIndexes<const int*>({&a, &b}, {&b, &c, &a}), ElementsAre(1, 0));
}

TEST(Comparisons, OnlyAColoursMarginIncludesItsEnd) {
    EXPECT_FALSE(CompareVector2({0, 0}, {0, 0.5f}, 0.5f));
    EXPECT_TRUE(CompareVector3({0, 0, 0}, {0, 0, -0.25f}, 0.5f));
    EXPECT_TRUE(CompareColor({0, 0, 0, 1}, {0, 0, 0, 0.5f}, 0.5f));
    EXPECT_FALSE(CompareColor({0, 0, 0, 1}, {0, 0, 0, 0.25f}, 0.5f));
    // The tolerance grows with the values: a gap of 1 passes at ten million, but 1e-7 against zero
    // does not.
    EXPECT_TRUE(Aprox(Vec2(1e7f, 0), Vec2(1e7f + 1, 0)));
    EXPECT_FALSE(Aprox(Vec3(0), Vec3(0, 0, 1e-7f)));
    EXPECT_EQ(VectorSign(Vec2(1, -1)), 1);
    EXPECT_EQ(VectorSign(Vec3(1, -1, -1)), -1);
}

TEST(SceneHelpers, ReachAnimatorsLinesAndLayerNames) {
    Object& object = Scenes::ActiveRoot().AddChild("Object");
    auto& animator = object.Add<Animator>();
    animator.AddParameter("open");
    EXPECT_TRUE(ParameterExists(animator, "open"));
    EXPECT_FALSE(ParameterExists(animator, "Open"));

    auto& line = object.Add<LineGraphic>();
    line.Points.resize(5);
    SetStartEnd(line, {1, 2}, {3, 4});
    EXPECT_THAT(line.Points, ElementsAre(Vec2(1, 2), Vec2(3, 4)));

    std::array<std::string, kLayerCount> names;
    names[7] = "Interface";
    names[8] = "Cards";
    EXPECT_THAT(GetAll(names, true), ElementsAre("Interface", "Cards"));
    EXPECT_THAT(GetAll(names, false), ElementsAre("Cards"));
}

}  // namespace
}  // namespace game
