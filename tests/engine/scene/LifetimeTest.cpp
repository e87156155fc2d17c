/*
 * Runs small scenes frame by frame and checks the order of hooks, the end of routines, the
 * delivery of signals and the placing of rectangles. Components write what happens to them into
 * one shared list, which a test clears just before the stretch it measures and then compares
 * whole, so an extra call fails as surely as a lacking one. Changes asked for in the middle of a
 * frame, such as a destruction or a scene load, take effect later, so the tests run frames before
 * they look at the outcome.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

using test::RunFrames;
using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> heard;

struct Probe : Component {
    Action WhenEnabled, WhenUpdated;

    void Note(const std::string& hook) { heard.push_back(Owner().Name + " " + hook); }
    void Hear(int number) { Note(std::to_string(number)); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override {
        Note("enable");
        Call(WhenEnabled);
    }
    void OnStart() override { Note("start"); }
    // Updates are passed on but not noted, or the lists would depend on how many frames ran.
    void OnUpdate() override { Call(WhenUpdated); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

// Adding the probe to a live parent already notes its creation and enabling, so the list is
// cleared afterwards. The start hook comes with a later frame and can still show up.
Probe& NewProbe(std::string name) {
    Probe& probe = Scenes::ActiveRoot().AddChild(std::move(name)).Add<Probe>();
    heard.clear();
    return probe;
}

// The coroutine's frame holds its own share of the counter, so the use count falls back to the
// caller's one share only when that frame is freed.
Routine Count(std::shared_ptr<int> counter, Action afterEach) {
    for (;;) {
        ++*counter;
        Call(afterEach);
        co_await NextFrame();
    }
}

TEST(Scenes, OldSceneEndsBeforeAllOfTheNewWakesAndThenStarts) {
    Scenes::Register("Old", [](Object& root) {
        root.AddChild("old").Add<Probe>().WhenUpdated = [] { Scenes::Load("New"); };
        Probe& kept = root.AddChild("kept").Add<Probe>();
        // Set after Add, yet it must still be heard: the hooks of a scene wait until its builder
        // has returned.
        kept.WhenEnabled = [&kept] { Scenes::Keep(kept.Owner()); };
    });
    Scenes::Register("New", [](Object& root) {
        root.AddChild("a").Add<Probe>();
        root.AddChild("asleep", false).Add<Probe>();
        root.AddChild("b").Add<Probe>();
    });
    Scenes::Load("Old");
    RunFrames();
    heard.clear();
    RunFrames();
    // Both new probes are created and enabled before either starts. The sleeping one notes
    // nothing, and neither does the kept one, since it left the old scene before that scene ended.
    EXPECT_THAT(heard, ElementsAre("old disable", "old destroy", "a create", "a enable", "b create",
                                   "b enable", "a start", "b start"));
    EXPECT_EQ(Scenes::ActiveName(), "New");
    EXPECT_NE(Scenes::World().Descendant("kept"), nullptr);
}

TEST(Scenes, AsynchronousLoadWaitsForActivation) {
    Scenes::Register("Next", [](Object&) {});
    const auto load = Scenes::LoadAsync("Next");
    load->AllowActivation = false;
    RunFrames(5);
    // However many frames pass, progress stops at this mark while activation is withheld; a single
    // frame after the permission finishes the load.
    EXPECT_EQ(load->Progress, SceneLoad::kReady);
    EXPECT_FALSE(Scenes::IsLoaded("Next"));
    load->AllowActivation = true;
    RunFrames();
    EXPECT_TRUE(load->Done && Scenes::IsLoaded("Next"));
}

TEST(Signal, DeliversTheListAsItStoodAndForgetsDestroyedOwners) {
    Signal<int> signal;
    Probe& a = NewProbe("a");
    Probe& b = NewProbe("b");
    const Ref<Probe> ref = a;
    // Changes the list while it is being raised: it takes away one of b's two entries and destroys
    // the owner of the very listener that is running. The first raise still reaches everyone who
    // was listed when it began.
    signal.Add(&a, [&] {
        signal.Remove(&b, &Probe::Hear);
        a.Owner().Destroy();
    });
    signal.Add(&a, &Probe::Hear);
    signal.Add(&b, &Probe::Hear);
    signal.Add(&b, &Probe::Hear);
    signal.Raise(1);
    EXPECT_THAT(heard, ElementsAre("a 1", "b 1", "b 1"));
    EXPECT_TRUE(ref) << "destruction waits for the end of the frame";

    RunFrames();
    // A new component may now sit where the destroyed one was, and the signal and the reference
    // must not take it for the old one. Of b's two equal entries one is left, so the next raise is
    // heard once.
    NewProbe("takes the freed slots");
    signal.Raise(2);
    EXPECT_THAT(heard, ElementsAre("b 2"));
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->Hear(3), std::logic_error);
}

struct Updates : Component {
    void OnUpdate() override { heard.push_back(Owner().Name + " update"); }
};
struct Animates : Component {
    void OnAnimate() override { heard.push_back(Owner().Name + " animate"); }
};
struct UpdatesAndAnimates : Updates {
    void OnAnimate() override { heard.push_back(Owner().Name + " animate"); }
};

TEST(Hooks, UpdateAndAnimateWhatHasThemInTheOrderThatItBecameLive) {
    Object& root = Scenes::ActiveRoot();
    Component& a = root.AddChild("a").Add<UpdatesAndAnimates>();
    root.AddChild("b").Add<Component>();
    root.AddChild("c").Add<Animates>();
    Object& d = root.AddChild("d");
    d.Add<Updates>();
    root.AddChild("e").Add<UpdatesAndAnimates>();
    const auto frame = [] {
        heard.clear();
        RunFrames();
        return heard;
    };
    // Several runs, because the first frame may still visit components without the hook while
    // later frames go through the shortened lists.
    for (int run = 0; run < 3; ++run) {
        EXPECT_THAT(frame(),
                    ElementsAre("a update", "d update", "e update", "a animate", "c animate", "e animate"));
    }
    // Those that had none have left the lists: the others are found in their new places.
    a.SetEnabled(false);
    a.SetEnabled(true);
    d.SetActive(false);
    // Switching off and on between two frames costs a component its place: a now comes after e in
    // both lists. The inactive d is skipped, and joins at the end once it is active again.
    EXPECT_THAT(frame(), ElementsAre("e update", "a update", "c animate", "e animate", "a animate"));
    d.SetActive(true);
    EXPECT_THAT(frame(),
                ElementsAre("e update", "a update", "d update", "c animate", "e animate", "a animate"));
}

TEST(Routine, EndsAndIsFreedHoweverItPullsTheGroundFromUnderItself) {
    Scenes::Register("Empty", [](Object&) {});
    const std::function<void(Probe&)> endings[] = {
        [](Probe& probe) { probe.StopAllRoutines(); }, [](Probe& probe) { probe.Owner().SetActive(false); },
        [](Probe& probe) { probe.Owner().Destroy(); }, [](Probe& probe) { probe.Destroy(); },
        [](Probe&) { Scenes::Load("Empty"); },         [](Probe&) { throw std::runtime_error("broken"); },
    };
    test::LogCapture log;
    for (const auto& end : endings) {
        Probe& probe = NewProbe("probe");
        const auto counter = std::make_shared<int>();
        // The lambda refers to locals of this turn of the loop, so the routine has to be over
        // before the turn ends. Holding the counter by reference also keeps it out of the use
        // count checked below.
        const RoutineHandle routine = probe.StartRoutine(Count(counter, [&] {
            if (*counter == 2) end(probe);
        }));
        EXPECT_EQ(*counter, 1) << "runs to its first wait at once";
        // The first of these frames brings the count to 2 and triggers the ending; the other three
        // would show a routine that went on.
        RunFrames(4);
        EXPECT_EQ(*counter, 2);
        EXPECT_FALSE(routine.Running());
        EXPECT_EQ(counter.use_count(), 1);
    }
    EXPECT_THAT(log.Lines, ElementsAre(HasSubstr("broken")));
}

Routine WaitsOfEachKind(std::vector<std::uint64_t>* frames) {
    const auto note = [&] { frames->push_back(Time::Frame()); };
    co_await Seconds(0);
    note();
    co_await Blend(0.1f, [](float) {});
    note();
    co_await Until([] { return true; });
    co_await EndOfFrame();
    note();
    Time::Scale = 0;
    co_await RealSeconds(0.15f);
    note();
    co_await Seconds(0.05f);
    note();
}

TEST(Routine, WaitsFollowTheirClocks) {
    std::vector<std::uint64_t> frames;
    NewProbe("probe").StartRoutine(WaitsOfEachKind(&frames));
    RunFrames(20, 0.05f);
    // With steps of 0.05 s, the zero wait ends in frame 1 and the blend of 0.1 s two frames later.
    // The condition and the end of the frame both pass within frame 3. The real wait of 0.15 s
    // takes three more frames although time is stopped, and the last wait never ends, because
    // scaled time stands still.
    EXPECT_THAT(frames, ElementsAre(1, 3, 3, 6));
}

TEST(Object, AnchoredRectanglesFollowTheirParent) {
    Object& parent = Scenes::ActiveRoot().AddChild("parent").Place(anchor::BottomLeft, {10, 20}, {200, 100});
    parent.Scale = {2, 2};
    Object& corner = parent.AddChild("corner").Place(anchor::TopRight, {-5, -5}, {20, 10});
    Object& filler = parent.AddChild("filler").Stretch({1, 2, 3, 4});
    // The corner's top right point lies at (195, 95) in the parent, so its lower left is (175,
    // 85). Doubled and moved by (10, 20), that gives (360, 190).
    EXPECT_EQ(corner.WorldRect(), (Rect{360, 190, 40, 20}));
    // The insets run top, right, bottom, left: 200 - 2 - 4 = 194 wide and 100 - 1 - 3 = 96 high,
    // starting at (4, 3), all doubled by the parent's scale.
    EXPECT_EQ(filler.WorldRect(), (Rect{18, 26, 388, 192}));
    corner.SetWorldPosition({50, 60, -1});
    EXPECT_EQ(corner.WorldPosition(), Vec3(50, 60, -1));
}

}  // namespace
}  // namespace engine
