/*
 * Checks the components that put translations on screen: texts, texts with links, and an image
 * chosen by language. They listen to Localization while enabled, so the tests change the language
 * and then read Content or Picture. Links are tested by pushing pointer events at the place where
 * the layout drew a character. The fixed screen size and label widths decide where lines wrap and
 * where taps land.
 */
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/presentation/SoundFrameWork/SoundSystem.h"
#include "game/presentation/SoundFrameWork/SoundSystemInitializer.h"
#include "game/presentation/TavloLocalization/Localization.h"
#include "game/presentation/TavloLocalization/LocalizationImageSwitcher.h"
#include "game/presentation/TavloLocalization/LocalizationText_Hyperlink.h"
#include "support/LogCapture.h"
#include "support/PluginTest.h"
#include "support/Reports.h"

namespace game {
namespace {

using enum DeviceLanguage;
using testing::ElementsAre;
using testing::IsEmpty;

class LocalizedComponents : public test::PluginTest {
protected:
    LocalizedComponents() {
        Screen::Resize(1000, 1000);
        canvas.Add<Canvas>();
    }

    // The object stays inactive until the key is set, since enabling the label makes it translate
    // at once. All labels are centred on the canvas, so two active ones lie over each other.
    template <class Label = LocalizationText>
    Label& AddLabel(const std::string& key, float width = 800) {
        Object& object = canvas.AddChild("Label", false).Place(anchor::Center, {0, 0}, {width, 400});
        Label& label = object.Add<Label>();
        label.Key = key;
        object.SetActive(true);
        return label;
    }

    // The empty key leaves Content as written here. A frame has to pass before the links and the
    // layout can be read.
    LocalizationText_Hyperlink& AddLinks(const std::string& markup, float width = 800) {
        auto& label = AddLabel<LocalizationText_Hyperlink>("", width);
        label.Content = markup;
        test::RunFrames();
        return label;
    }

    // Taps the middle of a drawn character. Half its width to the right of the cursor and half the
    // font size down gives the middle in layout units; the origin and the label's matrix turn that
    // into pixels. The index counts characters of the laid-out text, without the markup, and at()
    // throws when it is out of range.
    static void TapCharacter(Text& label, int index) {
        const TextLayout::Character character = label.Layout().Characters().at(index);
        const Vec2 middle = character.Cursor + Vec2(character.Width, -label.Style.Size) / 2.f;
        const Vec2 pixel = LocalToScreen(label.Owner()) * (label.LayoutOrigin() + middle);
        // Down and up at the same pixel make a click, and the frames after them let the input be
        // handled.
        Input::Push(Input::PointerEvent{Input::PointerEvent::Kind::Down, pixel});
        Input::Push(Input::PointerEvent{Input::PointerEvent::Kind::Up, pixel});
        test::RunFrames(2);
    }

