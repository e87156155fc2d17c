/*
 * Drives the pop-up system from start-up to closing: pooled dialogs built from presets,
 * full-screen sheets, their answers to taps and the back key, the settings records and panel
 * animations. The fixture registers templates and settings, and Start then lets the manager build
 * its pool and sheets from them. For that reason a test adds sheets, swaps templates or turns
 * animation on before it calls Start. Answers gathers the dialogs' responses, while Heard, Logged
 * and Reported hold the other traces.
 */
#include "ToolkitTest.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Pointer.h"
#include "game/presentation/TavloLocalization/Localization.h"
#include "game/progression/GameFlow/GameFlow.h"
#include "game/progression/GameFlow/LoadingScreenManager.h"
#include "game/toolkit/PopUps/AdvancedPopUp.h"
#include "game/toolkit/PopUps/PopUp.h"
#include "game/toolkit/PopUps/PopUpObject.h"
#include "game/toolkit/ui/Template_Animation_UIPanel.h"

namespace game {
namespace {

using enum PopUpResponse;
using testing::HasSubstr;

// kOk lies between kYes and kNo, so the three buttons do not overlap, and kOutside is far enough
// up to miss them all and reach only the background.
constexpr Vec2 kOk{270, 300}, kYes{100, 300}, kNo{440, 300}, kOutside{270, 900};
constexpr float kClip = 0.25f;

// Counts how often it is enabled and how often it is initialized, as the two differ: start-up
// enables a sheet without showing it. SeenAwake stays true once the sheet has been enabled while
// the sheets' camera was on.
class Sheet : public AdvancedPopUp {
public:
    int Wakes = 0, Shows = 0;
    bool SeenAwake = false;

    void InitializePopUp() override { ++Shows; }
    void ClosePopUp() override { Owner().SetActive(false); }

protected:
    void OnEnable() override {
        ++Wakes;
        SeenAwake |= PopUp::AdvPopUpCamera->Enabled();
    }
};

class PopUpTest : public ToolkitTest {
protected:
    PopUpTest() {
        Scenes::PersistentRoot().AddChild("Flow").Add<GameFlow>();
        // Spanish is fixed here because tests compare translated texts, such as "Jugar" for
        // "<PLAY>".
        Localization::Initialize(nullptr, DeviceLanguage::Spanish);
        Templates::Register("PopUpPrefabs\\PopUpPool", [](Object& root) { root.Add<Camera>(); });
        // The builder runs when an instance is made, not here, so it sees the value that Animated
        // has by then.
        Templates::Register("PopUpPrefabs/PopUpObject", [this](Object& root) { BuildDialog(root); });
        Settings->Presets.push_back(std::make_shared<PopUpPreset>(PopUpPreset{
            .Alias = "Ask", .Type = PopUpType::YesNoPanel, .TitleText = "<PLAY>", .YesText = "<YES>"}));
        Resources::Override("AdvancedPopUpSettings", Sheets);
    }

    void BuildDialog(Object& root) const {
        auto& dialog = root.Add<PopUpObject>();
        root.Add<Canvas>();
        Object& main = root.AddChild("Main").Stretch();
        const auto addButton = [&](Object& parent, Vec2 at, void (PopUpObject::*action)()) -> Object& {
            Object& box = AddBox(parent, at);
            box.Add<ClickArea>().OnClick.Add(&dialog, action);
            box.SetActive(true);
            return box;
        };
        dialog.MainPanel = main;
        // Added before the other panels so that it lies beneath them. It fills the whole area, and
        // on top it would catch the taps meant for the buttons.
        dialog.BackgroundPanel = addButton(main, {}, &PopUpObject::ButtonOutside).Stretch();
        dialog.OkPanel = main.AddChild("Ok").Stretch();
        dialog.YesNoPanel = main.AddChild("YesNo").Stretch();
        dialog._OkText = addButton(*dialog.OkPanel, kOk, &PopUpObject::ButtonOK).Add<Text>();
        dialog._YesText = addButton(*dialog.YesNoPanel, kYes, &PopUpObject::ButtonYes).Add<Text>();
        dialog._NoText = addButton(*dialog.YesNoPanel, kNo, &PopUpObject::ButtonNo).Add<Text>();
        dialog._TitlePanel = main.AddChild("Title");
        dialog._TitleText = dialog._TitlePanel->Add<Text>();
        dialog._ContentPanel = main.AddChild("Content");
        dialog._ContentText = dialog._ContentPanel->AddChild("Text").Add<Text>();
        dialog._ContentImage = dialog._ContentPanel->AddChild("Image").Add<Image>();
        // Without an animator a dialog opens and closes at once, which lets most tests tap with no
        // wait.
        if (!Animated) return;
        dialog.Animator = main.Add<Animator>();
        dialog.Animator->Layers = {{{{"in", kClip}, {"out", kClip}}}};
        // The assignment inside the call gives the dialog and the animator the same parameter
        // name.
        dialog.Animator->AddParameter(dialog.AnimatorControlBool = "open");
        dialog.OpeningStateName = "in";
        dialog.ClosingStateName = "out";
    }

