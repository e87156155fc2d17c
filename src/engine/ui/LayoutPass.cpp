#include "engine/ui/LayoutPass.h"

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Measure.h"
#include "engine/ui/Roles.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

/// Listeners that keep changing the layout get the rest of their way in the next frame.
constexpr int kMostRounds = 4;

/// Adds all that the layout of an object and of its members depends on. Positions and scales are left out,
/// so an animation may move a member without its group pulling it back.
void Describe(const Object& object, Vec2 size, LayoutInputs& inputs) {
    const LayoutElement& wishes = Measure::Wishes(object);
    inputs.Add(object.Identity().slot, object.Identity().generation, size.x, size.y, object.Pivot.x,
               object.Pivot.y, object.AnchorMin.x, object.AnchorMin.y, object.AnchorMax.x, object.AnchorMax.y,
               wishes.Width.value_or(-1), wishes.Height.value_or(-1), wishes.Min.x, wishes.Min.y,
               wishes.Max.x, wishes.Max.y, wishes.Flexible, Measure::IsFitted(object, 0),
               Measure::IsFitted(object, 1));

    LayoutGroup* group = IfEnabled(RolesOf(object).layout);
    LayoutSource* source = Measure::Source(object);
    if (source && source != group) {
        // A member not yet sized has no width to wrap at, and a text wrapped at none breaks at every letter.
        inputs.Add(source->PreferredWidth(), size.x > 0 ? source->PreferredHeight(size.x) : -1.f);
    }
    if (!group) return;
    group->Describe(inputs);
    for (const auto& child : object.Children()) {
        if (Measure::TakesPart(*child)) Describe(*child, child->SizeDelta, inputs);
    }
    inputs.Add(-1);
}

void Arrange(const Object& object, int axis) {
    LayoutGroup* group = IfEnabled(RolesOf(object).layout);
    if (!group) return;
    group->Arrange(axis);
    for (const Object* member : group->Members()) Arrange(*member, axis);
}

/// Lays out a group or fitter that no other group sizes, with all the groups nested in it.
void LayOutIfChanged(Object& root, const Rect& parentRect) {
    static LayoutInputs inputs;
    const auto describe = [&] {
        inputs.Clear();
        Describe(root, root.LocalRect(parentRect).Size(), inputs);
    };
    describe();
    if (inputs == LayoutMemoryOf(root).inputs) return;

    for (const int axis : {0, 1}) {
        if (Measure::IsFitted(root, axis)) Measure::SetLength(root, axis, Measure::Preferred(root, axis));
        Arrange(root, axis);
    }
    describe();
    LayoutMemoryOf(root).inputs = inputs;
}

/// One walk down the tree. The listeners, which may do anything to the tree, are called after it.
class Round {
public:
    /// Answers what `object` and those below it hold.
    Below Visit(Object& object, const Rect& parentRect, bool parentArranges) {
        // What is noted stands for the tree as it was before anything here could change it.
        const std::uint64_t version = Object::TreeVersion();
        const Roles& roles = RolesOf(object);
        if (roles.canvas) roles.canvas->Fit();
        const bool arranges = IfEnabled(roles.layout);
        if ((arranges || IfEnabled(roles.fitter)) && !(parentArranges && Measure::TakesPart(object))) {
            Log::Guard([&] { LayOutIfChanged(object, parentRect); });
        }

        const Rect rect = object.LocalRect(parentRect);
        NoteChanges(object, roles, rect);
        Below below{KindsOf(roles)};
        // By index: a subclass of a group may move objects about.
        for (std::size_t index = 0; index < object.Children().size(); ++index) {
            Object& child = *object.Children()[index];
            if (!child.ActiveSelf()) continue;
            const Below* known = KnownBelow(child);
            // What holds nothing that is laid out, like the world's cards, is passed by.
            const Below part = known && !(known->kinds & kLaidOut) ? *known : Visit(child, rect, arranges);
            below.kinds |= part.kinds;
            below.count += 1 + part.count;
        }
        if (ScrollView* view = IfEnabled(roles.scrollView)) view->Settle();
        NoteBelow(object, below, version);
        return below;
    }

    /// Answers whether there was anyone to call.
    bool CallListeners() const {
        for (const auto& text : staleTexts_) {
            if (text && text->IsLive()) Log::Guard([&] { text->Layout(); });
        }
        for (const auto& fitter : resized_) {
            if (fitter && fitter->IsLive()) Log::Guard([&] { fitter->OnResized(); });
        }
        return !staleTexts_.empty() || !resized_.empty();
    }

private:
    void NoteChanges(const Object& object, const Roles& roles, const Rect& rect) {
        if (roles.text && roles.text->IsLive() && roles.text->IsStale(rect))
            staleTexts_.emplace_back(roles.text);
        if (roles.fitter && roles.fitter->IsLive() &&
            std::exchange(LayoutMemoryOf(object).reported, rect.Size()) != rect.Size()) {
            resized_.emplace_back(roles.fitter);
        }
    }

    std::vector<Ref<Text>> staleTexts_;
    std::vector<Ref<ContentSizeFitter>> resized_;
};

}  // namespace

void RunLayoutPass() {
    static bool walking = false;
    if (walking) return;
    for (int count = 0; count < kMostRounds; ++count) {
        Round round;
        walking = true;
        Log::Guard([&] { round.Visit(Scenes::World(), {}, false); });
        walking = false;
        if (!round.CallListeners()) return;
    }
}

}  // namespace engine
