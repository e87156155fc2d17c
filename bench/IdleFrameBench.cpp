/*
 * Times one engine frame in which nothing on screen changes. The scene holds 350 sprites and 50
 * rows of three objects each, a row, its icon and its label, which makes the 500. One frame runs
 * untimed first, so that the pointer event and the new objects' first frame stay out of the loop.
 */
#include <benchmark/benchmark.h>

#include "engine/App.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Compose.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

// 37 and 52 share no factor, so the sorting orders run 0, 37, 22, 7 and so on through all 52
// values before one repeats: the order of the children is not the order of drawing.
void AddSprites(Object& scene, int count) {
    for (int index = 0; index < count; ++index) {
        auto& sprite = scene.AddChild("Sprite").Add<SpriteRenderer>();
        sprite.Picture = Sprite::RoundedBox(8);
        sprite.SortingOrder = index * 37 % 52;
    }
}

void AddRows(Object& scene, int count) {
    Object& column = scene.AddChild("Canvas").Add<Canvas>().Owner().AddChild("Column").Stretch();
    column.Add<LinearLayout>(LinearLayout::Direction::Column);
    for (int index = 0; index < count; ++index) {
        Object& row = column.AddChild("Row");
        row.Add<LinearLayout>(LinearLayout::Direction::Row);
        row.Add<Image>().CatchesPointer = true;
        row.AddChild("Icon").Place(anchor::Center, {0, 0}, {20, 20}).Add<Image>();
        row.AddChild("Label").Add<Text>().Content = "Row number " + std::to_string(index);
    }
}

/// The engine's share of a frame in which nothing changes: 500 objects, with the mouse resting on them.
void IdleFrameOfBareObjects(benchmark::State& state) {
    Object& scene = Scenes::ActiveRoot().AddChild("Scene");
    scene.AddChild("Camera").Add<Camera>();
    AddSprites(scene, 350);
    AddRows(scene, 50);
    // Pushed once, before the untimed frame, so the timed frames get no new pointer event.
    Input::Push(Input::PointerEvent{Input::PointerEvent::Kind::Move, {100, 100}});
    DrawList list;
    const auto runFrame = [&] {
        App::RunFrame(1.f / 60, [&] {
            // The list outlives the frame, so it is emptied before each composition.
            list.Clear();
            ComposeFrame(list);
        });
    };
    runFrame();
    for (auto _ : state) runFrame();
    scene.Destroy();
    runFrame();
}
BENCHMARK(IdleFrameOfBareObjects)->Unit(benchmark::kMicrosecond);

}  // namespace
