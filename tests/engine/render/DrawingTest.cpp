#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <mutex>
#include <numbers>
#include <optional>
#include <thread>

#include "engine/render/DrawList.h"
#include "engine/render/FramePlan.h"
#include "engine/render/ImagePainting.h"
#include "engine/render/Painter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Picture.h"
#include "engine/render/Pixels.h"
#include "engine/render/PixmanImages.h"
#include "engine/render/RasterCache.h"
#include "engine/render/ReadBack.h"
#include "engine/render/Renderer.h"
#include "engine/render/Triangles.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/LineGraphic.h"
#include "support/BusyWorkers.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

using test::LooksLike;

constexpr Color kHalfWhite{1, 1, 1, 0.5f};

/// Red and green above blue and white.
Bitmap Quarters() {
    Bitmap bitmap(2, 2);
    bitmap.Pixels = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
    return bitmap;
}

/// Opaque pixels of colours from a generator started at `seed`.
Raster Noise(int width, int height, std::uint32_t seed) {
    Raster noise(width, height);
    for (std::uint32_t& pixel : noise.Pixels)
        pixel = 0xFF000000 | ((seed = seed * 1664525 + 1013904223) >> 8);
    return noise;
}

TEST(Bitmap, SurvivesPngAndRefusesWhatIsNoPicture) {
    Bitmap bitmap = Quarters();
    bitmap.Pixels[1] = 0x80102030;
    const std::string png = bitmap.EncodePng();
    EXPECT_EQ(Bitmap::Decode(png).value().Pixels, bitmap.Pixels);

    std::string huge = png;
    huge[17] = huge[21] = 1;
    for (const std::string& bad : {std::string(), std::string("<svg/>"), png.substr(0, 40), huge}) {
        EXPECT_FALSE(Bitmap::Decode(bad));
    }
}

TEST(Bitmap, CropsAndPastesFromTheBottomLeftWithinItsEdges) {
    EXPECT_THAT(Quarters().Crop({-5, -5, 6, 6}).Pixels, testing::ElementsAre(0xFF0000FF));
    Bitmap target(2, 2);
    target.Paste(Quarters(), 1, -1);
    EXPECT_THAT(target.Pixels, testing::ElementsAre(0, 0, 0, 0xFFFF0000));
}

TEST(Sprite, LoadsByNameAndReportsAMissingFile) {
    const test::LogCapture log;
    EXPECT_EQ(Sprite::Load("cards/back").Size(), Vec2(250, 350));
    EXPECT_EQ(Sprite::Load("cards/back"), Sprite::Load("cards/back"));
    EXPECT_FALSE(Sprite::Load(""));
    EXPECT_FALSE(Sprite::Load("cards/joker"));
    EXPECT_THAT(log.Lines, testing::ElementsAre(testing::HasSubstr("cards/joker")));
}

TEST(Drawing, PlacesTintsMirrorsAndClipsSprites) {
    const Sprite sprite = Sprite::FromBitmap(Quarters());
    DrawList list;
    list.AddSprite(sprite, {0, 0, 2, 2}, {});
    list.AddSprite(sprite.Region({1, 0, 1, 1}), {2, 0, 1, 1}, Color::Hex(0xFF8000, 0.5f));
    list.Current.ToScreen = Affine::From({6.3f, 0}, 0, {-1, 1});
    list.Current.Clip = Rect{0, 1, 8, 1};
    list.AddSprite(sprite, {0, 0, 2, 2}, {});

    const Bitmap shot = DrawToBitmap(list, 8, 2);
    EXPECT_THAT(shot.At(0, 1), LooksLike(0xFF0000));
    EXPECT_THAT(shot.At(0, 0), LooksLike(0x0000FF));
    EXPECT_THAT(shot.At(2, 0), LooksLike(0x804000));
    EXPECT_THAT(shot.At(4, 1), LooksLike(0x00FF00));
    EXPECT_THAT(shot.At(5, 1), LooksLike(0xFF0000));
    EXPECT_THAT(shot.At(5, 0), LooksLike(0x000000));
}

TEST(Drawing, SlicesWithoutSeamsAndKeepsPillsRound) {
    const Sprite framed = Sprite::FromBitmap(Bitmap(9, 9, 0xFFFFFFFF)).WithBorder(Insets::All(4));
    for (const Sprite& sprite : {Sprite::RoundedBox(6), Sprite::RoundedBox(999), framed}) {
        DrawList list;
        list.Current.ToScreen = Affine::From({0.3f, 0.4f}, 0, Vec2(1.37f));
        list.AddSliced(sprite, {0, 0, 73, 22}, kHalfWhite);
        const Bitmap shot = DrawToBitmap(list, 110, 40);
        for (int x = 1; x < 99; ++x) ASSERT_THAT(shot.At(x, 15), LooksLike(0x808080)) << x;
        for (int y = 0; y < 30; ++y) ASSERT_THAT(shot.At(17, y), LooksLike(0x808080)) << y;
        EXPECT_THAT(shot.At(0, 0), LooksLike(sprite == framed ? 0x808080 : 0x000000));
    }
}

TEST(Drawing, SmoothsTheEdgesOfWhatIsTurned) {
    for (const Sprite& sprite : {Sprite(), Sprite::FromBitmap(Bitmap(4, 4, 0xFFFFFFFF))}) {
        DrawList list;
        list.Current.ToScreen = Affine::From({32, 32}, 20, {1, 1});
        list.AddSprite(sprite, Rect::Around({0, 0}, {40, 40}), {});
        const Bitmap shot = DrawToBitmap(list, 64, 64);
        EXPECT_GT(test::CountGreys(shot), 100);
        EXPECT_EQ(test::CountGreys(shot.Crop({20, 20, 24, 24})), 0);
        EXPECT_THAT(shot.At(43, 54), LooksLike(0xFFFFFF));
        EXPECT_THAT(shot.At(20, 54), LooksLike(0x000000));
    }
}

TEST(Drawing, BlendsMeshColoursAndTexturesWithNoPixelTwice) {
    Mesh gradient, textured;
    gradient.AddQuad({0, 0, 64, 64}, kHalfWhite);
    gradient.Vertices[0].Tint = gradient.Vertices[1].Tint = Color::Hex(0x000000, 0.5f);
    textured.AddQuad({64, 0, 64, 64}, {});
    DrawList list;
    list.AddMesh(gradient);
    list.AddMesh(textured, Sprite::FromBitmap(Quarters()), {64, 64});

    const Bitmap shot = DrawToBitmap(list, 128, 64);
    for (int at = 0; at < 64; ++at) ASSERT_THAT(shot.At(at, at), LooksLike((at * 2 + 1) * 0x010101)) << at;
    EXPECT_THAT(shot.At(66, 62), LooksLike(0xFF0000));
    EXPECT_THAT(shot.At(66, 2), LooksLike(0x0000FF));
}

TEST(Drawing, BlendsASmallMeshOfOneColourAsPixmanBlendsItThroughItsCoverage) {
    constexpr int kSide = 48;
    // Opaque pixels of every kind of colour under the piece.
    Raster table(kSide, kSide);
    std::uint32_t seed = 12345;
    for (std::uint32_t& pixel : table.Pixels) {
        seed = seed * 1664525 + 1013904223;
        pixel = 0xFF000000 | seed >> 8;
    }
    const Color tints[] = {Color::Hex(0xE8484F), Color::Hex(0x4FA3F0, 0.4f), Color::Hex(0xFFFFFF, 0.05f),
                           Color::Hex(0x3FC489, 0.93f)};
    for (const Color tint : tints) {
        for (const float turn : {0.f, 17.f, 45.f, 110.f}) {
            // A piece of confetti, turned and squashed, with its fringe.
            Mesh piece;
            piece.AddQuad(Rect::Around({0, 0}, {9, 15}), tint);
            const Affine place = Affine::From({kSide / 2.f, kSide / 2.f}, turn, {1, 0.6f});
            for (Vertex& corner : piece.Vertices) corner.Position = place * corner.Position;
            piece.Feather(1);
            Mesh white = piece;
            for (Vertex& corner : white.Vertices) corner.Tint = Color{}.WithAlpha(corner.Tint.a > 0 ? 1 : 0);

            // Its coverage, as white over transparency: every channel of a pixel is then the coverage.
            Raster coverage(kSide, kSide);
            PaintTriangles(white, nullptr, {0, 0, kSide, kSide}, coverage, true);
            std::vector<std::uint8_t> alphas(coverage.Pixels.size());
            for (std::size_t at = 0; at < alphas.size(); ++at) alphas[at] = coverage.Pixels[at] >> 24;
            const PixmanImage mask(
                pixman_image_create_bits(PIXMAN_a8, kSide, kSide,
                                         reinterpret_cast<std::uint32_t*>(alphas.data()), kSide),
                pixman_image_unref);

            Raster painted = table, blended = table;
            PaintTriangles(piece, nullptr, {0, 0, kSide, kSide}, painted);
            const PixmanImage target = Wrap(blended.Pixels.data(), kSide, kSide, true);
            pixman_image_composite32(PIXMAN_OP_OVER, Solid(tint).get(), mask.get(), target.get(), 0, 0, 0, 0,
                                     0, 0, kSide, kSide);
            int covered = 0;
            for (std::size_t at = 0; at < painted.Pixels.size(); ++at) {
                covered += alphas[at] > 0;
                ASSERT_EQ(painted.Pixels[at] & 0xFFFFFF, blended.Pixels[at] & 0xFFFFFF)
                    << "at " << at << ", turned " << turn << ", alpha " << tint.a;
            }
            EXPECT_GT(covered, 60);
        }
    }
}

TEST(Drawing, ShadesATextureByTheBlendOfItsCornersTintsAcrossEachRow) {
    // A band of light: tints that change across the triangles, multiplied into a texture whose red grows
    // to the right and green downwards, so that a slip of the texture's place or of the blend shows.
    constexpr int kTexels = 9, kSide = 64;
    Raster ramp(kTexels, kTexels);
    for (int y = 0; y < kTexels; ++y) {
        for (int x = 0; x < kTexels; ++x)
            ramp.Pixels[std::size_t(y * kTexels + x)] =
                0xFF0000FF | std::uint32_t(x * 30) << 16 | y * 30 << 8;
    }
    struct Case {
        const char* Name;
        Color Left, Right;
    };
    for (const Case& each : {Case{"faint white", Color(1, 1, 1, 0), Color(1, 1, 1, 1)},
                             Case{"colours", Color::Hex(0xFFFF00), Color::Hex(0x00FFFF)},
                             Case{"faint colours", Color::Hex(0xFF0080, 0.3f), Color::Hex(0x80FF00, 0.9f)}}) {
        Mesh band;
        band.Vertices = {{{0, 0}, each.Left, {0, 0}},
                         {{kSide, 0}, each.Right, {1, 0}},
                         {{0, kSide}, each.Left, {0, 1}},
                         {{kSide, kSide}, each.Right, {1, 1}}};
        band.Indices = {0, 1, 2, 2, 1, 3};
        Raster target(kSide, kSide);
        target.Pixels.assign(target.Pixels.size(), 0xFF000000);
        PaintTriangles(band, &ramp, {0, 0, kSide, kSide}, target);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const float t = (float(x) + 0.5f) / kSide;
                // Tints blend premultiplied.
                const auto tint = [&](float Color::*channel) {
                    return Lerp(each.Left.*channel * each.Left.a, each.Right.*channel * each.Right.a, t);
                };
                // A linear ramp reads linearly between the centres of its first and last texels.
                const auto texel = [](int place) {
                    return std::clamp((float(place) + 0.5f) / kSide * kTexels - 0.5f, 0.f, kTexels - 1.f) *
                           30;
                };
                const float red = texel(x) * tint(&Color::r), green = texel(y) * tint(&Color::g),
                            blue = 255 * tint(&Color::b);
                const std::uint32_t pixel = target.Pixels[std::size_t(y * kSide + x)];
                ASSERT_NEAR(float(pixel >> 16 & 255), red, 3) << each.Name << " at " << x << "," << y;
                ASSERT_NEAR(float(pixel >> 8 & 255), green, 3) << each.Name << " at " << x << "," << y;
                ASSERT_NEAR(float(pixel & 255), blue, 3) << each.Name << " at " << x << "," << y;
            }
        }
    }
}

TEST(Drawing, ShadesABandOfLightAcrossSlicesOfATextureAsEachSliceReadsIt) {
    // Two slices that meet with the same place on a ramp but stretch it differently, as those of a box do,
    // under a band of white that is brightest where they meet: the faint corners of either slice must read
    // the ramp where that slice puts them, whether its triangles are painted together or one by one.
    constexpr int kTexels = 16, kWidth = 64, kHeight = 16;
    Raster ramp(kTexels, 1);
    for (int x = 0; x < kTexels; ++x) ramp.Pixels[std::size_t(x)] = 0xFF000000 | std::uint32_t(x * 16) << 16;
    const Color dark(1, 1, 1, 0), bright(1, 1, 1, 1);
    Mesh band;
    band.Vertices = {{{0, 0}, dark, {0, 0}},       {{32, 0}, bright, {0.5f, 0}},
                     {{0, kHeight}, dark, {0, 1}}, {{32, kHeight}, bright, {0.5f, 1}},
                     {{64, 0}, dark, {0.6f, 0}},   {{64, kHeight}, dark, {0.6f, 1}}};
    band.Indices = {0, 1, 2, 2, 1, 3, 1, 4, 3, 3, 4, 5};
    Raster whole(kWidth, kHeight), apart(kWidth, kHeight);
    whole.Pixels.assign(whole.Pixels.size(), 0xFF000000);
    apart.Pixels = whole.Pixels;
    const PixelBox box{0, 0, kWidth, kHeight};
    PaintTriangles(band, &ramp, box, whole);
    for (std::size_t at = 0; at < band.Indices.size(); at += 3) {
        PaintTriangles({band.Vertices, {band.Indices[at], band.Indices[at + 1], band.Indices[at + 2]}}, &ramp,
                       box, apart);
    }
    for (std::size_t at = 0; at < whole.Pixels.size(); ++at)
        ASSERT_NEAR(int(whole.Pixels[at] >> 16 & 255), int(apart.Pixels[at] >> 16 & 255), 3) << at;
    // Where the second slice's band is half faded, it reads the ramp at 0.55 of its way.
    EXPECT_NEAR(int(whole.Pixels[8 * kWidth + 48] >> 16 & 255), 0.55 * kTexels * 16 * 0.5, 6);
}

