/*
 * Renders frames into memory and checks their pixels, the number of draw calls and what the atlas
 * asks of its device. Tests paint either through overlays that run a callback with the painter or
 * through drawables seen by a camera. ColorAt takes a canvas point, counted from the bottom left,
 * and finds its pixel in the frame drawn last, so a frame must be drawn before it is asked. The
 * atlas tests fill a page until its image generation changes, which tells that it has been
 * emptied.
 */
#include <gtest/gtest.h>

#include "engine/anim/Backdrop.h"
#include "engine/draw/Atlas.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Graphics.h"
#include "engine/draw/Painter.h"
#include "engine/draw/SoftwareDevice.h"
#include "engine/ui/Canvas.h"
#include "support/TestEngine.h"

namespace {

using Paint = std::function<void(Painter&)>;

struct PaintedOverlay : Overlay {
    explicit PaintedOverlay(Paint paint) : paint(std::move(paint)) {}
    void DrawTree(Painter& painter) override { paint(painter); }
    Paint paint;
};

struct Square : Drawable {
    void Draw(Painter& painter) override { painter.Fill({-1, -1, 2, 2}, color); }
};

struct Drawing : testing::Test, TestEngine {
    // A quarter of the canvas's 1080 by 1920 each way: one pixel covers four canvas units, which
    // keeps the frames small.
    Drawing() { engine.screen.pixels = {270, 480}; }

    // Answers with the frame's number of draw calls. The overlay stays active, so the callback
    // runs again in later frames and must not refer to anything gone by then.
    int Draw(Paint paint) {
        Root().AddChild("overlay").Add<PaintedOverlay>(std::move(paint));
        return graphics.DrawFrame();
    }

    // Only in the next frame.
    void DrawOnce(Paint paint) {
        Object& overlay = Root().AddChild("overlay");
        overlay.Add<PaintedOverlay>(std::move(paint));
        graphics.DrawFrame();
        // Hiding works at once, whereas destruction would wait for the end of an engine frame.
        overlay.SetActive(false);
    }

    // As 0xRRGGBB.
    int ColorAt(Vec2 canvasPoint) const {
        const Bitmap& frame = graphics.Frame();
        const glm::ivec2 pixel(canvasPoint * engine.screen.PixelsPerUnit());
        // Frame rows run from the top down, canvas points from the bottom up. Red is a pixel's
        // lowest byte and alpha its highest, so the swap puts red first and the shift drops alpha:
        // opaque blue, 0xffff0000, becomes 0x0000ffff and then 0x0000ff.
        return int(__builtin_bswap32(frame.Row(frame.height - 1 - pixel.y)[pixel.x]) >> 8);
    }

