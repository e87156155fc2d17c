#pragma once

#include <memory>
#include <string>

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace engine {

enum class VerticalAlign { Top, Middle, Bottom };

/// A text on a canvas. It is laid out again only when its content, style or rectangle has changed.
class Text : public Graphic, public LayoutSource {
public:
    /// UTF-8.
    std::string Content;
    TextStyle Style;
    VerticalAlign Vertical = VerticalAlign::Middle;
    bool Wrap = true;
    /// Shrinks the text from `Style.Size`, at most to `MinSize`, until it fits with no word broken.
    bool BestFit = false;
    float MinSize = 10;

    /// The layout for the present rectangle.
    const TextLayout& Layout();
    /// Where the layout's top left corner lies, in local units.
    Vec2 LayoutOrigin();
    /// It does not fit its rectangle, or only by breaking a word.
    bool Overflows();

    /// Whether `Layout()` would have to rebuild for the local rectangle `rect`.
    bool IsStale(const Rect& rect) const;

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Draw(DrawList& list, const Rect& rect) override;

protected:
    /// What is laid out: `Content`, unless a subclass has markup of its own. Asked again only when
    /// `Content` or `Style` has changed.
    virtual std::string ShownText() const { return Content; }
    /// After each new layout, in the frame's layout pass or when `Layout()` is asked for sooner.
    virtual void OnRebuilt() {}

private:
    /// What a layout depends on besides content and style.
    struct Box {
        Rect rect;
        VerticalAlign vertical;
        bool wrap, bestFit;
        float minSize;

        bool operator==(const Box&) const = default;
    };

    Box BoxFor(const Rect& rect) const { return {rect, Vertical, Wrap, BestFit, MinSize}; }
    bool ContentChanged() const { return !shown_ || content_ != Content || style_ != Style; }
    void TakeContent();
    void Refresh(const Rect& rect);
    const TextLayout& Unbroken();
    const std::shared_ptr<const TextLayout>& AtFullSize(float width);
    std::shared_ptr<const TextLayout> LargestThatFits(Vec2 room);
    Vec2 OriginIn(const Rect& rect) const;

    std::string content_;
    TextStyle style_;
    std::optional<std::string> shown_;
    std::shared_ptr<const TextLayout> unbroken_;
    std::shared_ptr<const TextLayout> fullSize_;
    std::pair<float, bool> fullSizeWidthAndWrap_;
    std::shared_ptr<const TextLayout> layout_;
    std::optional<Box> box_;
};

/// Draws a line around the letters of the text on its object.
class Outline : public Component {
public:
    Color EffectColor{0, 0, 0, 0.5f};
    float Width = 2;
};

}  // namespace engine
