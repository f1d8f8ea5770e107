/*
 * Draws rolling waves by feeding a picture back into itself: each step redraws the previous
 * half-size picture a little shifted and darker, then adds fresh crests. Drawing lays the result
 * over the screen at twice the size, with a second set of crests on top. create must run first,
 * because it sizes the picture and the columns that the rest relies on.
 */
#include "world/waves.hpp"

#include "world/backgrounds.hpp"

namespace palmora {

using namespace colours;

namespace {

constexpr int columnWidth = 32;

} // namespace

void scrCreateOceanWaves() {
    if (inRoom(rmBoatDock, rmBoatDeck1, rmBoatDeck2, rmBoatBelow1, rmBoatBelow2, rmBoatBelow3))
        spawn<objWaves>({});
}

void objWaves::create() {
    wake = FeedbackPicture(view.size() * 0.5);
    index.resize(wake.current().width() / columnWidth + 2);
    for (double& frame : index)
        frame = random(360);
    const DrawingInto picture(wake.current());
    drawClear(white);
}

void objWaves::step() {
    wake.turnOver();
    const double height = wake.current().height();
    const DrawingInto picture(wake.current());
    const Smoothing soft;
    drawClear(black);
    drawSurface(wake.previous(), {-0.2 * dcos(dir / 2), -2},
                {.yscale = 1 + 2 / height, .colour = mix(white, black, 0.05)});
    drawCrests(1);
    for (double& frame : index)
        frame += 0.125;
    // At the wrap the second row, height / 2 + 32 lower, stands at height / 2 + 16, just where the
    // first row was, so the jump does not show.
    wavey = wavey < height / 2 + 16 ? wavey + 0.5 : -16;
}

void objWaves::draw() {
    const ViewCoordinates screen;
    {
        const Smoothing soft;
        drawSurface(wake.current(), {}, {.xscale = 2, .yscale = 2, .colour = mix(mint, pink, pulse(dir))});
    }
    drawCrests(2);
    dir += 2;
}

void objWaves::drawCrests(double zoom) const {
    const double tilt = 3 * dcos(dir / 2);
    for (const double row : {0.0, wake.current().height() / 2.0 + 32}) {
        Point at{0, wavey + row};
        for (const double frame : index) {
            drawSprite(sprWaves, frame, at * zoom, {zoom / 2, zoom / 2, tilt});
            at = at + polar(columnWidth, tilt);
        }
    }
}

REGISTER_KINDS(objWaves);

} // namespace palmora