TEST(Drawing, TrianglesOfDifferentTintsMeetAlongASlantWithoutGapOrOverlap) {
    // Each tint is painted as a run of its own, so the seam between them is where a fault would show.
    Mesh halves;
    halves.Vertices = {{{0, 0}, kHalfWhite},
                       {{64, 0}, kHalfWhite},
                       {{0, 64}, kHalfWhite},
                       {{64, 0}, Color::Hex(0xFF0000, 0.5f)},
                       {{64, 64}, Color::Hex(0xFF0000, 0.5f)},
                       {{0, 64}, Color::Hex(0xFF0000, 0.5f)}};
    halves.Indices = {0, 1, 2, 3, 4, 5};
    DrawList list;
    list.AddMesh(halves);

    const Bitmap shot = DrawToBitmap(list, 64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Red is half on in either half, green only in the white one.
            const Color pixel = shot.At(x, y);
            ASSERT_THAT(pixel, LooksLike(pixel.g > 0.25f ? 0x808080 : 0x800000)) << x << "," << y;
        }
    }
}

TEST(Drawing, FadesTheFringeOfATurnedMeshAsItsTrianglesWouldOneByOne) {
    // A turned fan, like a slice of a wheel, whose fringe is laid with its inside in one composite: painted
    // triangle by triangle, each fringe triangle takes the blending of its own corners instead. A fan that
    // shades from one white to another, as a band of light does, goes into one composite with its fringe too.
    Raster plain(4, 4);
    plain.Pixels.assign(plain.Pixels.size(), 0xFF3060C0);
    struct Case {
        const char* Name;
        const Raster* Texture;
        Color Tint;
        /// Of the corners round the centre, when it differs.
        std::optional<Color> Rim;
    };
    for (const Case& each : {Case{"solid", nullptr, Color::Hex(0xE8484F, 0.8f)}, Case{"textured", &plain, {}},
                             Case{"tinted", &plain, Color::Hex(0x40FF80)}, Case{"faint", &plain, kHalfWhite},
                             Case{"shaded", &plain, Color(1, 1, 1, 0.9f), Color(1, 1, 1, 0.3f)},
                             Case{"shaded solid", nullptr, Color(1, 1, 1, 0.2f), Color(1, 1, 1, 0.7f)}}) {
        Mesh fan;
        const Vec2 centre(40, 36);
        fan.Vertices.push_back({centre, each.Tint, {0.5f, 0.5f}});
        for (int ray = 0; ray <= 3; ++ray) {
            const float angle = glm::radians(17.f + 25.f * float(ray));
            const Vec2 way(std::cos(angle), std::sin(angle));
            fan.Vertices.push_back(
                {centre + 30.f * way, each.Rim.value_or(each.Tint), Vec2(0.5f) + 0.5f * way});
            if (ray > 0) fan.Indices.insert(fan.Indices.end(), {0, ray, ray + 1});
        }
        fan.Feather(1);

        Raster whole(80, 72), apart(80, 72);
        whole.Pixels.assign(whole.Pixels.size(), 0xFF202020);
        apart.Pixels = whole.Pixels;
        const PixelBox box{0, 0, 80, 72};
        PaintTriangles(fan, each.Texture, box, whole);
        for (std::size_t at = 0; at < fan.Indices.size(); at += 3) {
            Mesh one{fan.Vertices, {fan.Indices[at], fan.Indices[at + 1], fan.Indices[at + 2]}};
            PaintTriangles(one, each.Texture, box, apart);
        }
        const std::uint32_t inside = whole.Pixels[50 * 80 + 50], outside = whole.Pixels[0];
        int faded = 0;
        for (std::size_t at = 0; at < whole.Pixels.size(); ++at) {
            const auto channel = [&](const Raster& raster, int shift) {
                return int(raster.Pixels[at] >> shift & 255);
            };
            // Either way a fringe's pixel is rounded twice, in a different order.
            for (const int shift : {0, 8, 16}) {
                ASSERT_NEAR(channel(whole, shift), channel(apart, shift), 4) << each.Name << " at " << at;
            }
            faded += whole.Pixels[at] != inside && whole.Pixels[at] != outside;
        }
        EXPECT_NE(inside, outside) << each.Name;
        EXPECT_GT(faded, 60) << each.Name;
    }
}

/// A white card of 20 by 30 with clear corners and, off its middle row, two pips that show half through.
Sprite PippedCard() {
    Bitmap card(20, 30, 0xFFFFFFFF);
    for (const int corner : {0, 19, 29 * 20, 29 * 20 + 19}) card.Pixels[std::size_t(corner)] = 0;
    card.Pixels[4 * 20 + 10] = card.Pixels[25 * 20 + 10] = 0x80FFFFFF;
    return Sprite::FromBitmap(card);
}

TEST(Drawing, HidesWhatLiesUnderACardOnlyWhereItsPixelsAreOpaque) {
    const Sprite red = Sprite::FromBitmap(Bitmap(30, 40, 0xFFFF0000));
    for (const float alpha : {1.f, 0.5f}) {
        DrawList list;
        list.AddSprite(red, {0, 0, 30, 40}, {});
        list.AddSprite(PippedCard(), {5, 5, 20, 30}, Color{}.WithAlpha(alpha));
        const Bitmap shot = DrawToBitmap(list, 40, 40);
        // A corner of the white card, a pip and a pixel of its middle, all over red.
        EXPECT_THAT(shot.At(5, 5), LooksLike(0xFF0000)) << alpha;
        EXPECT_THAT(shot.At(15, 9), LooksLike(alpha < 1 ? 0xFF4040 : 0xFF8080)) << alpha;
        EXPECT_THAT(shot.At(15, 20), LooksLike(alpha < 1 ? 0xFF8080 : 0xFFFFFF)) << alpha;
    }
}

TEST(Drawing, TintsAPictureDarkAsAShadowOfItsShapeAndLightAsItsColours) {
    const Sprite red = Sprite::FromBitmap(Bitmap(30, 40, 0xFFFF0000));
    // The tint, and what shows over red at a corner, a pip at half its alpha and the card's middle.
    const struct {
        Color tint;
        std::uint32_t corner, pip, middle;
    } cases[] = {
        {Color::Hex(0x000000, 0.55f), 0xFF0000, 0xB90000, 0x730000},
        {Color::Hex(0x202020, 0.55f), 0xFF0000, 0xC40909, 0x851212},
    };
    for (const auto& [tint, corner, pip, middle] : cases) {
        DrawList list;
        list.AddSprite(red, {0, 0, 30, 40}, {});
        list.AddSprite(PippedCard(), {5, 5, 20, 30}, tint);
        // Drawn again over the card's place only, the card shows in several pieces beside an opaque patch.
        list.AddSprite({}, {10, 12, 10, 6}, Color::Hex(0x0000FF));
        const Bitmap shot = DrawToBitmap(list, 40, 40);
        EXPECT_THAT(shot.At(5, 5), LooksLike(corner)) << tint.r;
        EXPECT_THAT(shot.At(15, 9), LooksLike(pip)) << tint.r;
        EXPECT_THAT(shot.At(15, 25), LooksLike(middle)) << tint.r;
        EXPECT_THAT(shot.At(12, 20), LooksLike(middle)) << tint.r;
    }
}

