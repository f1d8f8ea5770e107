/*
 * Turns mouse events at the pointer into effect instances. A left press runs burst once, and
 * holding the button adds stray electricity; nothing is kept between events, so each one stands
 * alone.
 */
#include "catalog/catalog.hpp"
#include "combat/launch.hpp"

namespace palmora {

/// For trying out effects: in a room that holds one, the mouse buttons make fire, sparks and smoke.
struct objPuffer : Kind<objPuffer> {
    void keyPressed(Key key) override {
        if (key == Key::MouseLeft)
            burst(pointerInRoom());
        else if (key == Key::MouseRight)
            spawn(kindOf<objSmokeExhale>, pointerInRoom()).hspeed = 0.25;
    }

    void keyHeld(Key key) override {
        if (key != Key::MouseLeft || !oneIn(3))
            return;
        const double heading = random(360);
        launch(kindOf<objElectricity>, pointerInRoom(), heading, random(1));
    }

    static void burst(Point at) {
        // One random turn is shared by all eight spokes, so the ring stays evenly spaced at 45
        // degrees while its start varies: a turn of 0.5 gives 22.5, 67.5 and so on up to 337.5.
        const double turn = random(1);
        for (int spoke = 0; spoke < 8; ++spoke) {
            const double heading = 45 * (turn + spoke);
            const Point start = at + polar(1 + random(2), heading);
            Instance& puff = launch(kindOf<objFirePuff>, start, heading, 0.5 + random(1));
            puff.image_angle = heading - 180;
            puff.friction = 0.1;
        }
        for (int ball = 0; ball < 4; ++ball) {
            const Point start = at + Point{random(-4, 4), random(-4, 4)};
            // The heading runs from the centre through the ball's own random offset, so the balls
            // spread outwards.
            launch(kindOf<objFireBall>, start, directionTo(at, start), 0.25 + random(0.25));
        }
        for (int spark = 0; spark < 16; ++spark) {
            const double heading = random(360);
            launchFacing(kindOf<objFireSpark>, at, heading, 3 + random(3));
        }
    }
};

REGISTER_KINDS(objPuffer);

} // namespace palmora
