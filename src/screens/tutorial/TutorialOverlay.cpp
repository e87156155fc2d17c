#include "screens/tutorial/TutorialOverlay.h"

#include <cmath>

#include "engine/input/Screen.h"
#include "engine/render/Picture.h"
#include "engine/render/Raster.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "game/progression/tutorial/TutorialComponentBlock.h"
#include "game/progression/tutorial/TutorialComponent_Arrow.h"
#include "game/progression/tutorial/TutorialComponent_FinishButton.h"
#include "game/progression/tutorial/TutorialComponent_Focus.h"
#include "game/progression/tutorial/TutorialComponent_Label.h"
#include "game/progression/tutorial/TutorialComponent_RCMask.h"
#include "screens/kit/Panels.h"

namespace screens {
namespace {

using namespace theme;

constexpr float kArrowSize = 44;
constexpr float kArrowTravel = 14;
constexpr float kArrowGap = 6;
constexpr float kPulse = 0.025f;

/// A white square with a disc cut out of its middle. Sliced over a box, it covers what lies outside the
/// box's round corners, so that a hole in the shade takes the pill shape of a button.
class RoundCorners final : public Picture {
public:
    explicit RoundCorners(float radius) : Picture(Vec2(2 * radius)) {}

    void Paint(cairo_t* context, Vec2 pixels) const override {
        const Vec2 size = glm::clamp(glm::round(pixels), 1.f, 4096.f);
        Raster raster(int(size.x), int(size.y));
        const Vec2 middle = size / 2.f;
        const float radius = std::min(middle.x, middle.y);
        for (int y = 0; y < raster.Height; ++y) {
            for (int x = 0; x < raster.Width; ++x) {
                const float outside =
                    std::hypot(float(x) + 0.5f - middle.x, float(y) + 0.5f - middle.y) - radius;
                const float cover = std::clamp(outside + 0.5f, 0.f, 1.f);
                raster.Pixels[std::size_t(y) * raster.Width + x] =
                    std::uint32_t(cover * 255 + 0.5f) * 0x01010101;
            }
        }
        raster.Paint(context, Rect::Between({0, 0}, size), Rect::Between({0, 0}, pixels));
    }
};

Sprite RoundCornersSprite() {
    static const Sprite sprite =
        Sprite::FromPicture(std::make_shared<RoundCorners>(kRound)).WithBorder(Insets::All(kRound));
    return sprite;
}

template <class Part>
Part& AddAnimated(Object& object) {
    auto& part = object.Add<Part>();
    part.AnimationTime = kEnterSeconds;
    return part;
}

/// Puts the hole's edges on whole pixels, where the edges of the shade pieces around it fall: otherwise a
/// row or column of pixels between the two may stay unshaded. The hole is anchored by then.
void OnWholePixels(Object& hole) {
    const Rect room = ScreenRect(*hole.Parent());
    if (room.Empty()) return;
    const auto snap = [&room](Vec2 fraction) {
        return (glm::round(room.Min() + fraction * room.Size()) - room.Min()) / room.Size();
    };
    hole.AnchorMin = snap(hole.AnchorMin);
    hole.AnchorMax = snap(hole.AnchorMax);
}

/// The targets sit in the safe area of their screens, and the hole and the frame on the whole screen, so a
/// notch or a new size of the screen moves the one against the other, whether or not the screen turns.
/// Then each part takes its place again, on the next frame, when the scene below has its new layout.
class Follower final : public Component {
public:
    Follower(Tutorial& tutorial, TutorialComponent_RCMask& mask) : tutorial_(tutorial), mask_(mask) {
        mask.OnComponentStarted.Add(this, &Follower::Snap);
    }

protected:
    void OnAnimate() override {
        const std::pair screen{Screen::Size(), Screen::SafeArea()};
        if (std::exchange(screen_, screen) == screen) return;
        After(0, [this] {
            if (!tutorial_ || !tutorial_->isActive()) return;
            for (const auto& part : tutorial_->Components) {
                if (!part) continue;
                part->Realign();
                if (part.Get() == mask_.Get()) Snap();
            }
        });
    }

private:
    void Snap() {
        if (mask_ && mask_->Mask) OnWholePixels(*mask_->Mask);
    }