TEST(Drawing, AStackDraggedOverTheTableAndDroppedLeavesNoStalePixel) {
    const Sprite felt = Sprite::FromBitmap(Bitmap(4, 4, 0xFF1E5E3A)), card = PippedCard();
    const Sprite shadow = Sprite::FromBitmap(Bitmap(24, 34, 0x60000000));
    const auto addCard = [&](DrawList& list, Vec2 at) {
        list.AddSprite(shadow, {at.x - 2, at.y - 3, 24, 34}, {});
        list.AddSprite(card, {at.x, at.y, 20, 30}, Color::Hex(0xF0E0D0));
    };
    // A fanned column, a stack of three that moves from frame to frame above it on a shadow of its own and
    // then lands on it, and a badge over everything. A carried stack is a group on whole pixels.
    const auto frame = [&](Vec2 stack, bool landed, float badge, bool carried) {
        DrawList list;
        list.AddSprite(felt, {0, 0, 120, 160}, {});
        for (int at = 0; at < 5; ++at) addCard(list, {30, 120 - 12.f * float(at)});
        const auto addStack = [&](DrawList& to, Vec2 origin) {
            if (!landed) to.AddSprite(card, {origin.x - 2, origin.y - 3, 20, 30}, Color::Hex(0, 0.55f));
            for (int at = 0; at < 3; ++at) addCard(to, origin - Vec2(0, 12.f * float(at)));
        };
        if (landed) addStack(list, stack);
        list.AddSprite({}, {badge, 140, 30, 12}, Color::Hex(0xF2B632, 0.7f));
        if (!landed && !carried) addStack(list, stack);
        if (!landed && carried) {
            DrawList contents;
            addStack(contents, {0, 0});
            list.Current.ToScreen = Affine::From(stack, 0, Vec2(1));
            list.AddGroup(std::move(contents), /*onWholePixels=*/true);
        }
        return list;
    };

    for (const bool carried : {false, true}) {
        Bitmap window(120, 160);
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(window.Pixels.data(), 120, 160, 32, 120 * 4,
                                                                  SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
        {
            Renderer renderer(target);
            std::vector<DrawList> frames;
            for (int step = 0; step < 12; ++step) {
                const Vec2 stack =
                    carried ? Vec2(70.4f - 3.3f * float(step), 90.6f) : Vec2(70 - 3 * step, 90);
                frames.push_back(frame(stack, false, 80, carried));
            }
            for (int step = 0; step < 6; ++step)
                frames.push_back(frame({30, 60}, true, 80 - 9.f * float(step), carried));
            // Drawn whole only afterwards: a group's picture is found among the plans of this thread.
            std::vector<std::vector<std::uint32_t>> shown;
            for (const DrawList& list : frames) {
                renderer.Draw(list);
                SDL_RenderFlush(target);
                shown.push_back(window.Pixels);
                // Time for a worker to paint the carried stack's picture.
                if (carried) std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            for (std::size_t index = 0; index < frames.size(); ++index) {
                const Bitmap whole = DrawToBitmap(frames[index], 120, 160);
                if (!carried) {
                    ASSERT_EQ(shown[index], whole.Pixels) << index;
                    continue;
                }
                // Its picture is laid in one blend, which rounds its translucent pixels once less than
                // theirs one by one.
                for (std::size_t at = 0; at < whole.Pixels.size(); ++at) {
                    for (const int shift : {0, 8, 16}) {
                        ASSERT_LE(std::abs(int(shown[index][at] >> shift & 255) -
                                           int(whole.Pixels[at] >> shift & 255)),
                                  1)
                            << index << " at " << at % 120 << ", " << at / 120;
                    }
                }
            }
        }
        SDL_DestroyRenderer(target);
        SDL_FreeSurface(surface);
    }
}

TEST(Drawing, AWindowShowsEachFrameWholeAlsoAfterItsSurfaceIsMadeAnew) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 240, 320, SDL_WINDOW_RESIZABLE);
    ASSERT_TRUE(window) << SDL_GetError();
    const Sprite felt = Sprite::FromBitmap(Bitmap(4, 4, 0xFF1E5E3A)), card = PippedCard();
    const auto frame = [&](Vec2 at) {
        DrawList list;
        list.AddSprite(felt, {0, 0, 240, 320}, {});
        list.AddSprite(card, {at.x, at.y, 20, 30}, Color::Hex(0xF0E0D0));
        return list;
    };
    // The card moves, then the window changes size and back between two frames of the same drawing, and
    // then once more with a frame between: each new surface is blank, though it has the size of one before
    // and, large enough to be mapped by itself, most likely its place in memory too.
    const struct {
        glm::ivec2 Size;
        Vec2 Card;
        std::optional<glm::ivec2> Through;
    } frames[] = {{{240, 320}, {10, 20}},
                  {{240, 320}, {40, 70}},
                  {{240, 320}, {43, 71}},
                  {{240, 320}, {43, 71}, glm::ivec2(100, 100)},
                  {{190, 250}, {43, 71}},
                  {{240, 320}, {43, 71}},
                  {{240, 320}, {43, 71}, glm::ivec2(100, 100)},
                  {{240, 320}, {60, 30}}};
    {
        Renderer renderer(window);
        for (const auto& each : frames) {
            if (each.Through) {
                SDL_SetWindowSize(window, each.Through->x, each.Through->y);
                SDL_GetWindowSurface(window);
            }
            SDL_SetWindowSize(window, each.Size.x, each.Size.y);
            const DrawList list = frame(each.Card);
            renderer.Draw(list);
            renderer.Present();
            const SDL_Surface* surface = SDL_GetWindowSurface(window);

            ASSERT_TRUE(surface && surface->w == each.Size.x && surface->h == each.Size.y);
            const Bitmap wanted = DrawToBitmap(list, each.Size.x, each.Size.y);
            for (int y = 0; y < each.Size.y; ++y) {
                const auto* row = reinterpret_cast<const std::uint32_t*>(
                    static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch);
                for (int x = 0; x < each.Size.x; ++x) {
                    ASSERT_EQ(row[x] & 0xFFFFFF, wanted.Pixels[std::size_t(y) * each.Size.x + x] & 0xFFFFFF)
                        << "frame " << &each - frames << " at " << x << ", " << y;
                }
            }
        }
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

/// What a bilinear filter between pixel centres gives, with transparency around the image, laid over `under`.
std::uint32_t Filtered(const Raster& image, const Affine& back, float alpha, int x, int y,
                       std::uint32_t under) {
    const Vec2 at = back * Vec2(float(x) + 0.5f, float(y) + 0.5f) - 0.5f;
    const Vec2 base = glm::floor(at), share = at - base;
    double channels[4] = {};
    for (const auto& [dx, dy] : {std::pair(0, 0), {1, 0}, {0, 1}, {1, 1}}) {
        const int px = int(base.x) + dx, py = int(base.y) + dy;
        if (px < 0 || py < 0 || px >= image.Width || py >= image.Height) continue;
        const double weight = (dx ? share.x : 1 - share.x) * (dy ? share.y : 1 - share.y);
        for (int channel = 0; channel < 4; ++channel) {
            channels[channel] +=
                weight * double(image.Pixels[std::size_t(py) * image.Width + px] >> (channel * 8) & 255);
        }
    }
    std::uint32_t result = 0;
    const double kept = 1 - channels[3] * alpha / 255;
    for (int channel = 0; channel < 4; ++channel) {
        const double value = channels[channel] * alpha + double(under >> (channel * 8) & 255) * kept;
        result |= std::uint32_t(std::clamp(std::lround(value), 0L, 255L)) << (channel * 8);
    }
    return result;
}

/// A picture laid turned over a part of the target.
struct TurnedCase {
    const char* Name;
    Affine Placement;
    float Alpha;
    PixelBox Part;
};

TEST(Drawing, ReadsATurnedPictureBetweenPixelCentresAndFadesItsEdges) {
    // Premultiplied noise, with a transparent corner, so that both the inside and the edges show.
    Raster image(37, 23);
    std::uint32_t seed = 7;
    for (std::size_t at = 0; at < image.Pixels.size(); ++at) {
        seed = seed * 1664525 + 1013904223;
        const std::uint32_t alpha = at % 37 < 5 && at < 37 * 6 ? 0 : 128 + (seed >> 25);
        const auto channel = [&](int shift) { return (seed >> shift & 255) * alpha / 255; };
        image.Pixels[at] = alpha << 24 | channel(0) << 16 | channel(8) << 8 | channel(16);
    }
    constexpr std::uint32_t kUnder = 0xFF306090;
    const TurnedCase cases[] = {
        {"turned", Affine::From({40, 30}, 30, Vec2(1)), 1, {0, 0, 80, 70}},
        {"mirrored and faded", Affine::From({50, 10}, -70, {-1, 1}), 0.5f, {0, 0, 80, 70}},
        {"shrunk", Affine::From({10, 20}, 12, Vec2(0.7f)), 1, {0, 0, 80, 70}},
        {"enlarged and cut", Affine::From({40, 10}, 100, Vec2(1.6f)), 1, {-10, 20, 35, 60}},
        {"a half turn", Affine::From({60, 40}, 180, Vec2(1)), 1, {0, 0, 80, 70}},
        {"a quarter turn, shrunk", Affine::From({40, 35}, 90, Vec2(0.8f)), 1, {0, 0, 80, 70}},
    };
    for (const auto& each : cases) {
        Raster target(80, 70);
        std::ranges::fill(target.Pixels, kUnder);
        PaintTurned(image, each.Placement, each.Alpha, each.Part, target);
        const PixelBox part = each.Part.Intersection({0, 0, 80, 70});
        int touched = 0;
        for (int y = 0; y < 70; ++y) {
            for (int x = 0; x < 80; ++x) {
                const std::uint32_t pixel = target.Pixels[std::size_t(y) * 80 + x];
                const bool inside = part.Contains({x, y, x + 1, y + 1});
                const std::uint32_t wanted =
                    inside ? Filtered(image, each.Placement.Inverse(), each.Alpha, x, y, kUnder) : kUnder;
                touched += pixel != kUnder;
                // Weights of 7 bits, rounded in each direction: noise read half a pixel off would differ
                // by far more.
                for (int shift = 0; shift < 32; shift += 8) {
                    ASSERT_NEAR(int(pixel >> shift & 255), int(wanted >> shift & 255), 3)
                        << each.Name << " at " << x << ", " << y;
                }
            }
        }
        EXPECT_GT(touched, 300) << each.Name;
    }
}

TEST(Drawing, ReadsATurnedPictureEightPixelsAtATimeAsFourAtATime) {
    // Opaque in the middle, translucent around it, transparent at the corners: every way through the
    // sampler shows, over a target that differs from pixel to pixel.
    Raster image(203, 141), under(300, 260);
    std::uint32_t seed = 11;
    const auto next = [&] { return (seed = seed * 1664525 + 1013904223) >> 8; };
    for (int y = 0; y < image.Height; ++y) {
        for (int x = 0; x < image.Width; ++x) {
            const float dx = float(x - 101) / 101, dy = float(y - 70) / 70, far = dx * dx + dy * dy;
            const std::uint32_t alpha = far < 0.5f ? 255 : far < 1 ? 40 + next() % 200 : 0;
            const auto channel = [&](int shift) { return (next() >> shift & 255) * alpha / 255; };
            image.Pixels[std::size_t(y) * image.Width + x] =
                alpha << 24 | channel(0) << 16 | channel(4) << 8 | channel(8);
        }
    }
    for (std::uint32_t& pixel : under.Pixels) pixel = 0xFF000000 | next();
    const TurnedCase cases[] = {
        {"turned", Affine::From({150, 20}, 37, Vec2(1)), 1, {0, 0, 300, 260}},
        {"nearly upright", Affine::From({40, 50}, 0.3f, Vec2(1)), 1, {0, 0, 300, 260}},
        {"mirrored and faded", Affine::From({250, 40}, -70, {-1, 1}), 0.6f, {0, 0, 300, 260}},
        {"shrunk, in an odd part", Affine::From({60, 30}, 12, Vec2(0.7f)), 1, {13, 7, 181, 203}},
        {"enlarged and cut by the edge", Affine::From({220, -60}, 100, Vec2(1.6f)), 1, {-10, 20, 350, 240}},
    };
    for (const auto& each : cases) {
        Raster wide = under, narrow = under;
        PaintTurned(image, each.Placement, each.Alpha, each.Part, wide);
        ReadTurnedWide(false);
        PaintTurned(image, each.Placement, each.Alpha, each.Part, narrow);
        ReadTurnedWide(true);
        std::size_t touched = 0, differ = 0;
        for (std::size_t at = 0; at < under.Pixels.size(); ++at) {
            touched += narrow.Pixels[at] != under.Pixels[at];
            differ += wide.Pixels[at] != narrow.Pixels[at];
        }
        EXPECT_EQ(differ, 0u) << each.Name;
        EXPECT_GT(touched, 5000u) << each.Name;
    }
}

/// Premultiplied slices of two colours on a disc of `radius` in the middle of a transparent square, with
/// a translucent edge a pixel wide.
Raster Disc(int size, float radius) {
    Raster disc(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = float(x) + 0.5f - float(size) / 2, dy = float(y) + 0.5f - float(size) / 2;
            const float cover = std::clamp(radius - std::hypot(dx, dy) + 0.5f, 0.f, 1.f);
            const std::uint32_t colour = (dx > 0) == (dy > 0) ? 0xD02030 : 0x2040C0;
            const auto channel = [&](int shift) {
                return std::uint32_t(float(colour >> shift & 255) * cover);
            };
            disc.Pixels[std::size_t(y) * size + x] =
                std::uint32_t(255 * cover) << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
        }
    }
    return disc;
}

TEST(Drawing, FindsHowRoundAnImageIs) {
    Raster ring = Disc(40, 17), transparent(9, 9), square(20, 10);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            if (std::hypot(float(x) - 19.5f, float(y) - 19.5f) < 9) ring.Pixels[std::size_t(y) * 40 + x] = 0;
        }
    }
    std::ranges::fill(square.Pixels, 0xFF808080);
    const struct {
        const char* Name;
        Raster Image;
    } cases[] = {{"a disc", Disc(41, 15.5f)},
                 {"a disc with an even width", Disc(40, 12)},
                 {"a ring", ring},
                 {"a square", square},
                 {"nothing", transparent}};
    for (const auto& [name, image] : cases) {
        // Every pixel's centre, and those of a border beyond the image, which is transparent.
        const Vec2 middle(float(image.Width) / 2, float(image.Height) / 2);
        double least = INFINITY, most = -1;
        for (int y = -1; y <= image.Height; ++y) {
            for (int x = -1; x <= image.Width; ++x) {
                const bool inside = x >= 0 && y >= 0 && x < image.Width && y < image.Height;
                const std::uint32_t pixel = inside ? image.Pixels[std::size_t(y) * image.Width + x] : 0;
                const double distance =
                    std::hypot(double(x) + 0.5 - double(middle.x), double(y) + 0.5 - double(middle.y));
                if (pixel >> 24 != 255) least = std::min(least, distance);
                if (pixel != 0) most = std::max(most, distance);
            }
        }
        const Roundness round = RoundnessOf(image);
        EXPECT_EQ(round.Middle, middle) << name;
        EXPECT_NEAR(round.Reach, most < 0 ? -1 : most, 1e-4) << name;
        if (most >= 0) {
            EXPECT_NEAR(round.Opaque, least, 1e-4) << name;
        }
    }
}

TEST(Drawing, FindsTheWidestOpaqueRingOfAnImage) {
    // Two opaque rings, the outer one wider, with a translucent one between them, in an image with an even
    // and an odd side.
    Raster rings(121, 120);
    for (int y = 0; y < rings.Height; ++y) {
        for (int x = 0; x < rings.Width; ++x) {
            const float distance = std::hypot(float(x) + 0.5f - 60.5f, float(y) + 0.5f - 60);
            rings.Pixels[std::size_t(y) * rings.Width + x] = distance < 12   ? 0
                                                             : distance < 20 ? 0xFF2040C0
                                                             : distance < 24 ? 0x80102060
                                                             : distance < 55 ? 0xFFC02030
                                                                             : 0;
        }
    }
    const auto [inside, outside] = OpaqueRingOf(rings);
    EXPECT_NEAR(inside, 24, 0.5);
    EXPECT_NEAR(outside, 55, 0.5);
    // Every pixel whose centre lies within it is opaque.
    int within = 0;
    for (int y = 0; y < rings.Height; ++y) {
        for (int x = 0; x < rings.Width; ++x) {
            const float distance = std::hypot(float(x) + 0.5f - 60.5f, float(y) + 0.5f - 60);
            if (distance <= inside || distance >= outside) continue;
            ++within;
            EXPECT_EQ(rings.Pixels[std::size_t(y) * rings.Width + x] >> 24, 255u) << x << ", " << y;
        }
    }
    EXPECT_GT(within, 7000);
    Raster clear(70, 70);
    EXPECT_EQ(OpaqueRingOf(clear), std::pair(0.f, 0.f));
}

TEST(Drawing, ATurnedPictureComesOutTheSameWhicheverPartsItIsPaintedIn) {
    const Raster disc = Disc(91, 40);
    const Roundness round = RoundnessOf(disc);
    const Raster under = Noise(150, 130, 5);
    for (const float degrees : {17.f, 131.f, 250.5f}) {
        const Affine placement =
            Affine::From({75, 62}, degrees, Vec2(1.05f)) * Affine{.origin = Vec2(-45.5f)};
        Raster whole = under, pieces = under, shared = under;
        PaintTurned(disc, placement, 1, {0, 0, 150, 130}, whole, &round);
        // Parts of odd sizes, cut across the disc, one by one and shared with the workers.
        std::vector<PixelBox> parts;
        for (int top = 0; top < 130; top += 23) {
            for (int left = 0; left < 150; left += 13 + top % 7) {
                parts.push_back({left, top, std::min(150, left + 13 + top % 7), top + 23});
                PaintTurned(disc, placement, 1, parts.back(), pieces, &round);
            }
        }
        PaintTurnedParts(disc, placement, 1, parts, shared, &round);
        EXPECT_EQ(pieces.Pixels, whole.Pixels) << degrees;
        EXPECT_EQ(shared.Pixels, whole.Pixels) << degrees;
        EXPECT_NE(whole.Pixels, under.Pixels) << degrees;
    }
}

/// A picture of `pixels` at full detail.
std::shared_ptr<Rendition> Rendered(Raster pixels, bool opaque) {
    auto made = std::make_shared<Rendition>();
    made->Scale = Vec2(1);
    made->Window = {0, 0, pixels.Width, pixels.Height};
    made->Pixels = std::move(pixels);
    made->Opaque = opaque;
    return made;
}