    void AddSheet(const std::string& alias, bool backClosable) {
        // Captures by value, because the builder runs during Start, when the caller's alias may be
        // gone.
        Templates::Register(alias + "Template", [=](Object& root) {
            root.Add<Canvas>().Mode = CanvasMode::Camera;
            root.Add<Sheet>().AndroidBackClosable = backClosable;
        });
        Sheets->AdvancedPopUp.Add(alias, alias + "Template");
    }
    static Sheet& SheetOf(const std::string& alias) {
        // Valid only after Start, which creates the sheets. The cast throws if the alias belongs
        // to another kind of pop-up.
        return dynamic_cast<Sheet&>(*PopUp::i()->AdvancedPopUps.At(alias));
    }

    void Start() {
        PopUp::Initialize(Note("done"));
        RunFrames(3);
        // A failed ASSERT leaves only this helper, so the calling test would still go on.
        ASSERT_THAT(Heard(), ElementsAre("done"));
    }

    /// Answers the instance that shows it.
    PopUpObject& Show(const std::string& alias, const std::function<void(PopUpPreset&)>& change = {}) {
        // The change runs after the callback is set, so it can override any field of the preset.
        const auto preset = PopUp::GetPreset(alias);
        preset->ResponseCallback = Record;
        Call(change, *preset);
        // Fetched before the show, while it is still free, and relies on ShowPopUp taking the same
        // one. That holds only for presets that use the "Default" prefab.
        PopUpObject& instance = *PopUp::GetFreePrefab("Default");
        PopUp::ShowPopUp(preset);
        return instance;
    }

