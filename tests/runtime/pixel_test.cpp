/*
 * Draws pictures with the real renderer and compares single window pixels with colours worked out
 * by hand. The fixture's draw() runs a picture inside one frame's draw event, and shows() then
 * looks up a room point in the window, so it has to be called before another frame replaces the
 * picture. The test sprite is 8 by 8 with a red left and a lime right half, which makes turning,
 * mirroring, repeating and smoothing visible. Targets, blend modes, fog and smoothing are scope
 * objects that hold until their block ends.
 */
#include "runtime/toy_game.hpp"

namespace palmora {
namespace {

using namespace colours;

constexpr Box everywhere{-1000, -1000, 1000, 1000};

/// Draws through the real renderer and reads the window back.
class Pixels : public RuntimeTest {
protected:
    // The probe is there to carry the pictures: without an instance, no "draw" handler would run.
    Pixels() : RuntimeTest(true) { spawn<Probe>({}); }

    void draw(const std::function<void()>& picture) {
        // The handler refers to the caller's picture, which may be gone after this call, so an
        // empty one takes its place once the frame is drawn.
        on("draw", [&](Probe&) { picture(); });
        game.step();
        on("draw", [](Probe&) {});
    }

    testing::AssertionResult shows(Point inRoom, Colour expected, int slack = 1) {
        // Moving the pointer turns a room point into a window position under the current view. The
        // pointer stays there, and a later pointerInRoom() sees it.
        game.pointAt(inRoom);
        const Colour seen = game.pixel(pointerInWindow());
        if (max(abs(seen.r - expected.r), max(abs(seen.g - expected.g), abs(seen.b - expected.b))) <= slack)
            return testing::AssertionSuccess();
        // The unary plus makes each channel an int, so that it is printed as a number and not as a
        // character.
        return testing::AssertionFailure() << "saw " << +seen.r << ' ' << +seen.g << ' ' << +seen.b;
    }
};

TEST_F(Pixels, BlendModes) {
    struct Case {
        Blend blend;
        double alpha;
        Colour expected;
    };
    // Over {200, 100, 40}, half of {255, 51, 0} gives 228, 76, 20. Add stops at 255: 100 + 51 =
    // 151. Subtract scales what is there by the inverse of the colour instead of taking a
    // difference: green is 100 * (1 - 51 / 255) = 80, and red falls to 0.
    for (const Case& c : {Case{Blend::Normal, 0.5, {228, 76, 20}},
                          {Blend::Add, 1, {255, 151, 40}},
                          {Blend::Add, 0.5, {255, 125, 40}},
                          {Blend::Subtract, 1, {0, 80, 40}}}) {
        draw([&] {
            drawClear({200, 100, 40});
            const Blending mode(c.blend);
            drawRectangle(everywhere, Colour{255, 51, 0}, c.alpha);
        });
        EXPECT_TRUE(shows({100, 100}, c.expected)) << static_cast<int>(c.blend);
    }
}

TEST_F(Pixels, ASurfaceAccumulatesAcrossFramesAndSubtractingErasesIt) {
    const Surface stains(100, 100);
    for (const double left : {0, 40}) {
        {
            const DrawingInto target(stains);
            drawRectangle({left, 0, left + 20, 40}, red);
        }
        game.step(2);
    }
    // The inner block has to end before the clear, or the clear would go to the surface. White in
    // Subtract mode also takes away the opacity of the lower half, so blue shows through at {110,
    // 130}.
    draw([&] {
        {
            const DrawingInto target(stains);
            const Blending erase(Blend::Subtract);
            drawRectangle({0, 20, 100, 40}, white);
        }
        drawClear(blue);
        drawSurface(stains, {100, 100});
    });
    EXPECT_TRUE(shows({110, 110}, red));
    EXPECT_TRUE(shows({150, 110}, red));
    EXPECT_TRUE(shows({130, 110}, blue));
    EXPECT_TRUE(shows({110, 130}, blue));
}

TEST_F(Pixels, ACaptureKeepsTheLastFrameAndIsFreedWithItsOwner) {
    const std::size_t before = Surface::livePixels();
    draw([] {
        drawClear(yellow);
        const Blending shade(Blend::Subtract);
        drawRectangle(everywhere, red);
    });
    // Yellow less red leaves lime, and that finished frame is what gets captured. The two empty
    // frames after it must not alter the capture.
    std::optional<CapturedSprite> still(frameSurface());
    const Sprite sprite = still->sprite();
    game.step(2);
    draw([&] { drawSprite(sprite, 0, {}, {.xscale = 0.1, .yscale = 0.1}); });
    EXPECT_TRUE(shows({50, 50}, lime));
    EXPECT_TRUE(shows({200, 50}, black));
    // The sprite handle outlives its owner but then names nothing: it has no frames, and the pixel
    // count is back where it began.
    still.reset();
    game.step(2);
    EXPECT_EQ(frameCount(sprite), 0);
    EXPECT_EQ(Surface::livePixels(), before);
}

TEST_F(Pixels, ASurfaceCanBeDrawnIntoItself) {
    const Surface trail(100, 20);
    draw([&] {
        {
            const DrawingInto target(trail);
            drawRectangle({0, 0, 20, 20}, red);
            // Reads the surface as it was before this draw. If it read its own output, the copy at
            // 40 would be copied once more to 80, and {90, 10} would be red.
            drawSurface(trail, {40, 0});
        }
        drawSurface(trail, {});
    });
    EXPECT_TRUE(shows({50, 10}, red));
    EXPECT_TRUE(shows({90, 10}, black));
}

TEST_F(Pixels, SpritesTurnMirrorAndFogUnderATiltedView) {
    view = {.x = 1000, .y = 500, .angle = 20};
    draw([] {
        // A quarter turn anticlockwise brings the lime right half to the top; a negative xscale in
        // the next line brings it to the left.
        drawSprite(square, 0, {1200, 600}, {.xscale = 4, .yscale = 4, .angle = 90});
        drawSprite(square, 0, {1250, 600}, {.xscale = -4, .yscale = 4});
        drawSpritePart(square, 0, {4, 0, 8, 8}, {1200, 650}, {.xscale = 4, .yscale = 4});
        // Fog covers the draws after it, so the last sprite alone turns blue, in its red half as
        // well.
        const Fog fog(blue);
        drawSprite(square, 0, {1300, 600}, {.xscale = 4, .yscale = 4});
    });
    EXPECT_TRUE(shows({1200, 592}, lime));
    EXPECT_TRUE(shows({1200, 608}, red));
    EXPECT_TRUE(shows({1242, 600}, lime));
    EXPECT_TRUE(shows({1204, 660}, lime));
    EXPECT_TRUE(shows({1292, 600}, blue));
    EXPECT_NEAR(distance(pointerInRoom(), {1292, 600}), 0, 1e-6);
}

TEST_F(Pixels, SmoothingIsSwitchedForSingleDraws) {
    draw([] {
        drawSprite(square, 0, {100, 40}, {.xscale = 20, .yscale = 4});
        {
            const Smoothing smooth;
            drawSprite(square, 0, {100, 100}, {.xscale = 20, .yscale = 4});
        }
        drawSprite(square, 0, {100, 160}, {.xscale = 20, .yscale = 4});
    });
    EXPECT_TRUE(shows({98, 40}, red));
    // A texel is 20 wide here, with centres at 90 and 110. At 98 the mix is 0.4 of the way to
    // lime: 0.6 * 255 = 153 red and 0.4 * 255 = 102 green.
    EXPECT_TRUE(shows({98, 100}, {153, 102, 0}, 8));
    EXPECT_TRUE(shows({98, 160}, red));
}

TEST_F(Pixels, TexturesRepeatOnStripsAndInTiling) {
    draw([] {
        drawSpriteTiled(square, 0, {40, 0}, {.xscale = 10, .yscale = 10, .colour = grey});
        // The texture coordinates run from -1 to 2 over 300 units, so the sprite shows three
        // times, 100 wide each, and repeats below 0 and above 1 alike.
        const Vertex strip[] = {{.position = {0, 0}, .uv = {-1, 0}},
                                {.position = {0, 50}, .uv = {-1, 1}},
                                {.position = {300, 0}, .uv = {2, 0}},
                                {.position = {300, 50}, .uv = {2, 1}}};
        drawStrip(strip, {.sprite = square});
    });
    for (const double left : {0, 100, 200}) {
        EXPECT_TRUE(shows({left + 25, 25}, red));
        EXPECT_TRUE(shows({left + 75, 25}, lime));
    }
    // The red half tinted with grey, outside the strip that covers the top 50 units.
    EXPECT_TRUE(shows({420, 250}, maroon));
}

TEST_F(Pixels, TextAlignsAndBreaks) {
    // The literal is split because an A straight after \x96 would be read as another hex digit.
    // The two bytes are one character, so the widest line has three of them and measures 30.
    EXPECT_EQ(textWidth("A#A\xd0\x96"
                        "A",
                        letters),
              30);
    // An escaped # is an ordinary character, so this is two lines of 8.
    EXPECT_EQ(textHeight("A#A\\#", letters), 16);
    draw([] { drawText("AA#A", {200, 100}, {letters, HAlign::Right, VAlign::Bottom}, {.xscale = 4, .yscale = 4}); });
    EXPECT_TRUE(shows({128, 50}, red));
    EXPECT_TRUE(shows({128, 85}, black));
    EXPECT_TRUE(shows({184, 85}, lime));
}

TEST_F(Pixels, CornerColoursBlendAcrossShapesSpritesAndEachLineOfText) {
    draw([] {
        drawRectangle({0, 0, 100, 100}, Tint{red, lime, blue, white});
        drawSprite(square, 0, {200, 50}, {.xscale = 10, .yscale = 10, .colour = Tint::vertical(white, black)});
        drawLine({0, 150}, {200, 150}, white, blue, 1, 6);
        drawCircle({300, 150}, 40, white, black);
        drawText("A#A", {400, 0}, {letters}, {.xscale = 4, .yscale = 4, .colour = Tint::vertical(white, black)});
    });
    struct Case {
        Point at;
        Colour expected;
        int slack;
    };
    // Corners go clockwise from the top left. The sprite spans y 10 to 90, so at 14 the tint is 76
    // / 80 of white, which on red gives 242. A text line is 32 high and starts its own gradient:
    // nearly black at 30, red again at 34.
    for (const Case& c : {Case{{2, 2}, red, 12},
                          {{98, 2}, lime, 12},
                          {{98, 98}, blue, 12},
                          {{2, 98}, white, 12},
                          {{50, 50}, {128, 0, 128}, 12}, // On the diagonal between top left and bottom right.
                          {{180, 14}, {242, 0, 0}, 10},
                          {{180, 50}, {128, 0, 0}, 10},
                          {{180, 86}, {13, 0, 0}, 10},
                          {{4, 150}, white, 12},
                          {{100, 150}, {128, 128, 255}, 10},
                          {{196, 150}, blue, 12},
                          {{300, 150}, white, 12},
                          {{320, 150}, {128, 128, 128}, 12},
                          {{404, 2}, red, 16},
                          {{404, 30}, {16, 0, 0}, 16},
                          {{404, 34}, red, 16}}) {
        EXPECT_TRUE(shows(c.at, c.expected, c.slack)) << c.at.x << ", " << c.at.y;
    }
}

TEST_F(Pixels, TurnedTextRunsUpTheScreen) {
    draw([] { drawText("AA", {400, 200}, {letters}, {.xscale = 4, .yscale = 4, .angle = 90}); });
    // A letter advances 10 units, here 40, so the second one starts at y 160; 152 lies in its red
    // half and 136 in its lime half.
    EXPECT_TRUE(shows({416, 192}, red));
    EXPECT_TRUE(shows({416, 152}, red)) << "the second letter stands above the first";
    EXPECT_TRUE(shows({416, 136}, lime));
    EXPECT_TRUE(shows({456, 216}, black)) << "where it would stand unturned";
}

TEST_F(Pixels, ABackgroundTilesTheRoomAndScrolls) {
    // Four units are half a tile, so red and lime swap with each frame and the third frame looks
    // like the first.
    background() = {.sprite = square, .hspeed = 4};
    std::vector<Colour> seen;
    for (int frame = 0; frame < 3; ++frame) {
        game.step();
        for (const double x : {2, 6, 402, 406}) {
            game.pointAt({x, 250});
            seen.push_back(game.pixel(pointerInWindow()));
        }
    }
    EXPECT_EQ(seen, (std::vector{red, lime, red, lime, lime, red, lime, red, red, lime, red, lime}));
}

TEST_F(Pixels, TilesLieBetweenInstancesByDepth) {
    addTile({square, {0, 0, 4, 8}, {100, 100}, 0.5});
    addTile({square, {4, 0, 8, 8}, {200, 100}, -0.5});
    // The probe at depth 0 paints over the tile at 0.5 and lies under the one at -0.5.
    draw([] { drawRectangle(everywhere, blue); });
    EXPECT_TRUE(shows({102, 104}, blue));
    EXPECT_TRUE(shows({202, 104}, lime));
    EXPECT_EQ(game.pixel({600, 5}), black) << "the picture keeps its aspect between black bars";
}

} // namespace
} // namespace palmora