    Object& canvas = Scenes::ActiveRoot().AddChild("Canvas");
};

TEST_F(LocalizedComponents, ATextWaitsForTheTablesAndFollowsTheLanguageWhileEnabled) {
    LocalizationText& label = AddLabel("<CLOSE>");
    label.ForceAllCaps = true;
    Localization::Initialize(nullptr, English);
    EXPECT_EQ(label.Content, "CLOSE");

    Localization::ChangeLanguage(Japanese);
    EXPECT_EQ(label.Content, "閉じる");
    EXPECT_THAT(label.Style.Font, testing::HasSubstr("CJK JP"));

    // A disabled label misses the change to Russian and keeps its old text; enabling it must catch
    // up without another change.
    label.Owner().SetActive(false);
    Localization::ChangeLanguage(Russian);
    EXPECT_EQ(label.Content, "閉じる");
    label.Owner().SetActive(true);
    EXPECT_EQ(label.Content, "ЗАКРЫТЬ");

    std::vector<std::string> rebuilt;
    label.OnTranslated.Add(&label, [&](const std::string& text) { rebuilt.push_back(text); });
    // The listener was added after the text had changed, yet it hears of it: the event comes with
    // a later frame, and once, not in each of the three.
    test::RunFrames(3);
    EXPECT_THAT(rebuilt, ElementsAre("ЗАКРЫТЬ"));
}

TEST_F(LocalizedComponents, ATextKeepsItsArgumentsAndSurvivesBadKeys) {
    Localization::Initialize(nullptr, English);
    test::LogCapture log;
    LocalizationText& label = AddLabel("<LEVEL_N>");
    // With no arguments given, the placeholder shows as "arg1".
    EXPECT_EQ(label.Content, "Level arg1");
    // Unknown stands for the selected language. The argument is kept by the label, so the change
    // to Spanish puts the 5 in again.
    label.Translate(Unknown, {"5"});
    Localization::ChangeLanguage(Spanish);
    EXPECT_EQ(label.Content, "Nivel 5");

    label.Translate("<YES>");
    // The unknown key is refused but the language is taken, so the label shows the earlier <YES>
    // in French.
    label.Translate("<NOWHERE>", French);
    EXPECT_EQ(label.Content, "Oui");

    // Neither an empty nor an unknown key may wipe the text. The log holds one line for all of
    // this, though the unknown key was used twice, and nothing for the empty one.
    for (const char* key : {"", "<NOWHERE>"}) {
        label.Key = key;
        label.Translate();
        EXPECT_EQ(label.Content, "Oui");
    }
    EXPECT_THAT(log.Lines, ElementsAre("Localization Error: Key not found: <NOWHERE>"));
}

TEST_F(LocalizedComponents, ATappedLinkOpensItsAddressAndSounds) {
    AddFlow();
    StartPlugin<SoundSystemInitializer>();
    auto& label = AddLinks("é <url=one>ab</url> or <url=two>cd</url>");
    label.OnClickSound = "click";
    // "é ab or cd" has ten characters: the markup is not counted, and é counts once though it
    // takes two bytes in UTF-8.
    EXPECT_EQ(label.Layout().Characters().size(), 10u);
    EXPECT_THAT(label.links, ElementsAre("one", "two"));
    EXPECT_THAT(label.underlined, ElementsAre(2, 3, 4, 8, 9, 10));

    // Character 5 is the "o" of "or", outside both links; 9 is the "d" that ends the second one.
    TapCharacter(label, 5);
    EXPECT_FALSE(SoundSystem::i()->IsPlayingSound("click"));
    TapCharacter(label, 9);
    EXPECT_TRUE(SoundSystem::i()->IsPlayingSound("click"));
    EXPECT_THAT(Desktop.Device.OpenedUrls, ElementsAre("two"));
}

TEST_F(LocalizedComponents, WrappedAndRightToLeftLinksCanBeTappedAtBothEnds) {
    // The narrow width forces the link onto more than one line, and the ASSERT makes sure it did.
    // Characters 9 and 24 are the first and last of the link, and 15 is the "o" of "of" between
    // them.
    auto& wrapped = AddLinks("Read our <url=terms>terms of service</url>", 260);
    ASSERT_GT(wrapped.Layout().Lines().size(), 1u);
    for (const int character : {9, 15, 24}) TapCharacter(wrapped, character);
    // Switched off so that it cannot take the taps meant for the next label in the same place.
    wrapped.Owner().SetActive(false);

    auto& arabic = AddLinks("اقرأ <url=ar>الشروط</url> هنا");
    // In reading order the linked word covers characters 5 to 10, so its two ends open "ar", while
    // 0 and 13, in the words around it, open nothing.
    for (const int character : {0, 5, 10, 13}) TapCharacter(arabic, character);
    EXPECT_THAT(Desktop.Device.OpenedUrls, ElementsAre("terms", "terms", "terms", "ar", "ar"));
}

TEST_F(LocalizedComponents, MalformedLinksAreDrawnAsWritten) {
    // The first tag is never closed by ">", and in the second the only ">" is that of "</url>".
    // Plain ASCII makes bytes and characters equal, so the size shows that nothing was cut out.
    for (const std::string markup : {"see <url=nowhere", "see <url=nowhere here</url>."}) {
        auto& label = AddLinks(markup);
        EXPECT_EQ(label.Layout().Characters().size(), markup.size());
        EXPECT_THAT(label.links, IsEmpty());
    }
}

TEST_F(LocalizedComponents, AnImageSwitcherFallsBackAndWarns) {
    Localization::Initialize(nullptr, English);
    test::Reports reports;
    const Sprite heart = Sprite::Load("icons/heart"), club = Sprite::Load("icons/club");
    Object& object = canvas.AddChild("Flag");
    const Image& image = object.Add<Image>();
    // Added before Images is set, which accounts for the first of the two warnings.
    auto& switcher = object.Add<LocalizationImageSwitcher>();

    switcher.Images = {{German, club}, {English, heart}, {French, Sprite()}};
    Localization::ChangeLanguage(German);
    EXPECT_EQ(image.Picture, club);
    // The French entry exists but holds an empty sprite, so English is used instead. Once the list
    // is cleared there is no English either, and the image keeps what it showed.
    Localization::ChangeLanguage(French);
    EXPECT_EQ(image.Picture, heart);
    switcher.Images->Clear();
    Localization::ChangeLanguage(German);
    EXPECT_EQ(image.Picture, heart);
    EXPECT_THAT(reports.Warnings,
                ElementsAre("LocalizationImageSwitcher: I dont have a Dictionary of Sprites!",
                            "LocalizationImageSwitcher: No Image found on the dicctionary!"));
}

}  // namespace
}  // namespace game
