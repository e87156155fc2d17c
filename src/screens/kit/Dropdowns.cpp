#include "screens/kit/Dropdowns.h"

#include "engine/ui/ScrollView.h"
#include "screens/kit/Layouts.h"

namespace screens {
namespace {

using namespace theme;

constexpr float kListGap = 4;
constexpr float kListPadding = 6;

/// Turns the chevron up while the list is open.
class ChevronTurner : public Component {
public:
    Ref<Object> Chevron, List;

protected:
    void OnUpdate() override {
        if (Chevron && List) Chevron->Rotation = List->ActiveSelf() ? 180 : 0;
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
    list.SizeDelta.y = listHeight;
    Box(list, kIvory).CatchesPointer = true;
    Box(list.AddChild("Edge").Stretch(), kPebble, kBoxRadius, 1.5f);
    ScrollView& scroll = ScrollColumn(list, "Scroll", 0);
    scroll.Owner().Stretch(Insets::All(kListPadding));

    auto& turner = box.Add<ChevronTurner>();
    turner.Chevron = chevron;
    turner.List = list;

    dropdown.List = list;
    dropdown.Items = scroll.Content;
    dropdown.BuildItem = BuildItem;
    return dropdown;
}

}  // namespace screens
