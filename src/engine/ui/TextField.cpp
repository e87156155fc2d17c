/*
 * Turns key presses into a string and mirrors it into a label, with a caret drawn as a child image
 * of that label. A click starts editing, and each update then applies the frame's input and looks
 * for the end of the edit. Typing and SetValue both filter through Accepted and finish in Store.
 * The caret counts code points, so the UTF-8 value is decoded before it is indexed.
 */
#include "engine/ui/TextField.h"

#include "engine/input/Input.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr double kBlinkSeconds = 1;
/// The caret's size in ems.
constexpr Vec2 kCaretSize{0.07f, 1.1f};

}  // namespace

void TextField::SetValue(std::string value) {
    const std::u32string characters = Accepted(value);
    // Set before Store, because a listener raised there may call SetValue again, and its caret
    // position must be the one that stays.
    cursor_ = characters.size();
    Store(characters);
}

void TextField::OnPointerClick(const PointerData& pointer) {
    editing_ = true;
    blinkStart_ = Time::RealNow();
    cursor_ = Utf8::Decode(value_).size();
    if (!Label) return;
    const float x = (LocalToScreen(Label->Owner()).Inverse() * pointer.Position).x;
    // Walks left from the end to the closest caret stop. With stops at 0, 10 and 20, a click at x
    // = 12 prefers 10 to 20 and then rejects 0, so the caret lands after the first character.
    for (std::size_t index = cursor_; index-- > 0;) {
        if (std::abs(CursorX(index) - x) < std::abs(CursorX(cursor_) - x)) cursor_ = index;
    }
}

void TextField::OnUpdate() {
    if (!editing_) return;
    Edit();
    // editing_ is read again because a listener raised within Edit may have disabled the field;
    // OnEndEdit is then not raised.
    const bool ends = editing_ && (Input::KeyPressed(Key::Enter) || PressedElsewhere());
    if (ends) editing_ = false;
    ShowCaret();
    if (ends) OnEndEdit.Raise(std::string(value_));
}

void TextField::OnDisable() {
    editing_ = false;
    if (caret_) caret_->SetEnabled(false);
}

std::u32string TextField::Accepted(const std::string& text) const {
    std::u32string characters = Utf8::Decode(text);
    std::erase_if(characters, [&](char32_t c) { return DigitsOnly ? c < U'0' || c > U'9' : c < U' '; });
    return characters;
}

void TextField::Store(const std::u32string& characters) {
    const std::string value = Utf8::Encode(characters);
    const bool changed = std::exchange(value_, value) != value;
    ShowValue();
    if (changed) OnValueChanged.Raise(value);
}

void TextField::Edit() {
    std::u32string characters = Utf8::Decode(value_);
    const std::size_t before = cursor_;
    const std::u32string typed = Accepted(Input::TypedText());
    characters.insert(cursor_, typed);
    cursor_ += typed.size();

    if (Input::KeyPressed(Key::Backspace) && cursor_ > 0) characters.erase(--cursor_, 1);
    if (Input::KeyPressed(Key::Delete)) characters.erase(cursor_, 1);
    if (Input::KeyPressed(Key::Left) && cursor_ > 0) --cursor_;
    if (Input::KeyPressed(Key::Right) && cursor_ < characters.size()) ++cursor_;
    if (Input::KeyPressed(Key::Home)) cursor_ = 0;
    if (Input::KeyPressed(Key::End)) cursor_ = characters.size();
    if (cursor_ != before) blinkStart_ = Time::RealNow();
    Store(characters);
}

bool TextField::PressedElsewhere() const {
    if (!Input::PointerPressed()) return false;
    const Object* hit = Pointer::HitAt(Input::PointerPosition());
    return !hit || !hit->IsWithin(Owner());
}

// Needs a Label, which both callers check. Past the last character it gives that character's right
// edge; in empty text the alignment decides, so a centred label 200 wide gives left + 100.
float TextField::CursorX(std::size_t index) const {
    const float left = Label->LayoutOrigin().x;
    const auto& characters = Label->Layout().Characters();
    if (index < characters.size()) return left + characters[index].Cursor.x;
    if (!characters.empty()) return left + characters.back().Cursor.x + characters.back().Width;
    const TextAlign align = Label->Style.Align;
    return left + Label->Owner().Size().x * (align == TextAlign::Left     ? 0
                                             : align == TextAlign::Center ? 0.5f
                                                                          : 1);
}

void TextField::ShowValue() {
    if (Placeholder) Placeholder->SetActive(value_.empty());
    if (!Label) return;
    Label->Content = value_;
    Label->Wrap = false;
    // Typed markup has to stay visible text, since CursorX looks up laid-out characters by their
    // position in the value.
    Label->Style.RichText = false;
}

void TextField::ShowCaret() {
    if (!Label) return;
    if (!caret_) caret_ = Label->Owner().AddChild("Caret").Add<Image>();
    // Shows in the first half of each period: 1.3 seconds after blinkStart_ the remainder is 0.3
    // and the caret is visible, at 1.7 it is hidden.
    caret_->SetEnabled(editing_ &&
                       std::fmod(Time::RealNow() - blinkStart_, kBlinkSeconds) < kBlinkSeconds / 2);
    caret_->Tint = Label->Tint;
    const Vec2 center(CursorX(cursor_), Label->LayoutOrigin().y - Label->Layout().Size().y / 2);
    caret_->Owner().Place(anchor::Center, center - Label->Owner().LocalRect().Center(),
                          kCaretSize * Label->Style.Size);
}

}  // namespace engine
