/*
 * Makes localized text objects in the theme's type: `ValueLabel` goes through `Label` and `Label`
 * through `ApplyType`, which turns wrapping off, so `Wrapping` has to come after them.
 */
#include "screens/kit/Labels.h"

namespace screens {

LocalizationText& Label(Object& parent, const std::string& key, theme::Type type) {
    // Inactive until its key is set: a localized text translates when it wakes.
    Object& object = parent.AddChild("Label", false);
    auto& label = object.Add<LocalizationText>();
    label.Key = key;
    ApplyType(label, type);
    object.SetActive(true);
    return label;
}

LocalizationText& ValueLabel(Object& parent, std::string name, theme::Type type, std::string content) {
    LocalizationText& label = Label(parent, {}, type);
    label.Owner().Name = std::move(name);
    label.Content = std::move(content);
    return label;
}

LocalizationText& Wrapping(LocalizationText& label) {
    label.Wrap = true;
    return label;
}

LocalizationText& Aligned(LocalizationText& label, TextAlign align) {
    label.Style.Align = align;
    return label;
}

void ApplyType(Text& text, theme::Type type) {
    text.Style.Size = type.Size;
    text.Style.Bold = type.Bold;
    text.Tint = type.Tint;
    text.Wrap = false;
    text.BestFit = true;
    // The inner minimum keeps the floor from rising above a small type: were the smallest text 14,
    // a type of 10 would put 10 here, not 14.
    text.MinSize = std::max(type.Size * theme::kShrinkLimit, std::min(type.Size, theme::kSmallestText));
}

}  // namespace screens
