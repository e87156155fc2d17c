/*
 * Puts the small tool components on one object of the active scene and reads back what they show,
 * hide or log. Records reach them through the resource store: a test overrides a resource and then
 * starts the initializer again, in that order, so that the new record is taken up. Errors logged
 * during a test gather in the fixture's reports, and two tests compare the whole list, so that an
 * unexpected error fails them just as a missing one does.
 */
#include "game/foundation/BasicTools/BasicToolsInitializer.h"
#include "game/foundation/BasicTools/DebugPanel.h"
#include "game/foundation/BasicTools/Debug_Cheats.h"
#include "game/foundation/BasicTools/VersionCode.h"
#include "game/foundation/BasicTools/fps.h"
#include "game/foundation/ImageDictionary/ImageDictionary.h"
#include "game/foundation/ImageDictionary/ImageDictionaryInitialize.h"
#include "game/foundation/ScriptableBBDD/DBReader.h"
#include "game/foundation/ScriptableBBDD/ScriptableBBDD_Initializer.h"
#include "support/PluginTest.h"
#include "support/Reports.h"

namespace game {
namespace {

using testing::ElementsAre;

class BasicTools : public test::PluginTest {
protected:
    Object& object = Scenes::ActiveRoot().AddChild("Tool");
    test::Reports reports;
};

TEST_F(BasicTools, TheVersionLabelShowsTheRecordsVersionWhichIsTheBuilds) {
    const Text& label = object.Add<Text>();
    auto& version = object.Add<VersionCode>();
    EXPECT_EQ(label.Content, "v " + Desktop.Device.AppVersion()) << "the record and the build disagree";

    // The label was filled as soon as the component was added, so after the new record is loaded
    // UpdateText has to write it again.
    Resources::Override("VersionCode", std::make_shared<VersionCodeSettings>(VersionCodeSettings{"1.4.2"}));
    StartPlugin<BasicToolsInitializer>();
    version.UpdateText();
    EXPECT_EQ(label.Content, "v 1.4.2");

    Resources::Override("VersionCode", std::make_shared<VersionCodeSettings>());
    StartPlugin<BasicToolsInitializer>();
    version.UpdateText();
    EXPECT_EQ(label.Content, "v ");
}

TEST_F(BasicTools, TheImageDictionaryAlwaysAnswersSomethingUsable) {
    constexpr Color kBlack{0, 0, 0, 1};
    StartPlugin<ImageDictionaryInitialize>();
    for (const auto& [key, picture] : ImageDictionary::instance()->ImagesDictionary)
        EXPECT_TRUE(picture) << key;
    EXPECT_EQ(ImageDictionary::GetImage("Hint").Name(), "economy/hint");
    EXPECT_NE(ImageDictionary::GetColor("Coins"), kBlack);
    // An unknown key still gets an answer: an empty image, or opaque black for a colour.
    EXPECT_FALSE(ImageDictionary::GetImage("nothing"));
    EXPECT_EQ(ImageDictionary::GetColor("nothing"), kBlack);

    Resources::Override<ImageDictionary>(ImageDictionary::kResourceName, nullptr);
    StartPlugin<ImageDictionaryInitialize>();
    EXPECT_FALSE(ImageDictionary::GetImage("Hint"));
    EXPECT_EQ(ImageDictionary::GetColor("Coins"), kBlack);
    // One error for the whole test: the unknown colour is reported while a dictionary is loaded,
    // but neither the unknown image nor the lookups made without a dictionary are.
    EXPECT_THAT(reports.Errors, ElementsAre("ImageDictionary: Color nothing not present on dictionary"));
}

TEST_F(BasicTools, TheDebugPanelFakesLevelsAndRefusesBadInput) {
    StartPlugin<ScriptableBBDD_Initializer>();
    auto& panel = object.Add<DebugPanel>();
    panel.FakeInput = object.AddChild("Input", false).Add<TextField>();
    test::RunFrames();
    // The panel has switched its own object off within the first frame; the direct calls below
    // work all the same.
    EXPECT_FALSE(object.ActiveSelf());
    const auto fake = [&](const std::string& input) {
        panel.FakeInput->SetValue(input);
        panel.DebugPanel_FakeLevels();
    };

    // There is no flow yet, so this call gives the first of the four errors. AddFlow then creates
    // the flow whose profile the later calls fill.
    fake("1");
    const Profile& profile = AddFlow();
    // Only "7" is accepted. "3x" is not a number, while "-1" and the highest level plus one are
    // numbers without a level; the refused inputs leave the seven faked levels as they are.
    for (const char* input : {"7", "3x", "-1"}) fake(input);
    fake(std::to_string(DBReader::GetMaxLevel() + 1));
    EXPECT_THAT(reports.Errors,
                ElementsAre("DEBUG_PANEL: NO Encuentro GAMEFLOW", "DEBUG_PANEL: NO ES UN NUMERO",
                            "DEBUG_PANEL: Nivel no encontrado", "DEBUG_PANEL: Nivel no encontrado"));
    ASSERT_EQ(profile.LevelHistory.size(), 7u);
    // Position 1 is the latest beaten level, here the seventh of seven.
    const LevelProfile& last = *profile.GetHistory_MostRecentBeated(1);
    EXPECT_EQ(last.Parameters.ID, 7);
    EXPECT_EQ(last.Level, DBReader::GetRelativeLevelAndTile(7)->RelativeLevel);
    EXPECT_EQ(last.Tile, DBReader::GetRelativeLevelAndTile(7)->Tile);

    // Zero is valid input and empties the history.
    fake("0");
    EXPECT_TRUE(profile.LevelHistory.empty());
}

TEST_F(BasicTools, DevelopersAidsHideThemselves) {
    Object& holder = object.AddChild("Cheats", false);
    Object& cheat = object.AddChild("Cheat");
    // The list is filled before SetActive(true), so that it is complete when the component runs.
    holder.Add<Debug_Cheats>().DebugCheats = {cheat};
    holder.SetActive(true);
    // The length of this frame also decides the counter's first reading below: 1 / 0.025 = 40.00.
    test::RunFrames(1, 0.025f);
    EXPECT_FALSE(cheat.ActiveSelf());
    // Once it has hidden the cheats, the component removes itself from its holder.
    EXPECT_EQ(holder.Get<Debug_Cheats>(), nullptr);

    fps& counter = object.Add<fps>();
    counter.texto = object.Add<Text>();
    EXPECT_FALSE(object.ActiveSelf());
    object.SetActive(true);
    counter.StartRoutine(counter.FPSCOUNTER());
    EXPECT_EQ(counter.texto->Content, "40.00");
    test::RunFor(1.1f);
    EXPECT_EQ(counter.texto->Content, "60.00");
}

}  // namespace
}  // namespace game
