#pragma once

#include "platform/desktop/Overlay.h"

namespace platform {

/// The sandbox store's confirm sheet. It ends in exactly one of its two callbacks.
class StoreSheet : public Overlay {
public:
    std::string Title;
    std::string Price;
    std::string Message;
    /// Without it the sheet can only be dismissed.
    engine::Action OnBuy;
    engine::Action OnDismiss;

    StoreSheet() : Overlay(Kind::Modal) {}

    std::vector<OverlayItem> Items(const engine::Rect& screen, const engine::Rect& safe) override;
    void OnBack() override { End(OnDismiss); }

private:
    void End(const engine::Action& answer);
};

}  // namespace platform