    Graphics& graphics = engine.Get<Graphics>();
};

TEST_F(Drawing, FillsClipsAndLightJoinTheBatchOfTheSprites) {
    const int calls = Draw([](Painter& painter) {
        painter.DrawSprite(Sprite::Get("icons/currency/gold"), {0, 1000, 128, 128}, Color::White);
        painter.Fill({0, 0, 400, 400}, Color::Hex(0xff0000));
        painter.ClipTo({200, 0, 400, 400});
        painter.state.additive = 1;
        painter.Fill({0, 0, 1000, 1000}, Color::Hex(0xff00ff));
        painter.DrawSprite(Sprite::Get("portraits/mage"), {500, 300, 160, 160}, Color::White);
    });
    // A change of sprite, clip or blending that broke the batch would raise this count.
    EXPECT_EQ(calls, 1);
    EXPECT_NE(ColorAt({64, 1064}), 0);
    EXPECT_EQ(ColorAt({100, 100}), 0xff0000);
    // Magenta added to red leaves red at its ceiling and brings in the blue.
    EXPECT_EQ(ColorAt({300, 100}), 0xff00ff);
    // The clip ends at x = 600, though the fill goes on to 1000.
    EXPECT_EQ(ColorAt({610, 100}), 0);
}

TEST_F(Drawing, ATurnedAndClippedShapeCoversEachPixelOnce) {
    Draw([](Painter& painter) {
        painter.state.transform = Affine::From({533.3f, 911.7f}, 31);
        painter.Fill({-3000, -3000, 6000, 6000}, Color::White.WithAlpha(0.5f));
    });
    const std::vector<uint32_t>& pixels = graphics.Frame().pixels;
    EXPECT_EQ(ColorAt({0, 0}), 0x808080);
    // Half-transparent white over black gives 0x80 where it lands once. An overlap along an inner
    // edge would be brighter and a gap black, so equal pixels rule out both.
    EXPECT_EQ(std::ranges::count(pixels, pixels[0]), std::ssize(pixels));
}

TEST_F(Drawing, WhatWasDrawnSurvivesWhenTheRoomForImagesRunsOut) {
    Draw([](Painter& painter) {
        constexpr int Side = 1000;
        const int generation = painter.ImageGeneration();
        const auto add = [&](uint32_t pixel) {
            const std::vector<uint32_t> pixels(Side * Side, pixel);
            return painter.AddImage(Side, Side, reinterpret_cast<const uint8_t*>(pixels.data()), Side * 4);
        };
        painter.DrawSprite(add(0xff0000ff), {0, 0, 100, 100}, Color::White);
        // Adds images until the page is emptied in the middle of the frame. The red sprite was
        // drawn from the page before that and must still show its own pixels.
        while (painter.ImageGeneration() == generation)
            painter.DrawSprite(add(0xff00ff00), {100, 0, 100, 100}, Color::White);
    });
    EXPECT_EQ(ColorAt({50, 50}), 0xff0000);
    EXPECT_EQ(ColorAt({150, 50}), 0x00ff00);
}

// Draws the sprite texel for pixel at the bottom left and answers by how much the frame's colours differ from the
// sprite's own at most (over black, premultiplied colours are what is shown).
int LargestDifferenceFromItsPixels(Drawing& test, const Sprite& sprite) {
    test.DrawOnce([&](Painter& painter) {
        const Vec2 texels = glm::abs(sprite.topRight - sprite.bottomLeft);
        // Dividing by the pixels per unit undoes the canvas scale, so one texel falls on one
        // pixel: 100 texels are drawn 400 units wide at a quarter of a pixel per unit.
        painter.DrawSprite(sprite, {0, 0, texels.x / painter.PixelsPerUnit(), texels.y / painter.PixelsPerUnit()},
                           Color::White);
    });
    const Bitmap own = test.engine.Get<Atlas>().ReadPixels(sprite);
    const Bitmap& frame = test.graphics.Frame();
    int largest = 0;
    for (int y = 0; y < own.height; ++y) {
        for (int x = 0; x < own.width; ++x) {
            // Both bitmaps start at the top while the sprite sits at the bottom of the frame, so
            // its rows are the frame's last own.height ones.
            const std::uint32_t shown = frame.Row(frame.height - own.height + y)[x], meant = own.Row(y)[x];
            for (int shift = 0; shift < 24; shift += 8)
                largest = std::max(largest, std::abs(int(shown >> shift & 0xff) - int(meant >> shift & 0xff)));
        }
    }
    return largest;
}

TEST_F(Drawing, ALargePageHoldsWhatIsDrawnAndShowsItsPixelsAgainOnceEmptied) {
    const Sprite& portrait = Sprite::Get("portraits/mage");
    // A difference of 2 in 255 leaves room for rounding, but not for wrong or missing pixels.
    EXPECT_LE(LargestDifferenceFromItsPixels(*this, portrait), 2);
    EXPECT_LT(graphics.TextureBytes(), std::size_t(8) << 20) << "the interface's page as packed is over 50 MB";

    // Long after, pictures fill the page: it is emptied, and the portrait comes back where there is room.
    RunSeconds(11);
    DrawOnce([](Painter& painter) {
        const int generation = painter.ImageGeneration();
        const std::vector<uint32_t> pixels(1000 * 1000, 0xff00ff00);
        while (painter.ImageGeneration() == generation)
            painter.AddImage(1000, 1000, reinterpret_cast<const uint8_t*>(pixels.data()), 1000 * 4);
    });
    EXPECT_LE(LargestDifferenceFromItsPixels(*this, portrait), 2);
}

// Counts what the atlas asks of it.
struct CountingDevice : SoftwareDevice {
    // Counts the call and passes it on, so drawing goes on working as with the plain device.
    void MakePage(int page, int width, int height) override {
        ++made[page];
        SoftwareDevice::MakePage(page, width, height);
    }
    void UnloadPage(int page) override {
        ++unloaded[page];
        SoftwareDevice::UnloadPage(page);
    }
    // By page number. A page that was never asked for has no entry: at would throw, and contains
    // answers false.
    std::map<int, int> made, unloaded;
};

// A device may keep the memory of a page that is made again: let go first, the old one could still be held by the
// driver while the new one is made.
TEST_F(Drawing, APageEmptiedIsMadeAgainInItsPlaceAndNotUnloadedFirst) {
    auto counting = std::make_unique<CountingDevice>();
    // Taken before the move, because the graphics owns the device from then on; the reference
    // holds as long as that device is in use.
    const CountingDevice& device = *counting;
    graphics.SetDevice(std::move(counting));
    const std::vector<uint32_t> pixels(1000 * 1000, 0xff00ff00);
    const auto add = [&](Painter& painter) {
        painter.AddImage(1000, 1000, reinterpret_cast<const uint8_t*>(pixels.data()), 1000 * 4);
    };
    DrawOnce(add);
    RunSeconds(11);
    // One picture a frame: the page, packed past three quarters, is emptied before the next frame draws from it.
    for (int frames = 0; device.made.at(Atlas::InterfacePage) == 1; ++frames) {
        // Ends the test if the page is never made again, instead of looping for ever.
        ASSERT_LT(frames, 100);
        DrawOnce(add);
    }
    // Many in one frame: the one that doesn't fit empties it at once.
    RunSeconds(11);
    DrawOnce([&](Painter& painter) {
        const int generation = painter.ImageGeneration();
        while (painter.ImageGeneration() == generation) add(painter);
    });
    // Once at first, once when the frames of one picture had filled it, and once within the
    // crowded frame.
    EXPECT_EQ(device.made.at(Atlas::InterfacePage), 3);
    EXPECT_FALSE(device.unloaded.contains(Atlas::InterfacePage));
}

TEST_F(Drawing, TheWorldGoesByLayerAndThenLowerZInFront) {
    Camera& camera = Root().AddChild("camera").Add<Camera>();
    camera.Owner().SetX(10);
    const auto add = [&](uint32_t rgb, float z) -> Square& {
        Square& square = Root().AddChild("square").Add<Square>();
        square.Owner().SetPosition(Vec3(12, 3, z));
        square.color = Color::Hex(rgb);
        return square;
    };
    // A world unit is 100 canvas units here. With the camera at x = 10, the squares at (12, 3)
    // appear at (540 + 2 * 100, 960 + 3 * 100) = (740, 1260).
    const auto shown = [&] { return graphics.DrawFrame(), ColorAt({740, 1260}); };
    add(0xff0000, -1);
    Square& far = add(0x0000ff, 5);
    // Within a layer the lower z is in front, although the blue square was added later. The next
    // check shows that a higher layer outweighs z.
    EXPECT_EQ(shown(), 0xff0000);
    far.layer = 1;
    EXPECT_EQ(shown(), 0x0000ff);
    far.SetActive(false);
    EXPECT_EQ(shown(), 0xff0000);
    camera.drawsWorld = false;
    EXPECT_EQ(shown(), 0);

    engine.screen.pixels = {1080, 2400};
    // The point keeps its height above the bottom edge; a view centred on the new height of 2400
    // would put it at 1200 + 300 = 1500.
    EXPECT_LT(glm::distance(camera.WorldToScreen({12, 3, 0}), Vec2(740, 1260)), 0.01)
        << "a taller screen only adds sky";
}

// Notes its name each time it is drawn.
struct Recorder : Drawable {
    Recorder(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
    void Draw(Painter&) override { log.push_back(name); }
    std::vector<std::string>& log;
    std::string name;
};

TEST_F(Drawing, AScreenCoverKeepsWhatItHidesFromBeingDrawn) {
    std::vector<std::string> drawn;
    Root().AddChild("Camera").Add<Camera>();
    Root().AddChild("world").Add<Recorder>(drawn, "world");
    Canvas::Create(Root(), "Low", 0).AddChild("low").Add<Recorder>(drawn, "low");
    Object& high = Canvas::Create(Root(), "High", 1);
    high.AddChild("before").Add<Recorder>(drawn, "before");
    Object& cover = high.AddChild("cover");
    // It stops the drawing of all that comes before it: the world, the lower canvas and its
    // earlier sibling. Its own object and whatever follows are still drawn.
    cover.Add<ScreenCover>();
    cover.Add<Recorder>(drawn, "cover");
    high.AddChild("after").Add<Recorder>(drawn, "after");
    Canvas::Create(Root(), "Top", 2).AddChild("top").Add<Recorder>(drawn, "top");

    graphics.DrawFrame();
    EXPECT_EQ(drawn, (std::vector<std::string>{"cover", "after", "top"}));
    drawn.clear();
    cover.SetActive(false);
    graphics.DrawFrame();
    EXPECT_EQ(drawn, (std::vector<std::string>{"world", "low", "before", "after", "top"}));
}

TEST_F(Drawing, SceneryCoversTheViewEverywhereWithinTheTextureBudget) {
    Camera& camera = Root().AddChild("camera").Add<Camera>();
    // Magenta marks a gap: a single pixel of it in the frame means that the scenery left the
    // background open.
    camera.background = Color::Hex(0xff00ff);
    for (const char* name : {"Forest", "SnakeMarsh", "SnowField", "Cave", "FireLake", "BloodPool"}) {
        Backdrop& backdrop = Root().AddChild(name).Add<Backdrop>(name);
        for (const float x : {-20.f, 240.f}) {
            camera.Owner().SetX(x);
            EXPECT_LE(graphics.DrawFrame(), 6) << name;
            EXPECT_EQ(std::ranges::count(graphics.Frame().pixels, 0xffff00ff), 0) << name;
        }
        // Hidden, so it can't fill a gap in the next scenery or add to its draw calls.
        backdrop.SetActive(false);
    }
    EXPECT_LE(graphics.TextureBytes(), Atlas::ByteBudget);
}

TEST(Bitmap, SurvivesItsCodingAndRefusesDamagedData) {
    Bitmap bitmap(4, 3);
    // Single pixels are mixed with runs of two and five, and the longest run crosses from the
    // first row into the second.
    bitmap.pixels = {1, 2, 2, 3, 3, 3, 3, 3, 0x80000000, 5, 5, 6};
    const std::string coded = bitmap.Encode();
    EXPECT_EQ(Bitmap::Decode(coded).value().pixels, bitmap.pixels);
    // Every shorter piece, the empty one included, must be refused and not decoded to a partly
    // filled picture.
    for (size_t length = 0; length < coded.size(); ++length) EXPECT_FALSE(Bitmap::Decode(coded.substr(0, length)));
}

}  // namespace
