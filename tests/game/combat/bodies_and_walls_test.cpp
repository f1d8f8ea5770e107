/*
 * Loose bodies and pieces are launched at a wall at several speeds and distances, and each must
 * end up at rest on the near side without overlapping it.
 */
#include "combat_test.hpp"
#include "frame/walls.hpp"

namespace palmora {
namespace {

using BodiesAndWalls = CombatTest;

/// Whatever is knocked down, killed or sent flying comes to rest on its own side of a wall, and not in it.
TEST_F(BodiesAndWalls, NothingThatSlidesToRestCrossesOrEntersAWall) {
    const KindId sliders[] = {kindOf<objKnockedOut>, kindOf<objDeadBody>,  kindOf<objBodyPiece>, kindOf<objBrains>,
                              kindOf<objIntestine>,  kindOf<objHeadPiece>, kindOf<objMaskDrop>};
    constexpr double wall = centre.x + 20;
    for (const KindId kind : sliders)
        for (const double speed : {2.0, 4.5, 9.0})
            for (const double gap : {9.0, 12.0, 20.0}) {
                // Each of the 7 * 3 * 3 = 63 combinations sets up its own arena, wall and slider.
                game.arena();
                wallAt(wall);
                Instance& thing = launchFacing(kind, {wall - gap, centre.y}, 0, speed);
                thing.friction = 0.15;
                if (auto* body = dynamic_cast<objKnockedOut*>(&thing))
                    body->sprite_index = sprEGangGetUp;
                // Losing 0.15 a step, the fastest slider needs 9 / 0.15 = 60 steps to stop, so 80
                // leave some to spare.
                game.step(80);
                const std::string what =
                    std::string(nameOf(kind)) + " at " + std::to_string(speed) + " from " + std::to_string(gap);
                EXPECT_EQ(thing.speed, 0) << what;
                EXPECT_LT(thing.x, wall) << what;
                // Being left of the wall's edge is not enough, as a thing's mask may still reach
                // into it from there.
                EXPECT_FALSE(thing.meets<objWall>(thing.position())) << what;
            }
}

} // namespace
} // namespace palmora
