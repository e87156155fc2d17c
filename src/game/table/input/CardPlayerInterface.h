#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Klondike/PokerCard.h"

namespace game {

class CardEntity;
struct GEvent_Get_CardPlayerInterface;

/// The touch side of a card view: how it is picked up, carried and let go.
class CardPlayerInterface : public Component {
public:
    using Run = std::vector<Ref<CardPlayerInterface>>;

    // What `MouseDrag` takes and answers in place of a target's index.
    static constexpr int kFindTarget = -1;
    static constexpr int kNoTarget = -2;

    /// That of this object, unless set.
    Ref<CardEntity> myCardEntity;
    /// The input's, unless set.
    Ref<Camera> MainCamera;
    /// Its bool "active" is set while the card is held.
    Ref<Animator> highlightAnimator;
    /// Lies under a held card and the run that it carries.
    Ref<SpriteRenderer> PickShadowRenderer;
    /// The pick shadow's height for one card, and its growth with each world unit of a run.
    float pickShadow_initialHeight = 0.95f;
    float factor = 0.555f;

    const CardPtr& Card() const;

    /// `isParent` marks the card under the pointer, which carries `otherCards`.
    void BeginDrag(Vec2 hitPoint, bool isParent, const Run& otherCards = {});
    /// Follows the pointer as card `index` of the held run.
    void MouseDrag(int index);
    /// The same, but lies down on the target `forceSnappingTo`; `kFindTarget` takes the nearest within
    /// `snapRadius`. Answers the target's index, or `kNoTarget`.
    int MouseDrag(const std::vector<Vec3>& validPositionsV3, float snapRadius, int index, int forceSnappingTo,
                  const std::vector<PokerCardPosition>& validPositions);
    void MouseUp();
    /// Another card was let go on this one.
    void OnDrop() { highlightAnimator->SetBool("active", false); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FindCardPlayerInterface(const GEvent_Get_CardPlayerInterface& query);
    Vec2 RestingPoint() const;
    Vec2 FreePoint() const;
    int NearestTarget(const std::vector<Vec3>& targets, float radius) const;
    void CarryTo(Vec2 point, int index);

    /// From the card's centre to where it was grabbed, in world units.
    Vec2 offset_{0};
};

}  // namespace game
