/*
 * Checks how toasts are created from a settings record, shown, renewed and hidden, and how long
 * texts are broken into lines. A hand-built template stands behind the styles, and
 * Toast::Initialize() creates toasts from it, either from the shipped record or from one passed in
 * as JSON. Broken records must end in reported errors and an empty screen.
 */
#include "game/toolkit/Toasts/Toast.h"

#include "ToolkitTest.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Templates.h"
#include "engine/ui/CanvasScaler.h"
#include "game/toolkit/Toasts/LineBreaking.h"
#include "game/toolkit/Toasts/ToastObject.h"
#include "game/toolkit/Toasts/ToastSettings.h"

namespace game {
namespace {

void BuildToast(Object& root) {
    auto& toast = root.Add<ToastObject>();
    Object& main = root.AddChild("Main");
    main.Add<Canvas>();
    main.Add<CanvasScaler>().ReferenceResolution = {540, 960};
    Object& box = main.AddChild("Box");
    box.Add<ContentSizeFitter>().FitWidth = true;
    toast.MainPanel = main;
    toast.HorizontalLayout = box.Add<LinearLayout>(LinearLayout::Direction::Row);
    toast.MainText = box.AddChild("Text").Add<Text>();
}

class ToastTest : public ToolkitTest {
protected:
    // Registered before a test calls Toast::Initialize(), which looks the template up by this
    // name.
    ToastTest() { Templates::Register("ToastDefaultPrefab", BuildToast); }

    static ToastObject& Start() {
        Toast::Initialize();
        RunFrames();
        return *Toast::GetFreePrefab("Default");
    }

    // The texts of the toasts in use, which includes one that is still playing its way out.
    static Lines Shown() {
        Lines texts;
        for (const ToastObject* toast : Scenes::FindAll<ToastObject>()) {
            if (toast->InUse()) texts.push_back(toast->MainText->Content);
        }
        return texts;
    }
};

TEST_F(ToastTest, TheShippedStyleIsRenewedInPlaceOnRealTime) {
    Toast::ShowToast("too soon");
    ToastObject& toast = Start();
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_EQ(toast.Owner().Name, "Default_Toast_2");
    toast.OnFinished = Note("finished");
    Time::Scale = 0;

    Toast::ShowToast("first");
    RunFor(2);
    // The second text takes over the same toast and restarts its three seconds: still there at 2 +
    // 2.9 = 4.9 seconds, gone at 5.1. Time::Scale is 0 throughout, so the count must not depend on
    // game time.
    Toast::ShowToast("second");
    RunFor(2.9f);
    EXPECT_THAT(Shown(), ElementsAre("second"));
    RunFor(0.2f);
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_THAT(Heard(), ElementsAre("finished"));
}

TEST_F(ToastTest, OtherStylesGiveEachTextItsOwnToast) {
    // "Gone" has no prefab, which is reported as an error. "Many" prepares a single toast, so the
    // second text needs another one made for it. "Default" is not in this record, which is only
    // logged.
    Toast::Initialize(std::make_shared<ToastSettings>(FromJson<ToastSettings>(R"({"Prefabs": [
        {"Alias": "Gone", "Unique": true},
        {"Alias": "Many", "Prefab": "ToastDefaultPrefab", "ToastToInitialize": 1}]})")));
    Toast::ShowToast("first", "Many");
    RunFor(2);
    Toast::ShowToast("second", "Many");
    Toast::ShowToast("no template", "Gone");
    Toast::ShowToast("no style");
    EXPECT_THAT(Shown(), ElementsAre("first", "second"));
    RunFor(1.1f);
    EXPECT_THAT(Shown(), ElementsAre("second"));
    EXPECT_THAT(Reported.Errors, ElementsAre(testing::HasSubstr("Gone Does not have a prefab!")));
    EXPECT_THAT(Logged.Lines, testing::Contains("Toast Error: Prefab with alias Default Does not Exits."));
}

TEST_F(ToastTest, AMissingRecordIsReportedAndShowsNothing) {
    Resources::Override<ToastSettings>("ToastSettings/ToastSettings", nullptr);
    Toast::Initialize();
    RunFrames();
    Toast::ShowToast("lost");
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_THAT(Reported.Errors, ElementsAre("Toast Initialization Failed: Settings couldnt be loaded",
                                             "Toast Initialization Failed: Settings may be corrupted"));
}

TEST_F(ToastTest, ARecordWithoutItsListIsReportedAsCorrupted) {
    Toast::Initialize(std::make_shared<ToastSettings>(FromJson<ToastSettings>("{}")));
    EXPECT_THAT(Reported.Errors, ElementsAre("Toast Initialization Failed: Settings may be corrupted"));
}

TEST_F(ToastTest, AToastThatIsHidingComesBackForANewText) {
    ToastObject& toast = Start();
    // Zero means no time limit: the text is still up after four seconds and goes only through
    // Skip().
    toast.MaxDuration = 0;
    toast.animator = toast.MainPanel->Add<Animator>();
    toast.animator->AddParameter(toast.AnimControlBool = "shown");
    // "down" lasts half a second and reports its end through the event at 0.5. No transition leads
    // back to "up", so a toast that is called back must be put there in another way.
    toast.animator->Layers = {
        {{{toast.AnimShownState = "up"}, {"down", 0.5f, {}, {{0.5f, [&] { toast.AnimationFinished(); }}}}},
         {{"up", "down", {{"shown", false}}}}}};

    Toast::ShowToast("first");
    RunFor(4);
    toast.Skip();
    RunFor(0.4f);
    EXPECT_THAT(Shown(), ElementsAre("first"));
    // Arrives 0.4 seconds into hiding, before the event at 0.5. That event must no longer fire for
    // this toast, or the second text would vanish with the first.
    Toast::ShowToast("second");
    RunFor(1);
    EXPECT_THAT(Shown(), ElementsAre("second"));
    toast.Skip();
    RunFor(0.6f);
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(ToastTest, BothWaysOfBreakingKeepALongTextOnTheScreen) {
    ToastObject& toast = Start();
    for (const bool wordByWord : {false, true}) {
        toast.OldCalculations = wordByWord;
        Toast::ShowToast("Press the back key once more if you want to end the game for the day now");
        // The line count is read from the finished layout, which takes a frame after the text is
        // set.
        RunFrames();
        EXPECT_EQ(toast.MainText->Layout().Lines().size(), 3) << toast.MainText->Content;
        EXPECT_LE(ScreenRect(toast.HorizontalLayout->Owner()).width, 540);
    }
}

TEST(LineBreakingTest, BreaksAtSpacesOrElseBetweenCharactersAndDropsNone) {
    // With a width of 1 per character and a limit of 6, "ab cde" just fits, and a break replaces
    // the space it falls on. Accented letters count once whatever their bytes. Japanese text
    // without spaces splits after 6 and 12 characters, but a Latin word of twelve letters stays
    // whole on its own line.
    const std::pair<const char*, const char*> cases[] = {
        {"ab cde", "ab cde"},
        {"ab cd efg", "ab cd\nefg"},
        {"ñá éí óúü", "ñá éí\nóúü"},
        {"もう一度押すと終了します。", "もう一度押す\nと終了します\n。"},
        {"abcd\nef gh", "abcd\nef gh"},
        {"", ""},
        {"ab cd efghijklmnop qr", "ab cd\nefghijklmnop\nqr"},
    };
    for (const auto& [text, broken] : cases)
        EXPECT_EQ(BreakLines(text, 6, [](char32_t) { return 1.f; }), broken);
}

}  // namespace
}  // namespace game
