/*
 * Lays out a title, a square show and a place for controls in a frame that is scaled down where it
 * doesn't fit. The frame has a fixed size for each shape of the screen, so the positions inside it
 * can be plain numbers.
 */
#include "screens/roulette/PrizeStage.h"

#include "screens/kit/Layouts.h"

namespace screens {

using namespace theme;

Object& PrizeStage::AddControls(std::string name) const {
    // Each column fills the same Controls area, so several of them overlap and the caller has to
    // show one at a time.
    Object& column = Column(Controls, std::move(name)).Stretch();
    column.Get<LinearLayout>()->Alignment = anchor::Top;
    return column;
}

PrizeStage AddPrizeStage(Object& safeArea, const std::string& titleKey) {
    Object& root = safeArea.AddChild("Stage").Stretch();
    Object& frame = root.AddChild("Frame");
    ShrinkToFit(frame);
    Object& show = frame.AddChild("Show");
    show.SizeDelta = Vec2(PrizeStage::kShowSize);
    LocalizationText& title = Label(frame, titleKey, kDisplay.Sized(44));
    title.Owner().Name = "Title";
    Object& controls = frame.AddChild("Controls");
    // Room for two buttons and the gap between them.
    controls.SizeDelta = {380, 2 * kButtonHeight + kGap};

    // In landscape the title, 390 wide around 260, spans 65 to 455, just inside the frame's right
    // edge at 460.
    OnShape(frame, [&frame, &show, &title = title.Owner(), &controls](bool landscape) {
        frame.SizeDelta = landscape ? Vec2(920, 512) : Vec2(500, 800);
        show.Position = landscape ? Vec3(-210, -8, 0) : Vec3(0, 25, 0);
        title.Position = landscape ? Vec3(260, 80, 0) : Vec3(0, 345, 0);
        title.SizeDelta = {landscape ? 390 : 480, 84};
        controls.Position = landscape ? Vec3(260, -50, 0) : Vec3(0, -325, 0);
    });
    return {root, title, show, controls};
}

}  // namespace screens