TEST(Drawing, ATurningDiscOverAPictureLeavesNoStalePixel) {
    constexpr int kSize = 160;
    // Noise under the disc, a translucent band across it, a ring around it, clear in the middle, a round hub
    // opaque in the middle, and an opaque box above it.
    const Raster noise = Noise(kSize, kSize, 3);
    Raster band(kSize, 20), box(12, 12);
    std::ranges::fill(band.Pixels, 0x80402010);
    std::ranges::fill(box.Pixels, 0xFF10F010);
    const auto under = Rendered(noise, true), across = Rendered(band, false), above = Rendered(box, true);
    const auto disc = Rendered(Disc(101, 45), false);
    Raster ring = Disc(110, 54);
    for (int y = 0; y < 110; ++y) {
        for (int x = 0; x < 110; ++x) {
            if (std::hypot(float(x) - 54.5f, float(y) - 54.5f) < 42)
                ring.Pixels[std::size_t(y) * 110 + x] = 0;
        }
    }
    const auto around = Rendered(ring, false), hub = Rendered(Disc(70, 30), false);
    const auto plan = [&](Vec2 at, float degrees, float alpha) {
        const Affine placement = Affine::From(at, degrees, Vec2(1)) * Affine{.origin = Vec2(-50.5f)};
        const PixelBox bounds =
            PixelBox::Around(placement.Bounds({0, 0, 101, 101})).Intersection({0, 0, kSize, kSize});
        return FramePlan{{{0, 0, kSize, kSize}, Color{}, under, {}},
                         {bounds, Color{}.WithAlpha(alpha), disc, placement},
                         {{0, 70, kSize, 90}, Color{}, across, Affine{.origin = {0, 70}}},
                         {{25, 25, 135, 135}, Color{}, around, Affine{.origin = {25, 25}}},
                         {{55, 55, 125, 125}, Color{}, hub, Affine{.origin = {55, 55}}},
                         {{74, 30, 86, 42}, Color{}, above, Affine{.origin = {74, 30}}}};
    };
    // Turning, moving, faded and back, and off the edge.
    const struct {
        Vec2 At;
        float Degrees, Alpha;
    } frames[] = {{{80, 80}, 0, 1},     {{80, 80}, 9, 1},  {{80, 80}, 23.5f, 1}, {{86, 77}, 40, 1},
                  {{86, 77}, 41, 0.6f}, {{86, 77}, 60, 1}, {{30, 120}, 75, 1},   {{31, 121}, 190, 1}};

    Bitmap window(kSize, kSize);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(window.Pixels.data(), kSize, kSize, 32,
                                                              kSize * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
    // The pixels under the ring beside the middle, in the frames that turn in place, and those of them
    // repainted.
    int underRing = 0, ringRepainted = 0;
    {
        const std::unique_ptr<Painter> painter = Painter::ForSoftware(target);
        for (const auto& [at, degrees, alpha] : frames) {
            const FramePlan steps = plan(at, degrees, alpha);
            Raster wanted(kSize, kSize);
            PaintSteps(steps, wanted);
            painter->Paint(steps);
            SDL_RenderFlush(target);
            int differ = 0;
            for (std::size_t at = 0; at < window.Pixels.size(); ++at) {
                differ += (window.Pixels[at] ^ wanted.Pixels[at]) & 0xFFFFFF ? 1 : 0;
            }
            EXPECT_EQ(differ, 0) << degrees;
            // Turning in place, the disc's edge lies under the ring, which hides it.
            if (degrees > 0 && degrees < 30) {
                const std::vector<PixelBox> changed = painter->Changed().value_or(std::vector<PixelBox>{});
                for (int y = 64; y < 96; ++y) {
                    for (int x = 0; x < kSize; ++x) {
                        const float distance = std::hypot(float(x) + 0.5f - 80, float(y) + 0.5f - 80);
                        if (distance < 44 || distance > 52) continue;
                        ++underRing;
                        for (const PixelBox& box : changed)
                            ringRepainted += box.Contains({x, y, x + 1, y + 1});
                    }
                }
            }
        }
    }
    EXPECT_LT(ringRepainted * 2, underRing);
    SDL_DestroyRenderer(target);
    SDL_FreeSurface(surface);
}

/// A painter of the software renderer's, whose window is a square picture in memory.
class PaintedWindow {
public:
    explicit PaintedWindow(int size) : shown_(size, size) {
        surface_ = SDL_CreateRGBSurfaceWithFormatFrom(shown_.Pixels.data(), size, size, 32, size * 4,
                                                      SDL_PIXELFORMAT_ARGB8888);
        target_ = SDL_CreateSoftwareRenderer(surface_);
        painter_ = Painter::ForSoftware(target_);
    }
    PaintedWindow(const PaintedWindow&) = delete;
    PaintedWindow& operator=(const PaintedWindow&) = delete;
    ~PaintedWindow() {
        painter_.reset();
        SDL_DestroyRenderer(target_);
        SDL_FreeSurface(surface_);
    }

    /// What the window shows once `plan` is painted after those before it.
    const std::vector<std::uint32_t>& Paint(const FramePlan& plan) {
        painter_->Paint(plan);
        SDL_RenderFlush(target_);
        return shown_.Pixels;
    }
    /// The boxes that the last plan repainted.
    std::vector<PixelBox> Changed() const { return painter_->Changed().value_or(std::vector<PixelBox>{}); }

private:
    Bitmap shown_;
    SDL_Surface* surface_;
    SDL_Renderer* target_;
    std::unique_ptr<Painter> painter_;
};

/// The first pixel whose colour differs, as "x, y", or nothing.
std::optional<std::string> FirstDifference(const std::vector<std::uint32_t>& shown,
                                           const std::vector<std::uint32_t>& wanted, int width) {
    for (std::size_t pixel = 0; pixel < shown.size(); ++pixel) {
        if ((shown[pixel] & 0xFFFFFF) != (wanted[pixel] & 0xFFFFFF))
            return std::to_string(pixel % std::size_t(width)) + ", " +
                   std::to_string(pixel / std::size_t(width));
    }
    return std::nullopt;
}

TEST(Drawing, LaysAPictureWithAnOpaqueMiddleAsItsBlendWouldWholeAndInPieces) {
    constexpr int kSize = 120, kWidth = 60, kHeight = 80;
    // Noise under a picture whose edges fade and whose opaque middle is of many colours, which moves, is cut
    // into pieces by an opaque box above it and runs off the edge.
    const Raster noise = Noise(kSize, kSize, 7);
    Raster picture(kWidth, kHeight), box(40, 30);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const int edge = std::min({x, y, kWidth - 1 - x, kHeight - 1 - y});
            const std::uint32_t alpha = edge >= 4 ? 255 : 40 + 50 * std::uint32_t(edge);
            const std::uint32_t colour = std::uint32_t(x * 37 + y * 11) % (alpha + 1);
            picture.Pixels[std::size_t(y) * kWidth + x] =
                alpha << 24 | colour << 16 | (alpha - colour) << 8 | alpha / 2;
        }
    }
    std::ranges::fill(box.Pixels, 0xFF2040C0);
    const auto under = Rendered(noise, true), laid = Rendered(picture, false), above = Rendered(box, true);
    const PixelBox screen{0, 0, kSize, kSize};

    PaintedWindow window(kSize);
    for (const glm::ivec2 at : {glm::ivec2(10, 10), {13, 11}, {30, 25}, {31, 26}, {90, 60}}) {
        const FramePlan steps{{screen, Color{}, under, {}},
                              {PixelBox{at.x, at.y, at.x + kWidth, at.y + kHeight}.Intersection(screen),
                               Color{}, laid, Affine{.origin = Vec2(at)}},
                              {{20, 40, 60, 70}, Color{}, above, Affine{.origin = {20, 40}}}};
        Raster wanted(kSize, kSize);
        PaintSteps(steps, wanted);
        EXPECT_EQ(FirstDifference(window.Paint(steps), wanted.Pixels, kSize), std::nullopt) << at.x;
    }
}

/// The opacity of a pixel of a square panel whose edges fade over a few pixels, as a pop-up's do.
std::uint32_t PanelAlpha(int x, int y, int side) {
    const int edge = std::min({x, y, side - 1 - x, side - 1 - y});
    return edge >= 6 ? 255 : 30 * std::uint32_t(edge + 1);
}

TEST(Drawing, WhatAPanelHidesWholeNeitherShowsNorLeavesAStalePixelWhenItComesOut) {
    constexpr int kSize = 200, kPanel = 120;
    // Noise under a piece of confetti and a card, and over them a panel whose edges fade and whose middle is
    // opaque, as a pop-up's is. The piece moves about behind the panel, half out of it and back, and the
    // panel fades, moves and goes.
    const Raster noise = Noise(kSize, kSize, 5);
    Raster panel(kPanel, kPanel), card(20, 28);
    for (int y = 0; y < kPanel; ++y) {
        for (int x = 0; x < kPanel; ++x) {
            const std::uint32_t alpha = PanelAlpha(x, y, kPanel);
            panel.Pixels[std::size_t(y) * kPanel + x] =
                alpha << 24 | (alpha * 3 / 4) << 16 | alpha << 8 | alpha;
        }
    }
    std::ranges::fill(card.Pixels, 0xFFC03020);
    const auto under = Rendered(noise, true), front = Rendered(panel, false), face = Rendered(card, true);
    const PixelBox screen{0, 0, kSize, kSize};
    const auto piece = [](Vec2 at) {
        PaintStep step{PixelBox::Around(Rect::Between(at - 1.f, at + Vec2(12, 17))), Color{}, nullptr, {}};
        step.Shape.AddQuad(Rect::Between(at, at + Vec2(11, 16)), Color::Hex(0xE8484F));
        return step;
    };
    const struct {
        Vec2 Piece;
        glm::ivec2 Panel;
        float Alpha;
        /// Only what the panel hides whole has changed since the frame before.
        bool Unseen;
    } frames[] = {{{80, 80}, {40, 40}, 1, false},     {{86, 91}, {40, 40}, 1, true},
                  {{150, 120}, {40, 40}, 1, false},   {{100, 97}, {40, 40}, 1, false},
                  {{100, 97}, {40, 40}, 0.5f, false}, {{100, 97}, {40, 40}, 1, false},
                  {{104, 99}, {60, 44}, 1, false},    {{104, 99}, {-150, 0}, 1, false}};

    PaintedWindow window(kSize);
    for (const auto& [at, place, alpha, unseen] : frames) {
        const FramePlan steps{
            {screen, Color{}, under, {}},
            piece(at),
            {{70, 120, 90, 148}, Color{}, face, Affine{.origin = {70, 120}}},
            {PixelBox{place.x, place.y, place.x + kPanel, place.y + kPanel}.Intersection(screen),
             Color{}.WithAlpha(alpha), front, Affine{.origin = Vec2(place)}}};
        Raster wanted(kSize, kSize);
        PaintSteps(steps, wanted);
        EXPECT_EQ(FirstDifference(window.Paint(steps), wanted.Pixels, kSize), std::nullopt) << at.x;
        if (unseen) {
            EXPECT_EQ(window.Changed(), std::vector<PixelBox>{}) << at.x;
        }
    }
}

TEST(Drawing, TintsAPictureAndLaysItsShadowAsPixmansGeneralWayWould) {
    constexpr int kSize = 64, kWidth = 37, kHeight = 23;
    // Noise under a picture of every alpha and colour, which runs off the edge at one of its places.
    Raster noise(kSize, kSize), picture(kWidth, kHeight);
    std::uint32_t seed = 11;
    const auto next = [&] { return (seed = seed * 1664525 + 1013904223) >> 8; };
    for (std::uint32_t& pixel : noise.Pixels) pixel = 0xFF000000 | next();
    for (std::uint32_t& pixel : picture.Pixels) {
        const std::uint32_t alpha = next() % 5 == 0 ? 255 : next() % 256;
        pixel = alpha << 24 | next() % (alpha + 1) << 16 | next() % (alpha + 1) << 8 | next() % (alpha + 1);
    }
    const auto under = Rendered(noise, true), laid = Rendered(picture, false);
    const PixelBox screen{0, 0, kSize, kSize};

    // What pixman gives: a colour multiplies each channel through a mask of components, and a shadow is its
    // colour through the picture's alphas.
    const auto expected = [&](Color tint, glm::ivec2 at) {
        Raster wanted = noise;
        const PixmanImage canvas = Wrap(wanted.Pixels.data(), kSize, kSize, true);
        const PixmanImage image = Wrap(picture.Pixels.data(), kWidth, kHeight, false);
        const PixmanImage solid = Solid(tint);
        if (tint.r == 0 && tint.g == 0 && tint.b == 0) {
            pixman_image_composite32(PIXMAN_OP_OVER, solid.get(), image.get(), canvas.get(), 0, 0, 0, 0, at.x,
                                     at.y, kWidth, kHeight);
            return wanted;
        }
        Raster tinted(kWidth, kHeight);
        const PixmanImage scratch = Wrap(tinted.Pixels.data(), kWidth, kHeight, false);
        pixman_image_set_component_alpha(solid.get(), true);
        pixman_image_composite32(PIXMAN_OP_SRC, image.get(), solid.get(), scratch.get(), 0, 0, 0, 0, 0, 0,
                                 kWidth, kHeight);
        pixman_image_composite32(PIXMAN_OP_OVER, scratch.get(), nullptr, canvas.get(), 0, 0, 0, 0, at.x, at.y,
                                 kWidth, kHeight);
        return wanted;
    };

    PaintedWindow window(kSize);
    for (const Color tint : {Color::Hex(0x000000, 0.55f), Color::Hex(0xF0E0D0), Color::Hex(0x3080C0, 0.6f)}) {
        for (const glm::ivec2 at : {glm::ivec2(5, 9), {40, 50}}) {
            const FramePlan steps{{screen, Color{}, under, {}},
                                  {PixelBox{at.x, at.y, at.x + kWidth, at.y + kHeight}.Intersection(screen),
                                   tint, laid, Affine{.origin = Vec2(at)}}};
            const Raster wanted = expected(tint, at);
            Raster painted(kSize, kSize);
            PaintSteps(steps, painted);
            EXPECT_EQ(FirstDifference(painted.Pixels, wanted.Pixels, kSize), std::nullopt) << tint.r;
            EXPECT_EQ(FirstDifference(window.Paint(steps), wanted.Pixels, kSize), std::nullopt) << tint.r;
        }
    }
}

TEST(Drawing, AShadowsAlphasGoWithItsPicture) {
    Raster noise(32, 32), card(10, 14);
    std::ranges::fill(noise.Pixels, 0xFF204030);
    std::ranges::fill(card.Pixels, 0x80808080);
    const auto under = Rendered(noise, true);
    const PixelBox screen{0, 0, 32, 32};
    PaintedWindow window(32);
    std::weak_ptr<const RenditionAlphas> alphas;
    {
        const auto shadow = Rendered(card, false);
        window.Paint({{screen, Color{}, under, {}},
                      {{4, 4, 14, 18}, Color::Hex(0x000000, 0.5f), shadow, Affine{.origin = {4, 4}}}});
        alphas = shadow->Alphas;
        ASSERT_FALSE(alphas.expired());
        // The painter lets the plan that showed it go.
        window.Paint({{screen, Color{}, under, {}}});
    }
    EXPECT_TRUE(alphas.expired());
}

class Planning : public testing::Test {
protected:
    FramePlan Plan(const DrawList& list) {
        cache_.BeginFrame(400 * 400, false);
        FramePlan plan = PlanFrame(list, 400, 400, cache_);
        cache_.EndFrame();
        return plan;
    }

