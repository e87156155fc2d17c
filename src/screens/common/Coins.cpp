/*
 * Builds two templates, a coin that draws its own sparkle trail and an overlay canvas whose
 * ParticleManager sends such coins flying. The two meet only through the name in kCoinTemplate:
 * the manager gets it as its originalCoin, and RegisterCoins registers the coin's builder under
 * it. RegisterCoins has to run before either name can be looked up.
 */
#include "screens/common/Coins.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Templates.h"
#include "game/economy/CurrencySystem/MoneyParticle.h"
#include "game/economy/CurrencySystem/ParticleManager.h"
#include "screens/kit/Layouts.h"
#include "screens/kit/Pictures.h"

namespace screens {
namespace {

constexpr const char* kCoinTemplate = "FlyingCoin";
constexpr Vec2 kCoinSize{44};

ParticleSystem& Trail(Object& coin) {
    auto& trail = coin.AddChild("Trail").Add<ParticleSystem>();
    trail.Picture = Sprite::Load("economy/sparkle");
    trail.LeavesTrail = true;
    trail.Rate = 30;
    trail.Lifetime = 0.2f;
    trail.Scatter = 60;
    trail.MinSize = 14;
    trail.MaxSize = 26;
    return trail;
}

void BuildCoin(Object& root) {
    auto& coin = root.Add<MoneyParticle>();
    coin.myParticles = Trail(root);
    coin.myImage = Art(root, "economy/coin", kCoinSize);
    coin.Drag = 3;
}

void BuildFlight(Object& root) {
    MakeCanvas(root, CanvasMode::Overlay, theme::order::kCoinOverlay);
    auto& manager = root.Add<ParticleManager>();
    manager.originalCoin = kCoinTemplate;
    // Coins are parented to the overlay's own root, so they draw on its canvas.
    manager.coinsParent = root;
    manager.force = 460;
    manager.forceTime = 0.25f;
    manager.forceWait = 0.4f;
    manager.moveTime = 0.35f;
    manager.moveCurve = Curve::Unit(Ease::In);
}

}  // namespace

void RegisterCoins() {
    Templates::Register(kCoinTemplate, BuildCoin);
    Templates::Register("CoinFlight", BuildFlight);
}

}  // namespace screens
