/*
 * Reads back the texts and sprites of the last drawn frame and checks how the panels lie: by
 * position, that the objective does not cover the ammunition, and by order in the list, that the
 * grain comes before the symbols.
 */
#include "assets/figures.hpp"
#include "assets/frame.hpp"
#include "game/frame/frame_test.hpp"

#include <algorithm>

namespace palmora {
namespace {

struct Hud : FrameTest {
    /// What all the texts last drawn with these words cover: each is drawn in layers a few pixels apart.
    Box textBox(std::string_view words) const {
        // Starts inside out, so the first match sets all four sides. If nothing matches, the width
        // stays negative, which is why the tests assert a width above 0 before they rely on
        // overlaps.
        Box cover{1e9, 1e9, -1e9, -1e9};
        for (const DrawnText& drawn : game.lastFrame().picture.texts)
            if (drawn.text == words)
                cover = {min(cover.left, drawn.box.left), min(cover.top, drawn.box.top),
                         max(cover.right, drawn.box.right), max(cover.bottom, drawn.box.bottom)};
        return cover;
    }

    std::vector<Box> symbolBoxes() const {
        std::vector<Box> boxes;
        for (const DrawnSprite& drawn : game.lastFrame().picture.sprites)
            if (drawn.sprite == sprAmmoSymbols) {
                const SpriteInfo& symbol = spriteInfo(drawn.sprite);
                // drawn.at is where the sprite's origin falls, so the origin is subtracted to get
                // the corner: drawn at (100, 50) with origin (8, 8), it covers from (92, 42).
                boxes.push_back(Box{0, 0, symbol.width, symbol.height}.movedBy(drawn.at - symbol.origin));
            }
        return boxes;
    }
};

TEST_F(Hud, TheObjectiveStandsClearOfTheTwoGunAmmunition) {
    enterFloor(rmLevelTest, {bystander(), {kindOf<objPlayerBear>, {320, 240}}});
    game.step(30);
    // Fixes the number that textBox("64") looks for below; with another count the overlap check
    // would have no text to measure.
    ASSERT_EQ(global.magammo, 64);
    global.done = true;
    game.step(30);

    const Box objective = textBox("GO TO CAR");
    ASSERT_GT(objective.width(), 0);
    const Box spares = textBox("64");
    ASSERT_GT(spares.width(), 0);
    EXPECT_FALSE(objective.overlaps(spares));
    const std::vector<Box> symbols = symbolBoxes();
    // One symbol for each of the two guns; without this an empty list would pass the loop
    // unchecked.
    EXPECT_EQ(symbols.size(), 2);
    for (const Box& symbol : symbols)
        EXPECT_FALSE(objective.overlaps(symbol)) << symbol.left;
}

/// The red haze and the grain of the writer's rage lie over the floor, never over the panels that read it out.
TEST_F(Hud, TheWritersRageIsDrawnBeneathThePanels) {
    enterFloor(rmLevelTest, {bystander(), {kindOf<objWriter>, {320, 240}}});
    objPlayer& writer = player();
    writer.sprite_index = sprWriterWalkMagnum;
    writer.ammo = 6;
    writer.kills = 2;
    game.step(30);

    const std::vector<DrawnSprite>& drawn = game.lastFrame().picture.sprites;
    const auto isGrain = [](const DrawnSprite& sprite) { return sprite.sprite == sprNoise; };
    const auto isSymbol = [](const DrawnSprite& sprite) { return sprite.sprite == sprAmmoSymbols; };
    const auto firstSymbol = std::find_if(drawn.begin(), drawn.end(), isSymbol);
    ASSERT_NE(firstSymbol, drawn.end());
    const auto lastGrain = std::find_if(drawn.rbegin(), drawn.rend(), isGrain);
    ASSERT_NE(lastGrain, drawn.rend());
    // Later sprites cover earlier ones, so the last grain before the first symbol means all grain
    // lies beneath. A reverse iterator's base() is one past its element: grain at index 4 gives 5,
    // hence the minus 1.
    EXPECT_LT(std::distance(drawn.begin(), lastGrain.base()) - 1, std::distance(drawn.begin(), firstSymbol));
}

} // namespace
} // namespace palmora