    bool Animated = false;
    std::shared_ptr<PopUpSettings> Settings = Resources::Load<PopUpSettings>("PopUpSettings");
    std::shared_ptr<AdvancedPopUpSettings> Sheets = std::make_shared<AdvancedPopUpSettings>();
    std::vector<PopUpResponse> Answers;
    PopUpCallback Record = [this](PopUpResponse response) { Answers.push_back(response); };
};

TEST_F(PopUpTest, EachControlAnswersOnceClosesAndRestartsTime) {
    Start();
    // A yes/no dialog shows no OK button, so a tap at kOk falls through to the background and
    // counts as ClickOutside. An unknown alias still gets a dialog, one with OK.
    const std::tuple<const char*, Vec2, PopUpResponse> cases[] = {
        {"Ask", kYes, Yes}, {"Ask", kNo, No}, {"Unknown", kOk, Ok}, {"Ask", kOk, ClickOutside}};
    for (const auto& [alias, at, answer] : cases) {
        PopUp::ShowPopUp(alias, Record);
        EXPECT_TRUE(PopUp::IsAnyPopUpActive());
        EXPECT_EQ(Time::Scale, 0);
        Tap(at);
        // The dialog is already closed by the first tap, so this one must not add a second answer.
        Tap(at);
        EXPECT_THAT(std::exchange(Answers, {}), ElementsAre(answer));
        EXPECT_FALSE(PopUp::IsAnyPopUpActive());
        EXPECT_EQ(Time::Scale, 1);
    }
}

TEST_F(PopUpTest, APresetCanRefuseTheOutsideAndTheBackKeyOrLetThePointerThrough) {
    Start();
    PopUpObject& stubborn = Show("Ask", [](PopUpPreset& preset) {
        preset.ClickOutsideCloses = preset.StopTime = false;
        preset.DisableBackButton = true;
    });
    Tap(kOutside);
    Send(Key::Back);
    EXPECT_TRUE(stubborn.InUse());
    EXPECT_EQ(Time::Scale, 1);
    // Closing from code gives no answer, which the empty Answers at the end confirms.
    stubborn.Close();

    Show("Ask", [](PopUpPreset& preset) { preset.ClickThrough = true; });
    RunFrames();
    EXPECT_EQ(Pointer::HitAt(kOutside), nullptr);
    EXPECT_THAT(Answers, IsEmpty());
}

TEST_F(PopUpTest, AReusedInstanceShowsOnlyWhatItsPresetHas) {
    Start();
    PopUpObject& dialog = Show("Ask", [](PopUpPreset& preset) {
        preset.ContentText.clear();
        preset.ContentImage = Sprite::RoundedBox(4);
    });
    EXPECT_EQ(dialog._TitleText->Content, "Jugar");
    EXPECT_EQ(dialog._YesText->Content, "Sí");
    EXPECT_TRUE(dialog._ContentImage->IsLive());
    EXPECT_FALSE(dialog._ContentText->IsLive());
    dialog.Close();

    // The closed dialog is free again and serves this show too, so the checks below on the old
    // reference prove that the earlier title and image are gone.
    Show("Default", [](PopUpPreset& preset) {
        preset.TitleText.clear();
        preset.ContentText = "<PLAY>";
        preset.AutoTranslate = false;
    });
    EXPECT_FALSE(dialog._TitleText->IsLive());
    EXPECT_FALSE(dialog._ContentImage->IsLive());
    EXPECT_TRUE(dialog._ContentText->IsLive());
    EXPECT_EQ(dialog._ContentText->Content, "<PLAY>");
}

TEST_F(PopUpTest, ThePoolGrowsAndTheLastShownIsOnTop) {
    Start();
    const std::vector<PopUpObject*> shown{&Show("Default"), &Show("Default"), &Show("Default")};
    EXPECT_EQ(shown[0]->Owner().Name, "Default_PopUp_3");
    EXPECT_EQ(shown[2]->Owner().Name, "Default_PopUp_4");
    // All three dialogs have OK at the same point, so each tap reaches only the topmost. After the
    // first, numbers 0 and 1 are still in use; after the last, none is.
    for (int top = 2; top >= 0; --top) {
        Tap(kOk);
        for (int index = 0; index < 3; ++index) EXPECT_EQ(shown[index]->InUse(), index < top);
    }
    EXPECT_EQ(PopUp::GetConfigPool("Default")->size(), 3);
}

TEST_F(PopUpTest, TwoShowsOfOneAliasShareOneAnswerButACallbackMayAskAgain) {
    Start();
    PopUp::ShowPopUp("Ask", [](PopUpResponse) { ADD_FAILURE(); });
    // The later callback replaces the earlier one for this alias, and it is used up by the first
    // tap, so the tap on No adds nothing.
    PopUp::ShowPopUp("Ask", Record);
    Tap(kYes);
    Tap(kNo);
    EXPECT_THAT(std::exchange(Answers, {}), ElementsAre(Yes));

    // The callback sets a new one for the same alias while it runs. If the old one were cleared
    // only after the call, Record would be lost and the No never heard.
    PopUp::ShowPopUp("Ask", [&](PopUpResponse) { PopUp::ShowPopUp("Ask", Record); });
    Tap(kYes);
    Tap(kNo);
    EXPECT_THAT(Answers, ElementsAre(No));
}

TEST_F(PopUpTest, ButtonsAreLockedWhileItOpensAndClosesButTheBackKeyIsNot) {
    // Has to precede Start, which builds the pooled dialogs.
    Animated = true;
    Start();
    PopUpObject& dialog = Show("Ask");
    EXPECT_TRUE(dialog.Animator->GetBool("open"));
    Tap(kYes);
    EXPECT_THAT(Answers, IsEmpty());
    RunFor(kClip);
    Tap(kYes);
    EXPECT_FALSE(dialog.Animator->GetBool("open"));
    // The closing clip lasts 0.25 seconds: the dialog is still there after 0.2 and gone after 0.3.
    // The clips run although the open dialog has stopped game time.
    RunFor(kClip - 0.05f);
    EXPECT_TRUE(PopUp::IsAnyPopUpActive());
    RunFor(0.1f);
    EXPECT_FALSE(PopUp::IsAnyPopUpActive());

    Show("Ask");
    RunFor(kClip / 2);
    Send(Key::Back);
    // About 0.31 seconds have passed since the show, so the opening clip's time is over, but only
    // 0.19 since the back key, so the dialog is still closing. The end of the opening must not
    // unlock the buttons of a closing dialog.
    RunFor(kClip * 0.75f);
    EXPECT_TRUE(dialog.InUse());
    EXPECT_FALSE(dialog.ButtonsActive);
    EXPECT_THAT(Answers, ElementsAre(Yes, No));
}

TEST_F(PopUpTest, WhatIsMissingIsLoggedAndStartUpStillEnds) {
    // An empty builder replaces the fixture's pool template, so the pool can't be found and has no
    // camera.
    Templates::Register("PopUpPrefabs\\PopUpPool", {});
    Templates::Register("Bare", [](Object&) {});
    // Only the last entry is usable. The others are a null, a template that is not registered and
    // one without a PopUpObject, and each must be passed over without stopping start-up.
    Settings->Prefabs = FromJson<PopUpSettings>(R"({"Prefabs": [
        null, {"Alias": "A", "Prefab": "Gone"}, {"Alias": "B", "Prefab": "Bare"},
        {"Alias": "Default", "Prefab": "PopUpPrefabs/PopUpObject"}]})")
                            .Prefabs;
    Start();
    // A show with an empty callback is refused and logged, as nobody would hear the answer.
    PopUp::ShowPopUp("Ask", {});
    Show("Ask", [](PopUpPreset& preset) { preset.AliasOfThePrefabToUse = "C"; });
    PopUp::ShowAdvancedPopUp("Shop");

