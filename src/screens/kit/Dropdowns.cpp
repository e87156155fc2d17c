#include "screens/kit/Dropdowns.h"

#include "engine/ui/ScrollView.h"
#include "screens/kit/Layouts.h"

namespace screens {
namespace {

using namespace theme;

constexpr float kListGap = 4;
constexpr float kListPadding = 6;
/// Reaches past any screen from wherever the list is.
constexpr float kShadeReach = 1e4f;

/// Turns the chevron up while the list is open, and makes the list as high as its rows, up to its limit.
class ListFitter : public Component {
public:
    Ref<Dropdown> Choice;
    Ref<Object> Chevron;
    float RowsHeight = 0;

protected:
    void OnUpdate() override {
        if (!Choice || !Choice->List) return;
        Object& list = *Choice->List;
        if (Chevron) Chevron->Rotation = list.ActiveSelf() ? 180 : 0;
        const float rows = static_cast<float>(Choice->Options.size()) * kTouchTarget;
        list.SizeDelta.y = std::min(rows, RowsHeight) + 2 * kListPadding;
    }
};

void BuildItem(Object& item, const std::string& text, bool chosen) {
    Box(Sized(item, {}, kTouchTarget), chosen ? kGreen : kClear, kBoxRadius - 4);
    ValueLabel(item, "Text", kBody.In(chosen ? kWhite : kInk), text).Owner().Stretch(Insets::Sides(12, 0));
}

}  // namespace

Dropdown& AddDropdown(Object& parent, std::string name, Unfolds direction, float listHeight) {
    Object& box = Sized(Row(parent, std::move(name), 6, Insets::Sides(16, 0)), {}, kTouchTarget);
    Box(box, kSand).CatchesPointer = true;
    auto& dropdown = box.Add<Dropdown>();
    dropdown.Caption = Aligned(ValueLabel(box, "Chosen", kHeading.Sized(19)), TextAlign::Left);
    Flexible(dropdown.Caption->Owner());
    Object& chevron = Icon(box, "chevron_down", kSlate, 22).Owner();

    const bool down = direction == Unfolds::Down;
    Object& list = Floating(box.AddChild("List", false));
    list.AnchorMin = down ? anchor::BottomLeft : anchor::TopLeft;
    list.AnchorMax = down ? anchor::BottomRight : anchor::TopRight;
    list.Pivot = down ? anchor::Top : anchor::Bottom;
    list.Position.y = down ? -kListGap : kListGap;
    list.SizeDelta.y = listHeight + 2 * kListPadding;
    // What the open list covers is dimmed, so that it reads as a layer above the screen. The dropdown's
    // backdrop below it hears the clicks.
    list.AddChild("Shade").Stretch(Insets::All(-kShadeReach)).Add<Image>().Tint = kScrim;
    Object& sheet = list.AddChild("Sheet").Stretch();
    Box(sheet, kIvory).CatchesPointer = true;
    Box(sheet.AddChild("Edge").Stretch(), kPebble, kBoxRadius, 1.5f);
    ScrollView& scroll = ScrollColumn(sheet, "Scroll", 0);
    scroll.Owner().Stretch(Insets::All(kListPadding));

    auto& fitter = box.Add<ListFitter>();
    fitter.Choice = dropdown;
    fitter.Chevron = chevron;
    fitter.RowsHeight = listHeight;

    dropdown.List = list;
    dropdown.Items = scroll.Content;
    dropdown.BuildItem = BuildItem;
    return dropdown;
}

}  // namespace screens
