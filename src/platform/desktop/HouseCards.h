#pragma once

#include "platform/AdService.h"
#include "platform/desktop/HouseWords.h"
#include "platform/desktop/Overlay.h"

namespace platform {

/// A house banner. An adaptive one spans the safe area and follows the screen's shape.
class HouseStrip : public Overlay {
public:
    HouseStrip(AdSize size, AdPosition position, const HouseWords& words)
        : Overlay(Kind::Passive), size_(size), position_(position), words_(words) {}

    engine::Vec2 SizeInPixels() const;
    std::vector<OverlayItem> Items(const engine::Rect& screen, const engine::Rect& safe) override;

private:
    AdSize size_;
    AdPosition position_;
    const HouseWords& words_;
};

/// A full-screen house ad. It closes by itself after a few seconds, and the player may close it sooner,
/// which forgoes the reward of a format that has one.
class HouseCard : public Overlay {
public:
    /// `ended` is called once.
    HouseCard(AdFormat format, const HouseWords& words, std::function<void(bool rewarded)> ended)
        : Overlay(Kind::Modal), format_(format), words_(words), ended_(std::move(ended)) {}

    std::vector<OverlayItem> Items(const engine::Rect& screen, const engine::Rect& safe) override;
    void OnUpdate() override;
    void OnBack() override { End(false); }

private:
    bool Rewards() const;
    float Seconds() const { return Rewards() ? 5 : 3; }
    void End(bool rewarded);

    AdFormat format_;
    const HouseWords& words_;
    std::function<void(bool)> ended_;
};

}  // namespace platform
