/*
 * Fills one button and keeps its look in step with the choice, which it hears of from the
 * manager's signal.
 */
#include "game/presentation/BackgroundCanvas/BGSelectorItem.h"

#include "game/presentation/BackgroundCanvas/BackgroundCanvasManager.h"

namespace game {

void BGSelectorItem::Initialize(std::string alias, Sprite thumbnail, Color tint, Callback onclicked) {
    Owner().Name = myAlias = std::move(alias);
    ThumbnailImage->Picture = std::move(thumbnail);
    ThumbnailImage->Tint = tint;
    myClickCallback = std::move(onclicked);
    // The signal tells only of later changes, so the present choice is read here.
    FollowChoice(BackgroundCanvasManager::CurrentAlias());
    // Pooled buttons are initialised repeatedly, hence AddUnique.
    BackgroundCanvasManager::OnBackgroundChanged.AddUnique(this, &BGSelectorItem::FollowChoice);
}

void BGSelectorItem::SetSelected(bool selected) {
    SelectedLook->SetActive(selected);
    NotSelectedLook->SetActive(!selected);
}

void BGSelectorItem::OnDisable() {
    BackgroundCanvasManager::OnBackgroundChanged.RemoveAll(this);
}

}  // namespace game
