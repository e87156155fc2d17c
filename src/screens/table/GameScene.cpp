/*
 * Puts together the scene "Game": controllers, background and tabletop, then a canvas with the
 * HUD, the pause panel and a fade. The controllers come first because the tabletop and the HUD
 * take references to them. RegisterTable hands the builder to the scenes and registers the table's
 * pop-ups along with it.
 */
#include "screens/table/GameScene.h"

#include "engine/scene/Scenes.h"
#include "game/online/Rate/RateChecker.h"
#include "game/table/GameChecksController.h"
#include "game/table/GameController.h"
#include "game/table/QueueController.h"
#include "game/table/hud/PausePanel.h"
#include "game/table/hud/TimeController.h"
#include "game/toolkit/ui/FadePopUp.h"
#include "game/toolkit/ui/ResolutionChecker.h"
#include "screens/Background.h"
#include "screens/kit/Panels.h"
#include "screens/table/GamePopUps.h"
#include "screens/table/Hud.h"
#include "screens/table/Tabletop.h"

namespace screens {
namespace {

using namespace theme;

void AddPausePanel(Object& canvas) {
    Object& holder = canvas.AddChild("Pause").Stretch();
    auto& pause = holder.Add<PausePanel>();
    // Starts inactive, while the component sits on the holder, which stays active whether or not
    // the cover shows.
    Object& cover = holder.AddChild("PausePanel", false);
    pause.MainPausePanel = cover;
    MakeScrim(cover);
    Object& content = AddPanel(SafeArea(cover)).Content;
    Title(content, "<PAUSED>");
    // PausePanel is a LevelSummary too, so it receives the value texts itself.
    AddSummary(content, pause);
    Gap(content, 0);
    TextButton(content, "Resume", "<CONTINUE>", look::kPrimary, "play").OnClick(&pause, &PausePanel::UnPause);
}

FadePopUp& AddEnterFade(Object& canvas) {
    Object& cover = Cover(canvas, "EnterFade", kDeepGreen).Owner();
    auto& fade = cover.Add<FadePopUp>();
    fade.myCG = cover.Add<CanvasGroup>();
    return fade;
}

void BuildGame(Object& root) {
    root.AddChild("ResolutionChecker").Add<ResolutionChecker_FireInitEvents>();
    Object& controllers = root.AddChild("GameController");
    auto& game = controllers.Add<GameController>();
    auto& queue = controllers.Add<QueueController>();
    controllers.Add<GameChecksController>();
    controllers.Add<TimeController>();
    controllers.Add<RateChecker>();
    AddBackground(root);
    BuildTabletop(root, game, queue);

    Object& canvas = root.AddChild("Interface");
    MakeCanvas(canvas, CanvasMode::Camera, order::kSceneInterface);
    AddHud(canvas, game);
    AddPausePanel(canvas);
    // Added last, so that the cover is drawn over the HUD and the pause panel.
    game.EnterAnimFade = AddEnterFade(canvas);
}

}  // namespace

void RegisterTable() {
    Scenes::Register("Game", BuildGame);
    RegisterGamePopUps();
}

}  // namespace screens
