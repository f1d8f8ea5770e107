#include "assets/furnishings.hpp"
#include "game/world/world_test.hpp"

namespace palmora {
namespace {

struct PropShapes : WorldTest {
    struct Walk {
        bool past;    ///< He got by.
        double drift; ///< How far it pushed him aside.
    };

    /// Walks the player past the thing along one axis, starting at that distance beside its middle.
    Walk walkPast(Sprite prop, bool down, double beside) {
        game.arena();
        spawn(kindOf<objFurniture>, centre).sprite_index = prop;
        const Point along = down ? Point{0, 1} : Point{1, 0};
        const Point across = down ? Point{1, 0} : Point{0, 1};
        const objPlayer& player = place(kindOf<objPlayerZebra>, {}, 0, centre - along * 48 + across * beside);
        const Key key = down ? Key::S : Key::D;
        game.hold(key);
        game.step(60);
        game.release(key);
        const Point moved = player.position() - centre;
        return {moved.x * along.x + moved.y * along.y > 40, moved.x * across.x + moved.y * across.y - beside};
    }
};

// A box round the whole picture would catch him by what sticks out, and shove him aside as he slips round it.
TEST_F(PropShapes, ThePlayerBrushesPastWhatStandsOutAndStopsAtTheBody) {
    struct Case {
        Sprite prop;
        bool down;      ///< He walks down beside it, or else right.
        double brushes; ///< How far beside its middle he passes untouched.
    };
    const Case cases[] = {
        {sprHydrant, true, 11},   // Its caps stick out 7 pixels each side of the middle.
        {sprMannequin, true, 14}, // The arms reach 11.
        {sprPlanter, false, 18},  // The leaves and the rim reach 12 up and down.
    };
    for (const Case& prop : cases) {
        for (const double side : {-1.0, 1.0}) {
            const Walk brushing = walkPast(prop.prop, prop.down, side * prop.brushes);
            EXPECT_TRUE(brushing.past) << nameOf(prop.prop) << side;
            EXPECT_EQ(brushing.drift, 0) << nameOf(prop.prop) << side;
        }
        EXPECT_FALSE(walkPast(prop.prop, prop.down, 0).past) << nameOf(prop.prop);
    }
}

} // namespace
} // namespace palmora
