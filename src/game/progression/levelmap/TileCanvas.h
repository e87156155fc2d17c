#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace engine {
class Canvas;
class Image;
}  // namespace engine

namespace game {

class CatmullRomSpline;
class MapLine;
class TileButtonsPanel;
class TileButtonsPanel_EditorHelper;

/// One page of the level map: a canvas in the world with a background, a path and tiles.
class TileCanvas : public Component {
public:
    Ref<Object> MoneyPositionRT;

    // Each is found on or below the object when the page is enabled, unless set.
    Ref<Canvas> myMainCanvas;
    /// These two are on the object named "Image".
    Ref<Canvas> myBackgroundImageCanvas;
    Ref<Image> myBackgroundImage;
    Ref<MapLine> myMapLine;
    Ref<CatmullRomSpline> myCatmullLine;
    Ref<TileButtonsPanel> myTileButtonsPanel;
    Ref<TileButtonsPanel_EditorHelper> myTileButtonsPanel_EditorHelper;

    /// Draws the page over the others, and among them again.
    void UpFrontThisCanvas();
    void PutBackThisCanvas();
    bool HasThisTile(int tileIndex);

protected:
    void OnEnable() override;

private:
    void Sort(int pageOrder, int backgroundOrder);
};

}  // namespace game
