/*
 * Takes a picture of a screen in portrait and in landscape, and checks its visible texts in every
 * language at each. A stop turns the screen, takes the shot, then changes language after language
 * and judges each text by a chain of tests, the first of which to fail names the fault. Size,
 * notch and starting language come from environment variables, read in the constructor because the
 * options must be set before the game starts. Afterwards the language and size from before the
 * stop are put back.
 */
#include "support/Tour.h"

#include <cstdio>
#include <cstdlib>

#include "engine/input/Screen.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/presentation/TavloLocalization/Localization.h"
#include "game/presentation/TavloLocalization/LocalizationText.h"
#include "screens/Theme.h"

namespace test {
namespace {

using namespace game;

// Takes a first "<" with a capital after it for a key, so "<Play" counts and the markup "<b>" does
// not. A "<" at the very end is followed by the terminating null, which is no capital.
bool LooksLikeAKey(const std::string& text) {
    const std::size_t open = text.find('<');
    return open != std::string::npos && std::isupper(static_cast<unsigned char>(text[open + 1]));
}

bool LeavesTheScreen(Text& text) {
    // Text under a clipping rectangle may lie outside the screen, as scrolled content does, and
    // world canvases are not judged by screen edges. The rest gets one pixel of tolerance.
    if (text.Owner().GetInParents<ClipRect>()) return false;
    if (text.Owner().GetInParents<Canvas>()->Mode == CanvasMode::World) return false;
    const Rect area = ScreenRect(text.Owner());
    return area.x < -1 || area.y < -1 || area.Max().x > Screen::Width() + 1 ||
           area.Max().y > Screen::Height() + 1;
}

/// The height of an em as the text is drawn, in the pixels of a 540x960 screen, where canvases count in
/// those pixels: what a best fit and every scale above the text leave of its size.
float DrawnSize(Text& text) {
    // On a 1080x1920 screen the fit is 2 both ways, so an em of 20 units drawn at 2 pixels per
    // unit gives 40 / 2 = 20. In landscape the reference turns to 960x540.
    const float pixelsPerUnit = glm::length(LocalToScreen(text.Owner()).yAxis);
    Vec2 reference{540, 960};
    if (Screen::Width() > Screen::Height()) std::swap(reference.x, reference.y);
    const Vec2 fit = Screen::Size() / reference;
    return text.Layout().EmSize() * pixelsPerUnit / std::min(fit.x, fit.y);
}

// Gives the first fault found, or an empty string for none. The key is tested before the content,
// so an unknown key is reported even where the text is empty.
std::string FaultOf(Text& text) {
    const auto* localized = dynamic_cast<LocalizationText*>(&text);
    if (localized && !localized->Key.empty() && !Localization::KeyExists(localized->Key))
        return "has no such key";
    if (text.Content.empty()) return {};
    if (LooksLikeAKey(text.Content) || text.Content.starts_with("[er")) return "is untranslated";
    if (text.Content.find("arg1") != std::string::npos) return "lacks its argument";
    if (text.Layout().MissingGlyphs() > 0) return "lacks a glyph";
    if (text.Overflows()) return "overflows its box";
    if (const float size = DrawnSize(text); size < screens::theme::kSmallestText)
        return fmt::format("is drawn at {:.1f} px, below {} px", size, screens::theme::kSmallestText);
    return LeavesTheScreen(text) ? "leaves the screen" : "";
}

/// An American phone set to the language of a name or code such as "DE", so that a new profile starts in it.
std::string LocaleOf(std::string_view name) {
    const std::optional<DeviceLanguage> language = ToLanguage(name);
    if (language)
        for (const std::string& code : ToShort(*language)) {
            const std::string locale = Utf8::ToLower(code) + "_US";
            // A code is used only if its locale leads back to the same language.
            if (LanguageOfLocale(locale) == *language) return locale;
        }
    ADD_FAILURE() << "KLONDIKE_TOUR_LANGUAGE names no language: " << name;
    return "en_US";
}

}  // namespace

TourTest::TourTest() {
    // A value of "1080x1920:90" sets the width, height and notch. Without the last part the notch
    // keeps its default, since sscanf leaves unmatched fields alone.
    if (const char* size = std::getenv("KLONDIKE_TOUR_SIZE"))
        std::sscanf(size, "%fx%f:%f", &size_.x, &size_.y, &notch_);
    if (size_.x > size_.y) std::swap(size_.x, size_.y);
    if (const char* language = std::getenv("KLONDIKE_TOUR_LANGUAGE")) Options.Locale = LocaleOf(language);
    Options.Size = glm::ivec2(size_);
    Options.SafeArea = PortraitInsets();
}

void TourTest::Stop(const std::string& name) {
    const Vec2 sizeBefore = Screen::Size();
    const DeviceLanguage languageBefore = Localization::SelectedLanguage();
    const char* pictured = std::getenv("KLONDIKE_TOUR_LANGUAGE");
    if (pictured && ToLanguage(pictured) != languageBefore)
        ADD_FAILURE() << name << " is in " << ToString(languageBefore)
                      << ", not in the language it started in";

    for (const bool landscape : {false, true}) {
        const std::string place = name + (landscape ? "-landscape" : "-portrait");
        // Set again for each orientation, because the checks below go through all languages.
        if (pictured) Localization::ChangeLanguage(pictured);
        Turn(landscape);
        Shot(place);
        for (const DeviceLanguage language : Localization::GetAllSystemLanguages()) {
            Localization::ChangeLanguage(language);
            CheckTexts(place + " in " + ToString(language));
        }
        Localization::ChangeLanguage(languageBefore);
    }
    SetSafeArea(PortraitInsets());
    Resize(static_cast<int>(sizeBefore.x), static_cast<int>(sizeBefore.y));
    Step(3);
}

void TourTest::Turn(bool landscape) {
    SetSafeArea(landscape ? Insets{.left = notch_} : PortraitInsets());
    // The flag serves as an index into the portrait size: 1080x1920 gives width size_[0] and
    // height size_[1] upright, and 1920 by 1080 when turned.
    Resize(static_cast<int>(size_[landscape]), static_cast<int>(size_[!landscape]));
    Step(3);
}

void TourTest::CheckTexts(const std::string& place) {
    // The language has just changed without a frame in between, so layouts must be brought up to
    // date before they are measured.
    Canvas::ForceUpdateAll();
    for (Text* text : Scenes::FindAll<Text>()) {
        const std::string fault = IsVisible(text->Owner()) ? FaultOf(*text) : "";
        if (fault.empty()) continue;
        const std::string report =
            text->Owner().Parent()->Name + "/" + text->Owner().Name + " \"" + text->Content + "\" " + fault;
        // The report leaves out place and language, so a fault that recurs with the same content
        // fails once, under the first place that showed it.
        if (reported_.insert(report).second) ADD_FAILURE() << place << ": " << report;
    }
}

}  // namespace test