    PaintStep Card(Vec2 position, Vec2 scale) {
        DrawList list;
        list.Current.ToScreen = Affine::From(position, 0, scale);
        list.AddSprite(Sprite::Load("cards/back"), Rect::Around({0, 0}, {70.5f, 98.7f}), {});
        return Plan(list).back();
    }

    /// The first step of `plan` once the cache needs no stand-in.
    PaintStep Settled(const std::function<PaintStep()>& plan) {
        for (int frame = 0; frame < 1000; ++frame) {
            const PaintStep step = plan();
            if (!cache_.UsedStandIn()) return step;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ADD_FAILURE() << "Still waiting for a worker";
        return {};
    }

    RasterCache cache_;
};

TEST_F(Planning, MovingAndFlippingRasteriseOnceAndANewScaleSharpensWhenItLasts) {
    const auto image = Card({100, 100}, {0.1f, 1}).Image;
    for (const float squash : {0.3f, 0.6f, 0.9f}) EXPECT_EQ(Card({100, 100}, {squash, 1}).Image, image);
    for (float x = 100; x < 103; x += 0.17f) {
        const PaintStep step = Card({x, x}, {1, 1});
        EXPECT_EQ(step.Image, image);
        EXPECT_TRUE(step.IsPlainCopy());
    }
    EXPECT_EQ(Card({100, 100}, Vec2(1.1f)).Image, image);
    EXPECT_TRUE(cache_.UsedStandIn());

    // The new scale is rasterised on a worker, and the old one serves until it is done.
    EXPECT_EQ(Card({100, 100}, Vec2(1.1f)).Image, image);
    const PaintStep sharp = Settled([&] { return Card({100, 100}, Vec2(1.1f)); });
    EXPECT_NE(sharp.Image, image);
    EXPECT_TRUE(sharp.IsPlainCopy());
}

/// A wheel of two slices and a label, drawn as one group turned by `degrees` about (200, 200).
DrawList Wheel(float degrees, Color label = Color::Hex(0xFFD000)) {
    DrawList contents;
    Mesh slices;
    for (int slice = 0; slice < 2; ++slice) {
        const Color tint = slice ? Color::Hex(0x2060C0) : Color::Hex(0xC02030);
        const int first = int(slices.Vertices.size());
        slices.Vertices.push_back({{0, 0}, tint});
        for (int step = 0; step <= 8; ++step) {
            const float angle = glm::radians(float(slice * 180 + step * 180 / 8));
            slices.Vertices.push_back({Vec2(std::cos(angle), std::sin(angle)) * 150.f, tint});
        }
        for (int step = 0; step < 8; ++step) {
            slices.Indices.insert(slices.Indices.end(), {first, first + step + 1, first + step + 2});
        }
    }
    contents.AddMesh(slices);
    contents.Current.ToScreen = Affine::From({0, 60}, 0, Vec2(1));
    static const Sprite kLabel = Sprite::FromBitmap(Quarters());
    contents.AddSprite(kLabel, Rect::Around({0, 0}, {60, 30}), label);
    DrawList list;
    list.AddSprite({}, {0, 0, 400, 400}, Color::Hex(0x204020));
    list.Current.ToScreen = Affine::From({200, 200}, degrees, Vec2(1));
    list.AddGroup(std::move(contents));
    return list;
}

/// The wheel's picture, if a plan places it as one.
std::shared_ptr<Rendition> PictureIn(const FramePlan& plan) {
    // The background, and then the picture or the group's own steps.
    const bool one = plan.size() == 2 && plan[1].Image && plan[1].Image->Window.Width() > 300;
    return one ? plan[1].Image : nullptr;
}

class GroupPlanning : public Planning {
protected:
    /// The plan of the wheel turned to `degrees`, once it has turned long enough for its picture to be ready.
    FramePlan TurnedTo(float degrees, Color label = kYellow) {
        for (int frame = 0; frame < 1000; ++frame) {
            if (PictureIn(Plan(Wheel(degrees - 1.f - float(frame % 2), label)))) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return Plan(Wheel(degrees, label));
    }

    static constexpr Color kYellow = Color::Hex(0xFFD000), kGreen = Color::Hex(0x00FF00);
};

TEST_F(GroupPlanning, AGroupThatOnlyTurnsIsPaintedOnceAndPlacedAsOnePicture) {
    EXPECT_FALSE(PictureIn(Plan(Wheel(0))));
    // The first frames of the turn draw it as it is, while a worker paints its picture; here the workers are
    // held until that frame is planned.
    {
        test::BusyWorkers busy;
        EXPECT_FALSE(PictureIn(Plan(Wheel(5))));
    }
    const auto picture = PictureIn(TurnedTo(10));
    ASSERT_TRUE(picture);
    for (const float degrees : {20.f, 95.f, 181.f, 359.f}) {
        EXPECT_EQ(PictureIn(Plan(Wheel(degrees))), picture) << degrees;
    }
    // At rest it is drawn as it is, and once the contents change, a new picture is painted.
    EXPECT_FALSE(PictureIn(Plan(Wheel(359))));
    {
        test::BusyWorkers busy;
        EXPECT_FALSE(PictureIn(Plan(Wheel(30, kGreen))));
    }
    const auto repainted = PictureIn(TurnedTo(40, kGreen));
    EXPECT_TRUE(repainted);
    EXPECT_NE(repainted, picture);
}

TEST_F(GroupPlanning, AGroupThatRestsHasItsPictureReadyForTheFirstFrameOfItsTurn) {
    // At rest it is drawn as it is, while a worker paints its picture for a turn to come.
    EXPECT_FALSE(PictureIn(Plan(Wheel(0))));
    EXPECT_FALSE(PictureIn(Plan(Wheel(0))));
    // Holding every worker waits for what they were given before.
    test::BusyWorkers busy;
    const auto picture = PictureIn(Plan(Wheel(5)));
    ASSERT_TRUE(picture);
    EXPECT_EQ(PictureIn(Plan(Wheel(9))), picture);
    EXPECT_FALSE(PictureIn(Plan(Wheel(9))));
}

TEST_F(GroupPlanning, AGroupsPictureHoldsOnlyWhatShowsOfIt) {
    // A disc turned within the group, as the wheel's slices are, whose bounds hold far more than it.
    Bitmap round(100, 100, 0);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            if (std::hypot(float(x) - 49.5f, float(y) - 49.5f) < 48)
                round.Pixels[std::size_t(y) * 100 + x] = 0xFFC02030;
        }
    }
    const Sprite disc = Sprite::FromBitmap(round);
    const auto wheel = [&](float degrees) {
        DrawList contents;
        contents.Current.ToScreen = Affine::From({0, 0}, 45, Vec2(1));
        contents.AddSprite(disc, Rect::Around({0, 0}, {100, 100}), {});
        DrawList list;
        list.AddSprite({}, {0, 0, 400, 400}, Color::Hex(0x204020));
        list.Current.ToScreen = Affine::From({200, 200}, degrees, Vec2(1));
        list.AddGroup(std::move(contents));
        return list;
    };
    // At first the group is drawn as it is: its one step is the disc.
    const auto sprite = Plan(wheel(0)).back().Image;
    const auto pictureIn = [&](const FramePlan& plan) {
        return plan.size() == 2 && plan[1].Image != sprite ? plan[1].Image : nullptr;
    };
    FramePlan turned;
    float degrees = 0;
    for (int frame = 0; frame < 1000 && !pictureIn(turned); ++frame) {
        turned = Plan(wheel(degrees = float(frame % 2) + 10));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const auto picture = pictureIn(turned);
    ASSERT_TRUE(picture);
    // The disc and a pixel of transparency around it, not the 142 pixels square that holds it turned.
    EXPECT_LE(picture->Pixels.Width, 100 + 2);
    EXPECT_LE(picture->Pixels.Height, 100 + 2);
    // And it lies where the disc does, drawn as it is once it rests.
    Raster placed(400, 400), direct(400, 400);
    PaintSteps(turned, placed);
    const FramePlan resting = Plan(wheel(degrees));
    ASSERT_EQ(resting.back().Image, sprite);
    PaintSteps(resting, direct);
    std::int64_t off = 0;
    for (std::size_t at = 0; at < placed.Pixels.size(); ++at) {
        off += std::abs(int(placed.Pixels[at] >> 16 & 255) - int(direct.Pixels[at] >> 16 & 255));
    }
    EXPECT_LT(double(off) / double(placed.Pixels.size()), 0.5);
}

TEST_F(GroupPlanning, AGroupOnWholePixelsIsLaidPixelForPixelAsOnePictureWhileItStaysTheSame) {
    const Sprite card = PippedCard(), shadow = Sprite::FromBitmap(Bitmap(24, 34, 0x60000000));
    // A carried stack: three fanned cards, each on a translucent shadow, a fraction of a pixel apart.
    const auto stack = [&](Vec2 at, Color tint = Color::Hex(0xF0E0D0)) {
        DrawList contents;
        for (int card_ = 0; card_ < 3; ++card_) {
            const Vec2 place(0.3f, -12.7f * float(card_));
            contents.AddSprite(shadow, {place.x - 2, place.y - 3.4f, 24, 34}, {});
            contents.AddSprite(card, {place.x, place.y, 20, 30}, tint);
        }
        DrawList list;
        list.AddSprite({}, {0, 0, 400, 400}, Color::Hex(0x1E5E3A));
        list.Current.ToScreen = Affine::From(at, 0, Vec2(1));
        list.AddGroup(std::move(contents), /*onWholePixels=*/true);
        return list;
    };
    const auto pictureIn = [](const FramePlan& plan) { return plan.size() == 2 ? plan[1].Image : nullptr; };
    const auto paint = [](const FramePlan& plan) {
        Raster frame(400, 400);
        PaintSteps(plan, frame);
        return frame;
    };

    // Drawn item by item, the stack keeps its pixels wherever it lies, moved by whole pixels. Once its cards
    // are rasterised, the workers are held, so that its picture cannot be painted yet.
    const FramePlan first = Plan(stack({100.3f, 200.2f}));
    ASSERT_FALSE(pictureIn(first));
    test::BusyWorkers busy;
    for (const Vec2 at : {Vec2(100.6f, 200.4f), Vec2(131.45f, 160.55f)}) {
        const FramePlan moved = Plan(stack(at));
        ASSERT_EQ(moved.size(), first.size());
        // From the bottom left to the target's pixels, from the top left; the first lay at (100, 200).
        const glm::ivec2 by = glm::ivec2(glm::floor(Vec2(at.x, 400 - at.y) + 0.5f)) - glm::ivec2(100, 200);
        for (std::size_t step = 1; step < first.size(); ++step) {
            const PixelBox& was = first[step].Bounds;
            EXPECT_EQ(moved[step].Bounds,
                      (PixelBox{was.left + by.x, was.top + by.y, was.right + by.x, was.bottom + by.y}))
                << at.x;
            EXPECT_TRUE(moved[step].IsPlainCopy()) << at.x;
        }
    }

    // Once it has moved, it is one picture laid pixel for pixel, also where it rests, and it looks as its
    // items.
    busy.Release();
    FramePlan carried;
    Vec2 at(140.2f, 150.7f);
    for (int frame = 0; frame < 1000 && !pictureIn(carried); ++frame) {
        at += Vec2(1.37f, -0.61f);
        carried = Plan(stack(at));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const auto picture = pictureIn(carried);
    ASSERT_TRUE(picture);
    EXPECT_TRUE(carried[1].IsPlainCopy());
    const FramePlan resting = Plan(stack(at));
    EXPECT_EQ(pictureIn(resting), picture);
    EXPECT_EQ(resting[1], carried[1]);
    const Raster laid = paint(carried);
    const FramePlan apart = [&] {
        // The same stack, changed in nothing but a tint that no pixel shows, is drawn item by item.
        const FramePlan plan = Plan(stack(at, Color::Hex(0xF0E0D0, 0.9999f)));
        EXPECT_FALSE(pictureIn(plan));
        return plan;
    }();
    const Raster direct = paint(apart);
    int most = 0;
    for (std::size_t pixel = 0; pixel < direct.Pixels.size(); ++pixel) {
        for (const int shift : {0, 8, 16}) {
            most = std::max(most, std::abs(int(laid.Pixels[pixel] >> shift & 255) -
                                           int(direct.Pixels[pixel] >> shift & 255)));
        }
    }
    // Blending the picture's translucent pixels as one rounds them once less.
    EXPECT_LE(most, 1);
    EXPECT_NE(laid.Pixels, Raster(400, 400).Pixels);
}

TEST_F(GroupPlanning, AGroupTurnedAsOnePictureLooksAsItsItemsDrawnOneByOne) {
    const auto paint = [](const FramePlan& plan) {
        Raster frame(400, 400);
        PaintSteps(plan, frame);
        return frame;
    };
    for (const float degrees : {0.f, 33.f, 90.f, 241.5f}) {
        const FramePlan turned = TurnedTo(degrees);
        ASSERT_TRUE(PictureIn(turned)) << degrees;
        const Raster picture = paint(turned);
        // The same again rests, and is drawn item by item.
        const Raster direct = paint(Plan(Wheel(degrees)));
        test::KeepShot(picture.ToBitmap(), "group_picture");
        test::KeepShot(direct.ToBitmap(), "group_direct");
        double total = 0;
        int most = 0;
        for (std::size_t at = 0; at < direct.Pixels.size(); ++at) {
            for (const int shift : {0, 8, 16}) {
                const int off =
                    std::abs(int(picture.Pixels[at] >> shift & 255) - int(direct.Pixels[at] >> shift & 255));
                total += off;
                most = std::max(most, off);
            }
        }
        // A slanted turn goes through the picture, which is filtered once more.
        if (std::fmod(degrees, 90.f) != 0) {
            EXPECT_NE(picture.Pixels, direct.Pixels) << degrees;
        }
        // Only the edges are filtered once more, which softens them by at most half a pixel: an edge out of
        // place by a whole one would differ by all of the 160 between the slices' red and blue.
        EXPECT_LT(total / double(direct.Pixels.size() * 3), 0.5) << degrees;
        EXPECT_LE(most, 100) << degrees;
    }
}

TEST_F(Planning, AScaledStackIsLaidWhereItShowsAndHidesWhatLiesUnderItsMiddlesAsIfPaintedWhole) {
    const Sprite felt = Sprite::FromBitmap(Bitmap(4, 4, 0xFF1E5E3A)), card = Sprite::Load("cards/back");
    // A stack of fanned cards grown about their middles, as when lifted, or squashed as when turned over,
    // lying over a column of cards that show at their sides; each tinted so as to go its own way through
    // pixman: as it is, with an alpha, as a shadow and with a colour.
    const struct {
        Vec2 scale;
        Color tint;
    } cases[] = {{Vec2(1.06f), {}},
                 {Vec2(1.031f), Color{}.WithAlpha(0.7f)},
                 {{0.37f, 1}, Color::Hex(0, 0.55f)},
                 {Vec2(1.2f), Color::Hex(0xF0E0D0)}};
    for (const auto& [scale, tint] : cases) {
        const auto frame = [&](Vec2 stackScale) {
            DrawList list;
            list.AddSprite(felt, {0, 0, 400, 400}, {});
            for (int at = 0; at < 6; ++at)
                list.AddSprite(card, {150.3f, 300 - 24.6f * float(at), 70.5f, 98.7f}, {});
            for (int at = 0; at < 5; ++at) {
                list.Current.ToScreen = Affine::From({200.6f, 280.2f - 26.3f * float(at)}, 0, stackScale);
                list.AddSprite(card, Rect::Around({0, 0}, {70.5f, 98.7f}), tint);
            }
            return list;
        };
        // While the scale changes, the stack's pictures of the last are resampled.
        for (int wait = 0; wait < 1000 && (Plan(frame(Vec2(1))), cache_.UsedStandIn()); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        const FramePlan plan = Plan(frame(scale));
        ASSERT_EQ(std::ranges::count_if(plan,
                                        [](const PaintStep& step) {
                                            return step.Image && step.IsUpright() && !step.IsPlainCopy();
                                        }),
                  5)
            << scale.x;
        Raster whole(400, 400);
        PaintSteps(plan, whole);

        Bitmap shot(400, 400);
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(shot.Pixels.data(), 400, 400, 32, 400 * 4,
                                                                  SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
        const std::unique_ptr<Painter> painter = Painter::ForSoftware(target);
        painter->Paint(plan);
        painter->Present();
        SDL_RenderFlush(target);
        for (std::size_t at = 0; at < shot.Pixels.size(); ++at) {
            ASSERT_EQ(shot.Pixels[at] & 0xFFFFFF, whole.Pixels[at] & 0xFFFFFF)
                << scale.x << " at " << at % 400 << ", " << at / 400;
        }
        SDL_DestroyRenderer(target);
        SDL_FreeSurface(surface);
    }
}

TEST_F(Planning, RasterisesNeitherWhatIsHiddenNorWhatIsOffScreen) {
    DrawList list;
    list.AddSprite(Sprite::Load("cards/back"), {0, 0, 300, 300}, {});
    list.AddSprite(Sprite::Load("backgrounds/felt_green"), {-800, -800, 2000, 2000}, {});
    list.AddSprite(Sprite::Load("cards/back"), {400, 0, 300, 300}, {});
    EXPECT_EQ(Plan(list).size(), 1u);
    EXPECT_LT(cache_.Bytes(), 410 * 410 * 4);
}

TEST_F(Planning, LeavesOutWhatALargeStepAboveHidesWholeAndNothingThatShows) {
    // A panel whose edges fade and whose middle is opaque, as a pop-up's is, over a piece of confetti and a
    // card on the table.
    constexpr int kPanel = 120;
    Bitmap panel(kPanel, kPanel);
    for (int y = 0; y < kPanel; ++y) {
        for (int x = 0; x < kPanel; ++x)
            panel.Pixels[std::size_t(y) * kPanel + x] = PanelAlpha(x, y, kPanel) << 24 | 0xF0E8D8;
    }
    const Sprite front = Sprite::FromBitmap(panel), card = Sprite::Load("cards/back");
    Bitmap window(400, 400);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(window.Pixels.data(), 400, 400, 32, 400 * 4,
                                                              SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
    std::unique_ptr<Painter> painter = Painter::ForSoftware(target);
    const CoverFinder covers = painter->Covers();
    ASSERT_TRUE(covers);

    const struct {
        Vec2 Piece;
        float Alpha;
        bool Covers;
        /// Of the piece and the card.
        std::size_t Hidden;
    } cases[] = {{{200, 200}, 1, true, 2},
                 // Half out of the opaque middle.
                 {{262, 200}, 1, true, 1},
                 {{200, 200}, 0.5f, true, 0},
                 {{200, 200}, 1, false, 0}};
    for (const auto& [piece, alpha, withCovers, hidden] : cases) {
        DrawList list;
        list.AddSprite({}, {0, 0, 400, 400}, Color::Hex(0x204030));
        Mesh quad;
        quad.AddQuad(Rect::Around(piece, {11, 16}), Color::Hex(0xE8484F));
        list.AddMesh(quad);
        list.AddSprite(card, Rect::Around({200, 190}, {40, 56}), {});
        list.AddSprite(front, {140, 140, kPanel, kPanel}, Color::Hex(0xFFFFFF, alpha));
        // Once the pictures are rasterised.
        Settled([&] {
            Plan(list);
            return PaintStep{};
        });
        cache_.BeginFrame(400 * 400, false);
        const FramePlan all = PlanFrame(list, 400, 400, cache_);
        const FramePlan seen = PlanFrame(list, 400, 400, cache_, withCovers ? covers : CoverFinder{});
        cache_.EndFrame();
        EXPECT_EQ(all.size() - seen.size(), hidden) << piece.x << " " << alpha;
        Raster whole(400, 400), left(400, 400);
        PaintSteps(all, whole);
        PaintSteps(seen, left);
        EXPECT_EQ(FirstDifference(left.Pixels, whole.Pixels, 400), std::nullopt) << piece.x << " " << alpha;
    }
    painter.reset();
    SDL_DestroyRenderer(target);
    SDL_FreeSurface(surface);
}

TEST_F(Planning, AFillOverAFillOfTheSameBoxIsOneStepThatLooksAsBothOneAfterTheOther) {
    const Rect screen{0, 0, 400, 400}, left{0, 0, 200, 400};
    const Color cover = Color::Hex(0x0A3826), scrim = Color::Hex(0x030A08, 0.62f);
    struct Case {
        Color lower;
        Rect upperArea;
        Color upper;
        std::size_t steps;
    };
    const Case cases[] = {
        // A scrim over an opaque cover hides all below: one opaque step.
        {cover, screen, scrim, 1},
        // Over a fading cover, the table still shows under both: the black below and one blend.
        {cover.WithAlpha(0.4f), screen, scrim, 2},
        {cover.WithAlpha(0.01f), screen, Color::Hex(0xFFFFFF, 0.01f), 2},
        // Boxes that differ are blended apart.
        {cover, left, scrim, 2},
    };
    for (const Case& given : cases) {
        DrawList list;
        list.AddSprite({}, screen, given.lower);
        list.AddSprite({}, given.upperArea, given.upper);
        const FramePlan plan = Plan(list);
        EXPECT_EQ(plan.size(), given.steps);

        // As the two fills laid one after the other over black.
        const auto box = [](const Rect& area) { return PixelBox::Nearest(area); };
        const FramePlan apart{{box(screen), Color::Hex(0x000000)},
                              {box(screen), given.lower},
                              {box(given.upperArea), given.upper}};
        Raster joined(400, 400), laid(400, 400);
        PaintSteps(plan, joined);
        PaintSteps(apart, laid);
        for (const int x : {10, 390}) {
            const std::uint32_t one = joined.Pixels[200 * 400 + x], other = laid.Pixels[200 * 400 + x];
            for (const int shift : {0, 8, 16, 24}) {
                EXPECT_NEAR(int(one >> shift & 255), int(other >> shift & 255), 1)
                    << std::hex << one << " " << other;
            }
        }
    }
}

TEST_F(Planning, KeepsTheCacheWithinItsBound) {
    for (int frame = 0; frame < 100; ++frame) {
        DrawList list;
        list.AddSliced(Sprite::RoundedBox(8), {0, 0, 400.f - frame / 10.f, 400}, {});
        Plan(list);
    }
    EXPECT_LE(cache_.Bytes(), 32 << 20);
}

TEST_F(Planning, APictureAskedAgainAsTheLastFrameShowedItIsTheSameUntilItIsLetGo) {
    const std::weak_ptr<Rendition> first = Card({100, 100}, {1, 1}).Image;
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(Card({100, 100}, {1, 1}).Image, first.lock());
    // Other art, more than the cache keeps, pushes the card's picture out.
    for (int frame = 0; frame < 100; ++frame) {
        DrawList list;
        list.AddSliced(Sprite::RoundedBox(8), {0, 0, 400.f - frame / 10.f, 400}, {});
        Plan(list);
    }
    EXPECT_TRUE(first.expired());
    const auto again = Card({100, 100}, {1, 1}).Image;
    EXPECT_TRUE(again);
}

TEST_F(Planning, LetsTheArtOfAScreenLeftBehindGoWhileTheNextOneIsRasterised) {
    // Screens of eight tiles of a megabyte each, every one with art of its own, on a screen whose budget is
    // the least one.
    constexpr int kWidth = 2000, kHeight = 1000;
    const auto screen = [](std::uint32_t seed) {
        DrawList list;
        for (int tile = 0; tile < 8; ++tile) {
            const Rect area{float(tile % 4 * 500), float(tile / 4 * 500), 500, 500};
            list.AddSprite(Sprite::FromBitmap(Bitmap(250, 250, 0xFF000000 | (seed * 8 + tile))), area, {});
        }
        return list;
    };
    std::int64_t most = 0;
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        const DrawList list = screen(seed);
        cache_.BeginFrame(kWidth * kHeight, true);
        PlanFrame(list, kWidth, kHeight, cache_);
        most = std::max(most, cache_.Bytes());
        cache_.EndFrame();
    }
    EXPECT_GT(most, 16 << 20);
    EXPECT_LE(most, 24 << 20);
}

/// A flat colour that notes, as it is painted, the most that the cache has held with its pixels beside it.
class CountedPicture : public Picture {
public:
    CountedPicture(const RasterCache& cache, std::int64_t& most, std::uint32_t colour)
        : Picture({4, 4}), cache_(cache), most_(most), colour_(Sprite::FromBitmap(Bitmap(1, 1, colour))) {}

    void Paint(cairo_t* context, Vec2 pixels) const override {
        most_ = std::max(most_, cache_.Bytes() + std::int64_t(pixels.x * pixels.y) * 4);
        colour_.Paint(context, pixels);
    }

private:
    const RasterCache& cache_;
    std::int64_t& most_;
    const Sprite colour_;
};

TEST_F(Planning, LetsIdleArtGoBeforeItRasterisesNewArtOnTheMainThread) {
    // Screens each of one picture of six megabytes, more than a worker takes whole for a screen of a million
    // pixels, whose budget is the least one. Each is rasterised as it is planned, and the budget holds while
    // it is painted.
    constexpr int kWidth = 2000, kHeight = 1000, kScreenPixels = 1000 * 1000;
    std::int64_t most = 0;
    // Kept, as the art of a game is.
    std::vector<Sprite> pictures;
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        pictures.push_back(
            Sprite::FromPicture(std::make_shared<CountedPicture>(cache_, most, 0xFF000000 | seed)));
        DrawList list;
        list.AddSprite(pictures.back(), {0, 0, 1600, 1000}, {});
        cache_.BeginFrame(kScreenPixels, true);
        PlanFrame(list, kWidth, kHeight, cache_);
        cache_.EndFrame();
    }
    EXPECT_GT(most, 16 << 20);
    EXPECT_LE(most, 24 << 20);
}

/// White, and remembers the threads that paint it.
class WatchedPicture : public Picture {
public:
    WatchedPicture() : Picture({4, 4}) {}

    void Paint(cairo_t* context, Vec2 pixels) const override {
        white_.Paint(context, pixels);
        const std::scoped_lock lock(mutex_);
        painters_.push_back(std::this_thread::get_id());
    }

    std::vector<std::thread::id> Painters() const {
        const std::scoped_lock lock(mutex_);
        return painters_;
    }

private:
    const Sprite white_ = Sprite::FromBitmap(Bitmap(1, 1, 0xFFFFFFFF));
    mutable std::mutex mutex_;
    mutable std::vector<std::thread::id> painters_;
};

TEST_F(Planning, PaintsWhatIsUpcomingOnceOnAWorkerEvenBehindACover) {
    const auto picture = std::make_shared<WatchedPicture>();
    const Sprite upcoming = Sprite::FromPicture(picture);
    const Rect area{0, 0, 200, 100};
    DrawList covered;
    covered.AddSprite(Sprite::FromBitmap(Bitmap(1, 1, 0xFFFFFFFF)), {0, 0, 400, 400}, {});
    covered.AddUpcoming(upcoming, area);
    EXPECT_EQ(Plan(covered).size(), 1u);
    Plan(covered);

    DrawList shown;
    shown.AddSprite(upcoming, area, {});
    const PaintStep step = Plan(shown).back();
    ASSERT_TRUE(step.Image);
    EXPECT_EQ(step.Image->Window, (PixelBox{0, 0, 200, 100}));
    EXPECT_TRUE(step.Image->Opaque);
    EXPECT_THAT(picture->Painters(), testing::ElementsAre(testing::Ne(std::this_thread::get_id())));

    // Nothing was asked ahead at this size.
    DrawList larger;
    larger.AddSprite(upcoming, {0, 0, 300, 150}, {});
    EXPECT_TRUE(Plan(larger).back().Image);
    EXPECT_EQ(picture->Painters().size(), 2u);
}

TEST_F(Planning, AsksAheadAtHalfTheDetailForWhatWouldCrowdTheBudgetAndSharpensItWhenShown) {
    // A page somewhat wider than a large screen, whose budget it would crowd at full detail.
    constexpr int kWidth = 1440, kHeight = 2560;
    const auto picture = std::make_shared<WatchedPicture>();
    const Sprite page = Sprite::FromPicture(picture);
    const Rect area{-180, 0, 1800, 2560};
    const auto plan = [&](const DrawList& list) {
        cache_.BeginFrame(kWidth * kHeight, false);
        FramePlan planned = PlanFrame(list, kWidth, kHeight, cache_);
        cache_.EndFrame();
        return planned;
    };
    DrawList ahead;
    ahead.AddUpcoming(page, area);
    for (int frame = 0; frame < 1000 && cache_.Bytes() == 0; ++frame) {
        plan(ahead);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_GT(cache_.Bytes(), 0);
    EXPECT_LT(cache_.Bytes(), 1800 * 2560 * 4 / 2);

    DrawList shown;
    shown.AddSprite(page, area, {});
    const PaintStep preview = plan(shown).back();
    ASSERT_TRUE(preview.Image);
    EXPECT_TRUE(preview.Image->Preview);
    EXPECT_EQ(preview.Image->Window, (PixelBox{0, 0, 900, 1280}));
    EXPECT_EQ(preview.Bounds, (PixelBox{0, 0, kWidth, kHeight}));

    PaintStep sharp;
    for (int frame = 0; frame < 1000; ++frame) {
        sharp = plan(shown).back();
        if (!cache_.UsedStandIn()) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(sharp.Image);
    EXPECT_FALSE(sharp.Image->Preview);
    EXPECT_EQ(sharp.Image->Window, (PixelBox{0, 0, 1800, 2560}));
    EXPECT_THAT(picture->Painters(), testing::Each(testing::Ne(std::this_thread::get_id())));
}

TEST(Drawing, KeepsALargeSmoothBackdropAtItsOwnDetailAndDrawsItAsSharp) {
    // The felt declares a quarter of the detail. On a small screen it takes little of the budget and is
    // kept as large as it shows; on a larger one its sharp pixels would take more than a sixth. The same
    // holds for the part of the square felt that covers a tall screen.
    const Sprite whole = Sprite::Load("backgrounds/felt_green");
    const Sprite part = whole.Region(Rect::Around(whole.Size() / 2.f, whole.Size() * Vec2(0.5f, 0.875f)));
    for (const auto& [felt, size] :
         {std::pair(whole, glm::ivec2(400, 700)), std::pair(whole, glm::ivec2(800, 1400)),
          std::pair(part, glm::ivec2(400, 700)), std::pair(part, glm::ivec2(800, 1400))}) {
        DrawList list;
        list.AddSprite(felt, {0, 0, float(size.x), float(size.y)}, {});
        RasterCache cache;
        cache.BeginFrame(size.x * size.y, true);
        const FramePlan plan = PlanFrame(list, size.x, size.y, cache);
        cache.EndFrame();
        const int kept = size.x > 400 ? size.x / 4 : size.x;
        ASSERT_TRUE(plan.back().Image);
        EXPECT_EQ(plan.back().Image->Window.Width(), kept) << size.x;

        const Bitmap drawn = DrawToBitmap(list, size.x, size.y), sharp = felt.Rasterize(size.x, size.y);
        int most = 0;
        for (std::size_t at = 0; at < drawn.Pixels.size(); ++at) {
            for (int shift = 0; shift < 24; shift += 8) {
                most = std::max(most, std::abs(int(drawn.Pixels[at] >> shift & 255) -
                                               int(sharp.Pixels[at] >> shift & 255)));
            }
        }
        EXPECT_LE(most, 2) << size.x;
    }
}

/// The resident memory of this process that no file backs, in bytes.
std::int64_t ResidentAnonymous() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("RssAnon:")) return std::stoll(line.substr(8)) << 10;
    }
    return 0;
}

TEST_F(Planning, GivesTheHeapPagesOfSmallPicturesBackOnceTheyGo) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers have allocators of their own";
#endif
    // A screen of many small translucent pictures, each rasterised on the heap, and then one of a few large
    // ones, which takes the cache over its budget and sends the small ones away. What is allocated after the
    // small ones keeps the heap from shrinking at its end.
    const auto screen = [](int count, float side, std::uint32_t seed) {
        DrawList list;
        for (int at = 0; at < count; ++at) {
            const Rect area{float(at % 7) * 40, float(at / 7 % 7) * 40, side, side};
            list.AddSprite(Sprite::FromBitmap(Bitmap(4, 4, 0x40000000 | (seed << 12) | std::uint32_t(at))),
                           area, {});
        }
        return list;
    };
    Plan(screen(400, 100, 1));
    std::vector<std::unique_ptr<int>> after;
    for (int count = 0; count < 1000; ++count) after.push_back(std::make_unique<int>(count));
    const std::int64_t small = ResidentAnonymous();
    Plan(screen(40, 400, 2));
    const std::int64_t large = std::int64_t(40) * 400 * 400 * 4;
    // A worker trims the heap, a little later.
    for (int wait = 0; wait < 400 && ResidentAnonymous() >= small + large - (8 << 20); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_LT(ResidentAnonymous(), small + large - (8 << 20));
}

TEST_F(Planning, LetsTheArtOfScreensLeftBehindGoBeforeWorkersRasteriseTheNext) {
    // Screens of twelve tiles, each of art of its own, that take half the budget.
    constexpr int kSide = 2000;
    constexpr std::int64_t kScreenBytes = std::int64_t(kSide) * kSide * 4;
    const auto screen = [](std::uint32_t seed) {
        DrawList list;
        for (int tile = 0; tile < 12; ++tile) {
            const Rect area{float(tile % 4 * 500), float(tile / 4 * 2000 / 3.f), 500, 2000 / 3.f};
            list.AddSprite(Sprite::FromBitmap(Bitmap(50, 50, 0xFF000000 | (seed * 16 + tile))), area, {});
        }
        return list;
    };
    for (std::uint32_t seed = 1; seed <= 2; ++seed) {
        cache_.BeginFrame(kSide * kSide, true);
        PlanFrame(screen(seed), kSide, kSide, cache_);
        cache_.EndFrame();
    }
    EXPECT_GT(cache_.Bytes(), kScreenBytes);

    const DrawList next = screen(3);
    cache_.BeginFrame(kSide * kSide, false);
    EXPECT_FALSE(PlanFrameUnlessWaiting(next, kSide, kSide, cache_));
    EXPECT_LE(cache_.Bytes(), kScreenBytes + (1 << 20));
    cache_.EndFrame();

    std::optional<FramePlan> plan;
    for (int frame = 0; frame < 1000 && !plan; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        cache_.BeginFrame(kSide * kSide, false);
        plan = PlanFrameUnlessWaiting(next, kSide, kSide, cache_);
        EXPECT_LE(cache_.Bytes(), 2 * kScreenBytes + (1 << 20));
        cache_.EndFrame();
    }
    ASSERT_TRUE(plan);
    EXPECT_EQ(std::ranges::count_if(*plan, [](const PaintStep& step) { return step.Image != nullptr; }), 12);
}

TEST_F(Planning, KeepsWhatTheLastFrameShowedWhileWorkersRasteriseMoreThanTheBudget) {
    // Beneath sixteen new tiles of 3.6 MB each, planned after them, a picture that the last frame showed and
    // the painter still holds: letting it go would free nothing and have it painted again.
    constexpr int kScreen = 2000, kTarget = 4000;
    const auto picture = std::make_shared<WatchedPicture>();
    const Sprite shown = Sprite::FromPicture(picture);
    const Rect spot{100, 3850, 50, 50};
    DrawList before;
    before.AddSprite(shown, spot, {});
    cache_.BeginFrame(kScreen * kScreen, true);
    PlanFrame(before, kTarget, kTarget, cache_);
    cache_.EndFrame();

    DrawList next;
    next.AddSprite(shown, spot, {});
    for (int tile = 0; tile < 16; ++tile) {
        const Rect area{float(tile % 4 * 1000), float(tile / 4 * 900), 1000, 900};
        next.AddSprite(Sprite::FromBitmap(Bitmap(10, 10, 0xFF000000 | tile)), area, {});
    }
    std::optional<FramePlan> plan;
    for (int frame = 0; frame < 1000 && !plan; ++frame) {
        cache_.BeginFrame(kScreen * kScreen, false);
        plan = PlanFrameUnlessWaiting(next, kTarget, kTarget, cache_);
        cache_.EndFrame();
        if (!plan) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(plan);
    EXPECT_EQ(std::ranges::count_if(*plan, [](const PaintStep& step) { return step.Image != nullptr; }), 17);
    EXPECT_EQ(picture->Painters().size(), 1u);
}

TEST_F(Planning, PaintsAFramesNewPicturesOnWorkersAndWaitsForThem) {
    std::vector<std::shared_ptr<WatchedPicture>> pictures;
    DrawList list;
    for (int index = 0; index < 3; ++index) {
        pictures.push_back(std::make_shared<WatchedPicture>());
        list.AddSprite(Sprite::FromPicture(pictures.back()), {index * 100.f, 0, 90, 90}, {});
    }
    const FramePlan plan = Plan(list);
    EXPECT_EQ(std::ranges::count_if(plan, [](const PaintStep& step) { return step.Image != nullptr; }), 3);
    EXPECT_FALSE(cache_.UsedStandIn());
    for (const auto& picture : pictures) {
        EXPECT_THAT(picture->Painters(), testing::ElementsAre(testing::Ne(std::this_thread::get_id())));
    }
}

TEST_F(Planning, FreesItsWorkersOfWhatNobodyCameBackFor) {
    std::vector<std::shared_ptr<WatchedPicture>> unwanted;
    for (int index = 0; index < 12; ++index) {
        unwanted.push_back(std::make_shared<WatchedPicture>());
        DrawList list;
        list.AddUpcoming(Sprite::FromPicture(unwanted.back()), {0, 0, 50, 50});
        Plan(list);
        for (int wait = 0; wait < 1000 && unwanted.back()->Painters().empty(); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        Plan({});
    }

    const auto wanted = std::make_shared<WatchedPicture>();
    DrawList list;
    list.AddSprite(Sprite::FromPicture(wanted), {0, 0, 50, 50}, {});
    Plan(list);
    EXPECT_THAT(wanted->Painters(), testing::ElementsAre(testing::Ne(std::this_thread::get_id())));
}

TEST_F(Planning, LetsWhatFadesInWaitForItsPicturesRatherThanShowAPatch) {
    const auto meshed = std::make_shared<WatchedPicture>(), tinted = std::make_shared<WatchedPicture>();
    const auto frame = [&] {
        DrawList list;
        list.AddSprite(Sprite::FromPicture(tinted), {0, 0, 90, 90}, Color{}.WithAlpha(0.3f));
        list.Current.Alpha = 0.3f;
        Mesh mesh;
        mesh.AddQuad({100, 0, 90, 90}, {});
        list.AddMesh(std::move(mesh), Sprite::FromPicture(meshed));
        return Plan(list);
    };
    // Only the black behind them.
    EXPECT_EQ(frame().size(), 1u);

    EXPECT_TRUE(Settled([&] { return frame().back(); }).Image);
    EXPECT_EQ(frame().size(), 3u);
    for (const auto& picture : {meshed, tinted}) {
        EXPECT_THAT(picture->Painters(), testing::ElementsAre(testing::Ne(std::this_thread::get_id())));
    }
}

/// Half-white boxes over a black 400 by 400 target.
FramePlan Boxes(const std::vector<PixelBox>& boxes) {
    FramePlan plan{{PixelBox{0, 0, 400, 400}, Color::Hex(0x000000)}};
    for (const PixelBox& box : boxes) plan.push_back({box, kHalfWhite});
    return plan;
}

std::int64_t PixelsOf(const std::vector<PixelBox>& boxes) {
    std::int64_t pixels = 0;
    for (const PixelBox& box : boxes) pixels += box.Area();
    return pixels;
}

/// Which pixels of a 400 by 400 frame `boxes` hold.
std::vector<bool> CoveredBy(const std::vector<PixelBox>& boxes) {
    std::vector<bool> covered(400 * 400);
    for (const PixelBox& box : boxes) {
        for (int y = box.top; y < box.bottom; ++y) {
            for (int x = box.left; x < box.right; ++x) covered[y * 400 + x] = true;
        }
    }
    return covered;
}

/// Paints both plans on a 400 by 400 frame, checks that `boxes` hold every pixel that differs, and answers
/// how many differ.
int ExpectPaintedChangesCovered(const FramePlan& before, const FramePlan& after,
                                const std::vector<PixelBox>& boxes) {
    Raster was(400, 400), is(400, 400);
    PaintSteps(before, was);
    PaintSteps(after, is);
    const std::vector<bool> covered = CoveredBy(boxes);
    int changed = 0;
    for (std::size_t at = 0; at < was.Pixels.size(); ++at) {
        if (was.Pixels[at] == is.Pixels[at]) continue;
        ++changed;
        EXPECT_TRUE(covered[at]) << at % 400 << ", " << at / 400;
        if (!covered[at]) break;
    }
    return changed;
}

/// Checks that `boxes` lie apart and hold every pixel of what the two plans do not share.
void ExpectChangesCovered(const FramePlan& before, const FramePlan& after,
                          const std::vector<PixelBox>& boxes) {
    for (std::size_t a = 0; a < boxes.size(); ++a) {
        for (std::size_t b = a + 1; b < boxes.size(); ++b)
            ASSERT_TRUE(boxes[a].Intersection(boxes[b]).Empty()) << a << " overlaps " << b;
    }
    const std::vector<bool> covered = CoveredBy(boxes);
    for (const FramePlan* plan : {&before, &after}) {
        const FramePlan& other = plan == &before ? after : before;
        for (const PaintStep& step : *plan) {
            if (std::ranges::find(other, step) != other.end()) continue;
            for (int y = step.Bounds.top; y < step.Bounds.bottom; ++y) {
                for (int x = step.Bounds.left; x < step.Bounds.right; ++x)
                    ASSERT_TRUE(covered[y * 400 + x]) << x << ", " << y;
            }
        }
    }
}

TEST(ChangedRegions, HoldWhatChangedInBoxesApartAndJoinOnlyWhatIsCheaperAsOne) {
    std::vector<PixelBox> scattered, scatteredMoved, chain, chainMoved;
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 5; ++column) {
            scattered.push_back({column * 80, row * 80, column * 80 + 10, row * 80 + 10});
            scatteredMoved.push_back({column * 80 + 3, row * 80, column * 80 + 13, row * 80 + 10});
        }
    }
    // Each link overlaps the next at a corner, like the pieces of a slanted line.
    for (int link = 0; link < 10; ++link) {
        chain.push_back({link * 30, link * 30, link * 30 + 40, link * 30 + 40});
        chainMoved.push_back({link * 30 + 1, link * 30, link * 30 + 41, link * 30 + 40});
    }
    // Beyond what is looked for ahead.
    std::vector<PixelBox> between = {{10, 10, 50, 50}}, betweenMoved = {{12, 10, 52, 50}};
    for (int column = 0; column < 12; ++column) {
        between.push_back({column * 30, 200, column * 30 + 10, 210});
        betweenMoved.push_back(between.back());
    }
    between.push_back({300, 300, 340, 340});
    betweenMoved.push_back({302, 300, 342, 340});
    struct Case {
        const char* what;
        std::vector<PixelBox> before, after;
        std::optional<std::size_t> boxes;
        std::int64_t mostPixels;
    } cases[] = {
        {"nothing", {{10, 10, 50, 50}}, {{10, 10, 50, 50}}, 0, 0},
        {"a small move", {{10, 10, 50, 50}}, {{12, 10, 52, 50}}, 1, 42 * 40},
        {"many small moves far apart", scattered, scatteredMoved, 25, 25 * 13 * 10},
        {"a move beside a new box", {{10, 10, 40, 40}}, {{12, 10, 42, 40}, {44, 10, 74, 40}}, 1, 64 * 30},
        {"a slanted chain", chain, chainMoved, std::nullopt, 10 * 41 * 40},
        {"two small moves with many steps that stay between them", between, betweenMoved, 2, 2 * 42 * 40},
    };
    for (const Case& change : cases) {
        SCOPED_TRACE(change.what);
        const FramePlan before = Boxes(change.before), after = Boxes(change.after);
        const std::vector<PixelBox> boxes = ChangedRegions(before, after);
        ExpectChangesCovered(before, after, boxes);
        if (change.boxes) {
            EXPECT_EQ(boxes.size(), *change.boxes);
        }
        EXPECT_LE(PixelsOf(boxes), change.mostPixels);
    }
}

TEST(ChangedRegions, LeaveOutWhatAStepThatStaysHidesOfTheChangesUnderIt) {
    // The finder takes opaque fills as covers.
    const CoverFinder opaque = [](const PaintStep& step, const PixelBox& within,
                                  std::vector<PixelBox>& boxes) {
        if (step.IsOpaque()) boxes.push_back(step.Bounds.Intersection(within));
    };
    const Color solid = Color::Hex(0x3060C0);
    const PixelBox lid{100, 100, 300, 300};
    const auto plan = [&](std::vector<std::pair<PixelBox, Color>> steps) {
        FramePlan made{{PixelBox{0, 0, 400, 400}, Color::Hex(0x000000)}};
        for (const auto& [box, tint] : steps) made.push_back({box, tint});
        return made;
    };
    const PixelBox under{150, 150, 200, 200}, underMoved{158, 150, 208, 200};
    const PixelBox across{80, 150, 130, 200}, acrossMoved{70, 150, 120, 200};
    std::vector<std::pair<PixelBox, Color>> many, manyMoved;
    for (int step = 0; step < 20; ++step) {
        many.push_back({{110 + step * 9, 120, 118 + step * 9, 128}, kHalfWhite});
        manyMoved.push_back({{110 + step * 9, 123, 118 + step * 9, 131}, kHalfWhite});
    }
    many.push_back({lid, solid});
    manyMoved.push_back({lid, solid});
    const struct {
        const char* What;
        FramePlan Before, After;
        std::int64_t MostPixels;
    } cases[] = {
        {"a move wholly under a lid", plan({{under, kHalfWhite}, {lid, solid}}),
         plan({{underMoved, kHalfWhite}, {lid, solid}}), 0},
        {"a move partly under a lid", plan({{across, kHalfWhite}, {lid, solid}}),
         plan({{acrossMoved, kHalfWhite}, {lid, solid}}), 30 * 50},
        {"a move over a lid and two on either side under it",
         plan({{across, kHalfWhite}, {{280, 150, 330, 200}, kHalfWhite}, {lid, solid}, {under, kHalfWhite}}),
         plan({{acrossMoved, kHalfWhite},
               {{290, 150, 340, 200}, kHalfWhite},
               {lid, solid},
               {underMoved, kHalfWhite}}),
         30 * 50 + 40 * 50 + 58 * 50},
        {"a lid that moves", plan({{under, kHalfWhite}, {lid, solid}}),
         plan({{under, kHalfWhite}, {{104, 100, 304, 300}, solid}}), 204 * 200},
        {"a move under a lid that changes above one that stays",
         plan({{under, kHalfWhite}, {lid, solid}, {{140, 140, 220, 220}, kHalfWhite}}),
         plan({{underMoved, kHalfWhite}, {lid, solid}, {{140, 140, 220, 221}, kHalfWhite}}), 80 * 81},
        {"steps inserted and removed under a lid",
         plan({{under, kHalfWhite}, {across, kHalfWhite}, {lid, solid}}),
         plan({{across, kHalfWhite}, {underMoved, kHalfWhite}, {{20, 20, 40, 40}, kHalfWhite}, {lid, solid}}),
         20 * 50 + 20 * 20},
        {"many moves under a lid", plan(many), plan(manyMoved), 0},
    };
    for (const auto& [what, before, after, mostPixels] : cases) {
        SCOPED_TRACE(what);
        const std::vector<PixelBox> boxes = ChangedRegions(before, after, opaque);
        ExpectPaintedChangesCovered(before, after, boxes);
        EXPECT_LE(PixelsOf(boxes), mostPixels);
    }
}

TEST(ChangedRegions, HoldATurningDiscWithinItsRoundReach) {
    const Raster noise = Noise(400, 400, 7);
    const auto under = Rendered(noise, true), disc = Rendered(Disc(151, 70), false);
    const auto plan = [&](Vec2 at, float degrees, float scale) {
        const Affine placement = Affine::From(at, degrees, Vec2(scale)) * Affine{.origin = Vec2(-75.5f)};
        const PixelBox bounds =
            PixelBox::Around(placement.Bounds({0, 0, 151, 151})).Intersection({0, 0, 400, 400});
        return FramePlan{{{0, 0, 400, 400}, Color{}, under, {}}, {bounds, Color{}, disc, placement}};
    };
    const struct {
        const char* What;
        FramePlan Before, After;
        double MostShare;
    } cases[] = {
        {"turning in place", plan({200, 200}, 10, 1), plan({200, 200}, 41, 1), 0.85},
        {"turning and moving", plan({200, 200}, 10, 1), plan({207, 196}, 15, 1), 0.95},
        {"turning and growing", plan({150, 250}, 100, 0.8f), plan({150, 250}, 130, 1.3f), 0.85},
        {"cut by the edge", plan({30, 380}, 5, 1), plan({30, 380}, 60, 1), 1.0},
    };
    for (const auto& [what, before, after, mostShare] : cases) {
        SCOPED_TRACE(what);
        const std::vector<PixelBox> boxes = ChangedRegions(before, after);
        EXPECT_GT(ExpectPaintedChangesCovered(before, after, boxes), 2000);
        const std::int64_t bounds = before[1].Bounds.Union(after[1].Bounds).Area();
        EXPECT_LE(double(PixelsOf(boxes)), mostShare * double(bounds));
    }
}

TEST(LineGraphic, RepaintsALongDottedLineOnlyAlongItWhenItsDotsMove) {
    auto& line = Scenes::ActiveRoot().AddChild("Line").Add<LineGraphic>();
    line.Points = {{0, 0}, {400, 400}};
    line.Thickness = 4;
    line.DashSpacing = 10;
    line.Tint = kHalfWhite;
    RasterCache cache;
    const auto plan = [&] {
        DrawList list;
        line.Draw(list, {});
        cache.BeginFrame(400 * 400, false);
        FramePlan planned = PlanFrame(list, 400, 400, cache);
        cache.EndFrame();
        return planned;
    };
    const FramePlan before = plan();
    line.PatternOffset = 1;
    const FramePlan after = plan();
    const std::vector<PixelBox> boxes = ChangedRegions(before, after);
    ExpectChangesCovered(before, after, boxes);
    EXPECT_GT(PixelsOf(boxes), 400 * 4);
    EXPECT_LT(PixelsOf(boxes), 400 * 400 / 4);
}

TEST(LineGraphic, DrawsOnlyWhatIsLeftOfALineThatShrinks) {
    // Its meshes are made again in the room of the last ones, of which those beyond the new end must go.
    auto& line = Scenes::ActiveRoot().AddChild("Line").Add<LineGraphic>();
    line.Thickness = 4;
    line.DashSpacing = 10;
    const auto drawn = [&] {
        DrawList list;
        line.Draw(list, {});
        float farthest = 0;
        for (const auto& item : list.Items()) {
            for (const Vertex& vertex : std::get<DrawList::MeshItem>(item.What).Shape.Vertices)
                farthest = std::max(farthest, vertex.Position.x);
        }
        return std::pair(list.Items().size(), farthest);
    };
    line.Points = {{0, 0}, {400, 0}};
    const auto [longPieces, longEnd] = drawn();
    line.Points = {{0, 0}, {25, 0}};
    const auto [shortPieces, shortEnd] = drawn();
    EXPECT_GT(longEnd, 398);
    EXPECT_LT(shortPieces, longPieces);
    // The last dot, at 20, reaches out by its radius.
    EXPECT_NEAR(shortEnd, 22, 0.1f);
}

TEST(LineGraphic, DrawsATranslucentLineEvenlyAndShiftsItsDots) {
    auto& line = Scenes::ActiveRoot().AddChild("Line").Add<LineGraphic>();
    line.Points = {{10, 10}, {50, 10}, {50, 10}, {50, 50}};
    line.Thickness = 8;
    line.Tint = kHalfWhite;
    const auto shoot = [&] {
        DrawList list;
        line.Draw(list, {});
        return DrawToBitmap(list, 64, 64);
    };
    EXPECT_FLOAT_EQ(line.Length(), 80);
    const Bitmap whole = shoot();
    for (int at = 8; at < 52; ++at) {
        ASSERT_THAT(whole.At(at, 10), LooksLike(0x808080)) << at;
        ASSERT_THAT(whole.At(50, at), LooksLike(0x808080)) << at;
    }

    line.DashSpacing = 20;
    line.PatternOffset = 10;
    const Bitmap dotted = shoot();
    EXPECT_THAT(dotted.At(10, 10), LooksLike(0x000000));
    EXPECT_THAT(dotted.At(20, 10), LooksLike(0x808080));
    EXPECT_THAT(dotted.At(50, 30), LooksLike(0x000000));
    EXPECT_THAT(dotted.At(50, 40), LooksLike(0x808080));
}

TEST(LineGraphic, RoundsADotWithAsFewCornersAsItsSizeOnTheScreenNeedsAndKeepsItsArea) {
    // One dot at the start of a dotted line, drawn at three scales.
    auto& line = Scenes::ActiveRoot().AddChild("Dot").Add<LineGraphic>();
    line.Points = {{0, 0}, {10, 0}};
    line.Thickness = 4;
    line.DashSpacing = 100;
    line.Tint = Color::Hex(0xFFFFFF);
    constexpr int kSide = 72;
    std::size_t fewest = SIZE_MAX, most = 0;
    for (const float scale : {1.f, 4.f, 15.f}) {
        DrawList list;
        list.Current.ToScreen = Affine::From(Vec2(kSide / 2), 0, Vec2(scale));
        line.Draw(list, {});
        std::size_t corners = 0;
        for (const auto& item : list.Items())
            corners += std::get<DrawList::MeshItem>(item.What).Shape.Vertices.size();
        fewest = std::min(fewest, corners);
        most = std::max(most, corners);

        const Bitmap shot = DrawToBitmap(list, kSide, kSide);
        float covered = 0;
        for (const std::uint32_t pixel : shot.Pixels) covered += float(pixel & 255) / 255;
        // The circle, and half of the pixel-wide fringe that fades out around it.
        const float radius = line.Thickness / 2 * scale;
        EXPECT_NEAR(covered, std::numbers::pi_v<float> * (radius * radius + radius), 0.05f * covered)
            << scale;
    }
    EXPECT_LT(2 * fewest, most);
}

TEST(ParticleSystem, EmitsOnTheEdgeAndDiesOutAfterStopping) {
    auto& particles = Scenes::ActiveRoot().AddChild("Shine").Add<ParticleSystem>();
    particles.Rate = 100;
    particles.Burst = 20;
    particles.SpawnArea = {8, 8, 48, 48};
    particles.SpawnsOnEdge = true;
    particles.MinSize = particles.MaxSize = 4;
    particles.Play();
    test::RunFor(0.5f);
    EXPECT_NEAR(particles.Count(), 70, 2);

    DrawList list;
    particles.Draw(list);
    const Bitmap shot = DrawToBitmap(list, 64, 64);
    EXPECT_GT(test::CountGreys(shot), 200);
    EXPECT_EQ(test::CountGreys(shot.Crop({11, 11, 42, 42})), 0);

    particles.Stop();
    test::RunFor(0.75f);
    EXPECT_NEAR(particles.Count(), 25, 3);
    test::RunFor(0.3f);
    EXPECT_EQ(particles.Count(), 0);
}

}  // namespace
}  // namespace engine