    Ref<Tutorial> tutorial_;
    Ref<TutorialComponent_RCMask> mask_;
    std::pair<Vec2, Rect> screen_;
};

TutorialComponent_RCMask& AddMask(Object& panel, TutorialComponent_FinishButton& finish) {
    Object& object = panel.AddChild("Mask").Stretch();
    object.SetSiblingIndex(0);
    auto& mask = object.Add<TutorialComponent_RCMask>();
    mask.Mask = object.AddChild("Hole").Place(anchor::Center, {0, 0}, Vec2(96));
    auto& corners = mask.Mask->Add<Image>();
    corners.Picture = RoundCornersSprite();
    corners.Mode = ImageMode::Sliced;
    corners.Tint = kScrim;
    for (const char* side : {"Right", "Left", "Above", "Below"}) {
        Object& blocker = object.AddChild(side).Stretch();
        blocker.Add<UIRayCastReciever>();
        blocker.Add<ClickArea>().OnClick.Add(&finish, &TutorialComponent_FinishButton::BackPanelClicked);
        mask.Blockers.push_back(blocker);
    }
    // The blockers overlap at the corners, so the shade is made of four pieces that do not.
    const auto shade = [&](Vec2 min, Vec2 max, Vec2 offsetMin, Vec2 offsetMax) {
        Object& piece = mask.Mask->AddChild("Shade");
        piece.AnchorMin = min;
        piece.AnchorMax = max;
        piece.SetOffsets(offsetMin, offsetMax);
        piece.Add<Image>().Tint = kScrim;
    };
    constexpr float kFar = 3000;
    shade(anchor::BottomRight, anchor::TopRight, {0, 0}, {kFar, 0});
    shade(anchor::BottomLeft, anchor::TopLeft, {-kFar, 0}, {0, 0});
    shade(anchor::TopLeft, anchor::TopRight, {-kFar, 0}, {kFar, kFar});
    shade(anchor::BottomLeft, anchor::BottomRight, {-kFar, -kFar}, {kFar, 0});
    return mask;
}

TutorialComponent_Focus& AddFocus(Object& panel) {
    Object& frame = panel.AddChild("Focus").Place(anchor::Center, {0, 0}, Vec2(96));
    // Round like the hole inside it.
    Box(frame, kGold, kRound, 5);
    auto& focus = AddAnimated<TutorialComponent_Focus>(frame);
    focus.Masked = frame.Add<CanvasGroup>();
    focus.Mask_RT = frame;
    focus.Offset_Vector = Vec2(10);
    focus.GiggleDelta = kPulse / 2;
    return focus;
}

TutorialComponent_Arrow& AddArrow(Object& panel, Object& hole) {
    Image& icon = Icon(panel, "arrow_up", kGold, kArrowSize);
    Object& object = icon.Owner();
    object.Place(anchor::Center, {0, 0}, Vec2(kArrowSize));
    auto& arrow = AddAnimated<TutorialComponent_Arrow>(object);
    arrow.Arrow_CG = object.Add<CanvasGroup>();
    arrow.Arrow_RT = object;
    arrow.PingPong = true;
    arrow.PointingTime = 0.5f;
    Object& from = hole.AddChild("From");
    Object& to = hole.AddChild("To");
    // Above a button there is mostly its title, so the arrow points from the free space below it, or
    // from its left side in landscape, where a column of buttons leaves no room below.
    OnShape(panel, [&icon, &from, &to](bool landscape) {
        const float nearest = kArrowSize / 2 + kArrowGap;
        const Vec2 side = landscape ? anchor::Left : anchor::Bottom;
        const Vec2 away = landscape ? Vec2(-1, 0) : Vec2(0, -1);
        from.Place(side, away * (nearest + kArrowTravel), {0, 0});
        to.Place(side, away * nearest, {0, 0});
        icon.Picture = Sprite::Load(landscape ? "icons/arrow_right" : "icons/arrow_up");
    });
    arrow.InitialPos.RectTransform = from;
    arrow.FinalPos.RectTransform = to;
    arrow.InitialPos.Curve = arrow.FinalPos.Curve = Curve::Unit(Ease::InOut);
    return arrow;
}

TutorialComponent_Label& AddLabel(Object& area, const std::string& textKey) {
    Object& card = Column(area, "TutorialText", 0, Insets::Sides(kPanelPaddingLandscape, kGap));
    card.Add<ContentSizeFitter>();
    // In portrait it stays below the coins and the version at the top of a scene.
    OnShape(card, [&card](bool landscape) {
        card.Place(anchor::Top, {0, -(landscape ? 0 : table::kTopStrip) - kMargin}, {kPanelWidth, 0});
    });
    Box(card, kIvory);
    Wrapping(Label(card, textKey, kBody));
    auto& label = AddAnimated<TutorialComponent_Label>(card);
    label.Label_CG = card.Add<CanvasGroup>();
    label.Label_RT = card;
    return label;
}

TutorialComponent_FinishButton& AddFinishButton(Object& area) {
    // The holder pulses, which leaves the button's own scale to the press.
    Object& holder = area.AddChild("Finish");
    holder.SetSize({220, kButtonHeight});
    OnShape(holder, [&holder](bool landscape) {
        // In portrait it stays clear of the bar at the bottom of a scene.
        Pin(holder, anchor::Bottom, {0, (landscape ? 0 : table::kBarHeight + 2 * kGap) + 2 * kMargin});
    });
    auto& finish = AddAnimated<TutorialComponent_FinishButton>(holder);
    finish.canvasGroup = holder.Add<CanvasGroup>();
    finish.Button_RT = holder;
    finish.GiggleDelta = kPulse;
    TextButton(holder, "FinishTutorial", "<GOT_IT>", look::kPrimary)
        .OnClick(&finish, &TutorialComponent_FinishButton::FinishButton)
        .Root.Stretch();
    return finish;
}

TutorialComponentBlock& AddBlock(Object& panel) {
    Object& object = panel.AddChild("Block").Stretch();
    auto& block = object.Add<TutorialComponentBlock>();
    block.Blocker = object.Add<UIRayCastReciever>();
    return block;
}

}  // namespace

Tutorial& AddTutorial(Object& sceneRoot, const std::string& alias, const std::string& textKey) {
    Object& root = sceneRoot.AddChild(alias, false);
    Object& panel = root.AddChild("TutorialPanel", false);
    MakeCanvas(panel, CanvasMode::Camera, order::kSceneInterface + 1);
    Object& area = SafeArea(panel);
    auto& label = AddLabel(area, textKey);
    auto& finish = AddFinishButton(area);
    auto& mask = AddMask(panel, finish);

    auto& tutorial = root.Add<Tutorial>();
    tutorial.Alias = alias;
    tutorial.MainPanel = panel;
    tutorial.Components = {mask,  AddFocus(panel), AddArrow(panel, *mask.Mask),
                           label, finish,          AddBlock(panel)};
    panel.Add<Follower>(tutorial, mask);
    root.SetActive(true);
    return tutorial;
}

}  // namespace screens