    EXPECT_FALSE(PopUp::IsAnyPopUpActive());
    EXPECT_THAT(Logged.Lines,
                testing::IsSupersetOf({"PopUp: Cannot find Pool Prefab", "Error Inesperado",
                                       "PopUp Initialization Failed: the Prefab Setting A Does not have a "
                                       "prefab!\n Ignoring this ConfigSpawning",
                                       "PopUp Initialization Failed: the Prefab Setting B Does not have a "
                                       "'PopUpObject' Script attached\n Ignoring this ConfigSpawning",
                                       "PopUp ignorado al no tener respuesta",
                                       "PopUp Error: Prefab with alias C Does not Exits."}));
    EXPECT_THAT(Reported.Errors,
                ElementsAre(HasSubstr("does not have a Camera"), "PopUp: Advanced PopUp 'Shop' not found"));
}

TEST_F(PopUpTest, WithoutAManagerOrRecordsNothingIsShown) {
    EXPECT_FALSE(PopUp::IsAnyPopUpActive());
    // The single query above reports the line twice, so two equal entries are expected.
    EXPECT_EQ(Reported.Errors, Lines(2, "PopUp: No hay local!, error gordo..."));

    Resources::Override<PopUpSettings>("PopUpSettings", nullptr);
    Resources::Override<AdvancedPopUpSettings>("AdvancedPopUpSettings", nullptr);
    Start();
    PopUp::ShowPopUp("Default", Record);
    EXPECT_FALSE(PopUp::IsAnyPopUpActive());
    EXPECT_THAT(Logged.Lines, testing::Contains(HasSubstr("Settings couldnt be loaded")).Times(2));
}

TEST_F(PopUpTest, FullScreenPopUpsWakeOnceUnseenAndAreInitializedAtEveryShow) {
    AddSheet("Shop", true);
    Sheets->AdvancedPopUp.Add("Broken", "Gone");
    Start();
    Sheet& shop = SheetOf("Shop");
    EXPECT_TRUE(PopUp::initializated);
    EXPECT_EQ(shop.Wakes, 1);
    // The first enabling happened while the sheets' camera was off, so the player sees nothing of
    // it.
    EXPECT_FALSE(shop.SeenAwake);
    EXPECT_FALSE(PopUp::IsAnyPopUpActive());
    EXPECT_EQ(shop.Owner().Get<Canvas>()->RenderCamera, PopUp::AdvPopUpCamera);
    EXPECT_THAT(Reported.Errors, ElementsAre(HasSubstr("Broken")));

    PopUp::ShowAdvancedPopUp("Shop");
    // Showing a sheet that is already open initializes it again, whether it is named by alias or
    // by reference.
    PopUp::ShowAdvancedPopUp(shop);
    EXPECT_EQ(shop.Shows, 2);
    EXPECT_TRUE(shop.SeenAwake);
    EXPECT_TRUE(PopUp::IsAdvancedPopUpActive("Shop"));
}

TEST_F(PopUpTest, OneBackPressAnswersTheDialogAndClosesEveryClosableSheet) {
    AddSheet("Shop", true);
    AddSheet("Win", false);
    AddSheet("Settings", true);
    Start();
    for (const auto& alias : Sheets->AdvancedPopUp.Keys()) PopUp::ShowAdvancedPopUp(alias);
    Show("Default");

    // One press reaches the dialog, which answers Ok as it has no No button, and also the sheets
    // behind it. "Win" stays because it is not closable this way.
    Send(Key::Back);
    EXPECT_THAT(Answers, ElementsAre(Ok));
    EXPECT_FALSE(PopUp::IsAdvancedPopUpActive("Shop") || PopUp::IsAdvancedPopUpActive("Settings"));
    EXPECT_TRUE(PopUp::IsAdvancedPopUpActive("Win"));
    PopUp::CloseAllAdvancedPopUps();
    EXPECT_FALSE(PopUp::IsAnyPopUpActive());
}

