/*
 * Builds one sample scene, a felt table of cards under a canvas of widgets, and checks how it is
 * drawn in two ways. Small helpers each add one object under a parent and return it, so the
 * builders can adjust the result. The first test lets the animation finish, then reads the screen
 * back at two sizes and probes chosen pixels. The second draws the scene frame by frame into a
 * window buffer, expects drawing to stop once nothing changes, and compares the buffer with a full
 * read-back. The pixel positions probed follow from the sizes and positions in the builders, so
 * change them together.
 */
#include <SDL.h>
#include <fmt/format.h>

#include <thread>

#include "engine/animation/Animator.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Pixels.h"
#include "engine/render/ReadBack.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LineGraphic.h"
#include "engine/ui/Text.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

using test::LooksLike;

// Plain RGB without alpha. Bitmap pixels carry alpha in the top byte, hence the 0xFF000000 added
// where they are compared directly.
constexpr std::uint32_t kIvory = 0xFBF6E9, kGold = 0xF2B632, kInk = 0x1D2B25;
// Shared by the tracks and the first test's wait, so a longer turn still finishes before the shot.
constexpr float kTurnSeconds = 0.5f;

// The sprite's path is also the object's name, which is how the second test finds "cards/back".
Object& AddSprite(Object& parent, const std::string& name, Vec2 position, Vec2 size) {
    Object& object = parent.AddChild(name);
    object.Position = {position, 0};
    auto& renderer = object.Add<SpriteRenderer>();
    renderer.Picture = Sprite::Load(name);
    renderer.Size = size;
    return object;
}

// Returns the shadow, with the face as its child, so that turning or scaling the result moves
// both. The shadow is 0.16 larger each way, which leaves a 0.08 rim around the face.
Object& AddCard(Object& table, const std::string& face, Vec2 position) {
    Object& card = AddSprite(table, "cards/shadow", position, {1.16f, 1.56f});
    AddSprite(card, "cards/" + face, {0, 0}, {1, 1.4f});
    return card;
}

Image& AddImage(Object& parent, const Sprite& sprite, ImageMode mode, Color tint, Vec2 position, Vec2 size) {
    auto& image = parent.AddChild("Image").Place(anchor::Center, position, size).Add<Image>();
    image.Picture = sprite;
    image.Mode = mode;
    image.Tint = tint;
    return image;
}

// Every text gets the same 860 by 90 box and ink tint; the first test crops that box and counts
// pixels of exactly that ink.
Text& AddText(Object& parent, const std::string& content, float size, Vec2 position) {
    auto& text = parent.AddChild(content).Place(anchor::Center, position, {860, 90}).Add<Text>();
    text.Content = content;
    text.Style.Size = size;
    text.Tint = Color::Hex(kInk);
    return text;
}

void BuildTable(Object& table) {
    table.AddChild("Camera").Add<Camera>();
    AddSprite(table, "backgrounds/felt_green", {0, 0}, {10, 10});
    AddCard(table, "back", {-2, 3.9f});
    AddCard(table, "spades_13", {-0.7f, 3.9f});
    auto& shine = AddCard(table, "diamonds_10", {0.6f, 3.9f}).AddChild("Shine").Add<ParticleSystem>();
    shine.Picture = Sprite::Load("economy/sparkle");
    // Matches the size of the card's face, so the sparkles start along its border.
    shine.SpawnArea = Rect::Around({0, 0}, {1, 1.4f});
    shine.SpawnsOnEdge = true;
    shine.MaxSize = 0.4f;
    shine.Rate = 30;
    shine.Play();

    Object& turning = AddCard(table, "hearts_12", {1.95f, 3.9f});
    const Track turn = Track::Rotation(turning, {{0, 0}, {kTurnSeconds, -14}});
    // OutBack overshoots full size before settling at 1, so the card has its final shape only at
    // the end of the track.
    const Track grow = Track::Scale(turning, {{0, 0.5f}, {kTurnSeconds, 1, Ease::OutBack}});
    turning.Add<Animator>().Layers = {{.States = {{"Turn", kTurnSeconds, {turn, grow}}}}};
}

