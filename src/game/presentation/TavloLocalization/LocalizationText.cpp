/*
 * Turns a key and its arguments into the text on screen. Each Translate settles the key or the
 * arguments and hands over to Show, which sets the font, looks the key up and writes Content if
 * the lookup succeeds. OnEnable and OnDisable pair FollowLanguage with StopFollowingLanguage.
 */
#include "game/presentation/TavloLocalization/LocalizationText.h"

#include "engine/core/Log.h"
#include "engine/text/Utf8.h"
#include "game/presentation/TavloLocalization/FollowLanguage.h"

namespace game {
namespace {

bool AreStandIns(const std::vector<std::string>& arguments) {
    return !arguments.empty() && arguments.front() == "arg1";
}

}  // namespace

dataInternalText::dataInternalText(const Text& text)
    : Content(text.Content),
      Style(text.Style),
      Tint(text.Tint),
      Vertical(text.Vertical),
      Wrap(text.Wrap),
      BestFit(text.BestFit),
      MinSize(text.MinSize),
      CatchesPointer(text.CatchesPointer) {}

void LocalizationText::Translate(DeviceLanguage language) {
    Translate(language, {"arg1", "arg2", "arg3"});
}

void LocalizationText::Translate(DeviceLanguage language, std::vector<std::string> arguments) {
    const bool hasRealArguments = !oldArguments.empty() && !AreStandIns(oldArguments);
    if (!AreStandIns(arguments) || !hasRealArguments) oldArguments = std::move(arguments);
    Show(language, oldArguments);
}

void LocalizationText::Translate(const std::string& key, DeviceLanguage language) {
    // An unknown key leaves the former one in place, which is then translated again. The kept
    // arguments are not touched on this path.
    if (Localization::KeyExists(key)) Key = key;
    Show(language, {});
}

void LocalizationText::SetMyFont() {
    if (!UseAutoFont) return;
    Style.Font =
        UseDefaultFont ? Localization::Get_Font_Default() : Localization::Get_Font_Auto(Format_alias);
}

void LocalizationText::CopyFromText(const dataInternalText& snapshot) {
    Content = snapshot.Content;
    Style = snapshot.Style;
    Tint = snapshot.Tint;
    Vertical = snapshot.Vertical;
    Wrap = snapshot.Wrap;
    BestFit = snapshot.BestFit;
    MinSize = snapshot.MinSize;
    CatchesPointer = snapshot.CatchesPointer;
}

void LocalizationText::OnEnable() {
    Text::OnEnable();
    FollowLanguage(this);
}

void LocalizationText::OnDisable() {
    StopFollowingLanguage(this);
    Text::OnDisable();
}

void LocalizationText::OnRebuilt() {
    OnTranslated.Raise(Content);
}

void LocalizationText::Show(DeviceLanguage language, const std::vector<std::string>& arguments) {
    SetMyFont();
    if (Key.empty()) return;
    language = OrSelected(language);
    // Failures come back as special texts, so they must be sorted out before Content is written.
    // On each of them the element keeps what it showed before.
    const std::string text = Localization::Translate(Key, language, arguments);
    // The end of the start translates it again.
    if (text == Localization::kNotStarted) return;
    if (text == Localization::kLanguageNotFound) {
        Log::Error("Localization Error: Language not found: " + ToString(language));
    } else if (text == Localization::kKeyNotFound) {
        Log::Error("Localization Error: Key not found: " + Key);
    } else {
        Content = ForceAllCaps ? Utf8::ToUpper(text) : text;
    }
}

}  // namespace game