TEST_F(PopUpTest, TheWaitForAnInterstitialEndsWithItOrAfterHalfASecond) {
    AddSheet("Shop", true);
    Start();
    PopUp::ShowAdvancedPopUp("Shop");
    SheetOf("Shop").WaitInterstitial(Note("none pending"));
    EXPECT_THAT(Heard(), ElementsAre("none pending"));

    LoadingScreenManager::WaitInterstitial = true;
    SheetOf("Shop").WaitInterstitial(Note("timed out"));
    RunFor(0.4f);
    // Starts 0.4 seconds after the first wait. At 0.55 the first has passed its half second, while
    // this one has waited only 0.15 and ends because the flag is cleared.
    SheetOf("Shop").WaitInterstitial(Note("closed"));
    EXPECT_THAT(Heard(), IsEmpty());
    RunFor(0.15f);
    EXPECT_THAT(Heard(), ElementsAre("timed out"));
    LoadingScreenManager::WaitInterstitial = false;
    RunFrames();
    EXPECT_THAT(Heard(), ElementsAre("closed"));
}

TEST(PopUpSettingsTest, EditingKeepsAliasesApart) {
    auto settings = FromJson<PopUpSettings>(R"({
        "Prefabs": [{"Alias": "Wide"}, {"Alias": "Wide2"}],
        "Presets": [{"Alias": "Default"}, {"Alias": "A"}, {"Alias": "A"}, {"Alias": "A"}]})");
    // The first "A" keeps its name and the later ones get numbers. "Default" is reserved, so a
    // preset with that alias is renamed.
    settings.CheckDoubleNames_Presets();
    EXPECT_THAT(settings.GetAllPresetsAlias(), ElementsAre("CannotBeDefault", "A", "A1", "A2"));
    EXPECT_EQ(settings.GetPreset("Unknown")->Alias, "New PopUp Preset");
    EXPECT_EQ(settings.CheckPresetName(1, "A"), "A");
    EXPECT_EQ(settings.CheckPresetName(2, "A"), "A2");
    EXPECT_EQ(settings.CheckPrefabName(1, "Wide7"), "Wide71");
    EXPECT_EQ(settings.CheckPrefabName(0, "Wide"), "Wide2");
}

using PanelAnimationTest = ToolkitTest;

TEST_F(PanelAnimationTest, CallbacksRunOnceAtTheEndOfTheirOwnDirection) {
    Object& body = Page.AddChild("Body", false);
    auto& animator = body.Add<Animator>();
    auto& panel = Page.Add<Template_Animation_UIPanel>();
    animator.AddParameter("active");
    animator.AddParameter("instant");
    // The panel learns that a clip has ended only through these events at its last moment. The
    // transition without a source name has to serve both "hidden" and "out".
    animator.Layers = {{{{"hidden"},
                         {"in", 1, {}, {{1, [&] { panel.Animator_FireInEnds(); }}}},
                         {"out", 1, {}, {{1, [&] { panel.Animator_FireOutEnds(); }}}}},
                        {{"", "in", {{"active", true}}}, {"in", "out", {{"active", false}}}}}};
    // At double speed a clip of one second ends after 0.5, so the waits of 0.55 below just cover
    // it.
    panel.AnimatorSpeed = 2;
    panel.OnAnimationInEnds.AddUnowned(Note("in"));
    panel.OnAnimationOutEnds.AddUnowned(Note("out"));
    panel.OnAnimationEnds.AddUnowned(Note("either"));

    // Requested while the animated body is inactive, so it has to wait and take effect once the
    // body wakes.
    panel.StartEnterAnimation(Note("first"));
    RunFrames(3);
    body.SetActive(true);
    RunFrames();
    EXPECT_TRUE(animator.GetBool("active"));
    panel.StartExitAnimation(Note("left"), true);
    EXPECT_TRUE(animator.GetBool("instant"));
    RunFor(0.55f);
    // The enter animation was cut short, so "first" is not called yet; it stays queued for the
    // next enter that reaches its end.
    EXPECT_THAT(Heard(), ElementsAre("left", "out", "either"));

    panel.StartEnterAnimation(Note("second"));
    RunFor(0.55f);
    // A second end event finds the queued callbacks used up, so only the lasting "in" and "either"
    // listeners hear it.
    panel.Animator_FireInEnds();
    EXPECT_THAT(Heard(), ElementsAre("first", "second", "in", "either", "in", "either"));
}

}  // namespace
}  // namespace game