// Later children are painted over earlier ones, so the soft shadow comes first, then the panel,
// then what lies on it.
void BuildWidgets(Object& canvas) {
    const Color gold = Color::Hex(kGold);
    AddImage(canvas, Sprite::SoftBox(40, 40), ImageMode::Sliced, {0, 0, 0, 0.5f}, {0, -14}, {1000, 860});
    AddImage(canvas, Sprite::RoundedBox(40), ImageMode::Sliced, Color::Hex(kIvory), {0, 0}, {940, 800});
    float y = 420;
    for (const char* line :
         {"Klondike: <b>draw</b> <color=#b3261e>three</color> cards", "Καλώς ήρθες στην πασιέντζα",
          "Разложите пасьянс «Косынка»", "اسحب 3 أوراق من الكومة!", "カードを三枚めくります"}) {
        // The step is taken before use: the five lines sit at 325, 230, 135, 40 and -55.
        AddText(canvas, line, 52, {0, y -= 95});
    }
    AddText(canvas, "Small print stays even and readable: illicit minimum 0123456789", 26, {0, -140});
    AddImage(canvas, Sprite::RoundedBox(999), ImageMode::Sliced, gold, {-210, -280}, {380, 120});
    AddText(canvas, "<b>Play</b>", 52, {-210, -280});
    AddImage(canvas, Sprite::RoundedBox(30, 4), ImageMode::Sliced, Color::Hex(kInk), {110, -280}, {160, 120});
    AddImage(canvas, Sprite::Load("icons/hint"), ImageMode::Fit, Color::Hex(kInk), {110, -280}, {72, 72});
    AddImage(canvas, Sprite::RoundedBox(60), ImageMode::RadialFill, gold, {320, -280}, {120, 120})
        .FillAmount = 0.7f;

    Text& title = AddText(canvas, "<b>Well played</b>", 68, {0, 490});
    title.Tint = {};
    title.Owner().Add<Outline>().Width = 5;
    for (const int style : {0, 1, 2}) {
        auto& line = canvas.AddChild("Line").Add<LineGraphic>();
        // Gives 45 points, both ends included. The three waves are centred on -560, -690 and -820.
        for (float x = -440; x <= 440; x += 20)
            line.Points.push_back({x, 50 * std::sin(x / 90) - 560 - 130 * style});
        line.Thickness = 16;
        line.DashSpacing = 36.f * style;
        line.DashLength = style == 2 ? 36 : 0;
    }
}

void BuildSampleScene() {
    BuildTable(Scenes::ActiveRoot().AddChild("Table"));
    Object& canvas = Scenes::ActiveRoot().AddChild("Canvas");
    canvas.Add<Canvas>();
    canvas.Add<CanvasScaler>();
    BuildWidgets(canvas);
}

TEST(SampleScene, IsSharpAtBothSizes) {
    // Starts before the scene is built, so that messages logged while loading count too.
    const test::LogCapture log;
    BuildSampleScene();
    test::RunFor(2 * kTurnSeconds);
    EXPECT_FLOAT_EQ(Scenes::Find<Animator>()->Owner().Rotation, -14);
    for (const int zoom : {1, 2}) {
        Screen::Resize(540 * zoom, 960 * zoom);
        const Bitmap shot = ReadScreen();
        test::KeepShot(shot, fmt::format("sample_{}x{}", shot.Width, shot.Height));

        // The panel's edge goes from shaded felt to ivory within a pixel.
        EXPECT_LT(shot.At(35 * zoom - 1, 480 * zoom).r, 0.2f);
        // At 540 pixels wide a canvas unit is half a pixel: the 940 wide panel covers 470 pixels
        // and leaves 35 on each side. At double size the edge is at 70.
        EXPECT_THAT(shot.At(35 * zoom, 480 * zoom), LooksLike(kIvory));
        // This is canvas point (-360, -280), inside the gold button, which spans -400 to -20
        // across.
        EXPECT_THAT(shot.At(90 * zoom, 340 * zoom), LooksLike(kGold));
        for (Text* text : Scenes::FindAll<Text>()) {
            // Skips the small print and the outlined title, which has a different tint.
            if (text->Style.Size != 52) continue;
            // Blurred strokes would nowhere reach the full colour.
            EXPECT_GT(std::ranges::count(shot.Crop(ScreenRect(text->Owner())).Pixels, 0xFF000000 | kInk), 50)
                << text->Content;
        }
    }
    EXPECT_THAT(log.Lines, testing::IsEmpty());
}

TEST(SampleScene, FramesDrawnInPartsEndUpAsTheReadBackAndThenRest) {
    Screen::Resize(540, 960);
    BuildSampleScene();
    Bitmap window(540, 960);
    // The surface draws straight into the bitmap's own pixels without copying them, so the bitmap
    // must outlive it and must not be resized.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(window.Pixels.data(), 540, 960, 32, 540 * 4,
                                                              SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
    {
        // Scoped so that the renderer is gone before the SDL target it draws to is destroyed.
        Renderer renderer(target);
        for (int frame = 0; frame < 20; ++frame) {
            test::RunFrames(1, 0.1f);
            // New sparkles would keep the picture changing. Stopping here leaves 14 more steps,
            // 1.4 seconds, for those already alive.
            if (frame == 5) Scenes::Find<ParticleSystem>()->Stop();
            renderer.DrawScenes(false);
        }
        // A busy machine's workers may still be rasterising what the frames showed at first.
        const auto settle = [&] {
            // Scene time stands still here, so just pending work can cause another draw. The cap
            // turns a scene that never rests into a failed expectation instead of a hang.
            for (int frame = 0; frame < 1000 && renderer.DrawScenes(false); ++frame) {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        };
        settle();
        EXPECT_FALSE(renderer.DrawScenes(false));
        // Passing true draws even though nothing has changed.
        EXPECT_TRUE(renderer.DrawScenes(true));

        Scenes::World().Descendant("cards/back")->Scale = Vec2(1.1f);
        EXPECT_TRUE(renderer.DrawScenes(false));
        EXPECT_TRUE(renderer.DrawScenes(false)) << "The stand-in must be replaced";
        // Once a worker has rasterised the new size.
        settle();
        EXPECT_FALSE(renderer.DrawScenes(false));
        // SDL may batch draw commands, so they must be carried out before the pixels are compared.
        SDL_RenderFlush(target);
        EXPECT_TRUE(window.Pixels == ReadScreen().Pixels);
    }
    SDL_DestroyRenderer(target);
    SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace engine
