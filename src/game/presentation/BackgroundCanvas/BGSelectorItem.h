#pragma once

#include "engine/ui/Image.h"
#include "game/Prelude.h"

namespace game {

/// The button of one background. From `Initialize` until it is disabled it shows whether that is the chosen
/// one.
class BGSelectorItem : public Component {
public:
    using Callback = std::function<void(const std::string& alias)>;

    Ref<Image> ThumbnailImage;
    Ref<Object> SelectedLook, NotSelectedLook;

    /// Also names the object after the alias.
    void Initialize(std::string alias, Sprite thumbnail, Color tint, Callback onclicked);
    void SetSelected(bool selected);
    void Click() { Call(myClickCallback, myAlias); }

protected:
    void OnDisable() override;

private:
    void FollowChoice(const std::string& alias) { SetSelected(alias == myAlias); }

    std::string myAlias;
    Callback myClickCallback;
};

}  // namespace game
