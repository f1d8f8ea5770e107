#include "world/trip_screen.hpp"

#include "frame/checkpoint.hpp"
#include "frame/overlays.hpp"
#include "player/player.hpp"
#include "world/scenery.hpp"

namespace palmora {

using namespace colours;

namespace {

constexpr int rimPoints = 30;
constexpr double rimRadius = 360;

/// The centre, the rim, and the first point of the rim again.
using Fan = std::array<Vertex, rimPoints + 2>;

Point restingCentre() {
    return view.size() * 0.45;
}

Colour hue(double degrees, double saturation) {
    return hsv(degrees * 255 / 360, saturation * 255, 255);
}

void dampCentre(objLSD& trip) {
    Point target{10, 10};
    if (const objPlayer* player = livingPlayer(); player && player->active) {
        const double add = max(0, 0.1 * distance(player->position(), view.centre()) - 1);
        target = {player->xfactor + add, player->yfactor + add};
    }
    trip.xfactor = creepToward(trip.xfactor, target.x, 0.2);
    trip.yfactor = creepToward(trip.yfactor, target.y, 0.12);
}

/// The picture laid out as a fan at rest, which fades toward its rim.
Fan scrInitLSD() {
    Fan fan;
    fan[0] = {restingCentre(), white, 1, {0.5, 0.5}};
    for (int i = 0; i <= rimPoints; ++i) {
        const Point rim = restingCentre() + polar(rimRadius, 360.0 * i / rimPoints);
        fan[i + 1] = {rim, white, 0, {rim.x / view.width, rim.y / view.height}};
    }
    return fan;
}

/// The fan with its centre dragged and its rim wobbling.
Fan warpOf(const objLSD& trip) {
    Fan fan = scrInitLSD();
    fan[0].position = trip.warpCentre();
    fan[0].alpha = trip.centreAlpha();
    for (int i = 0; i < rimPoints; ++i) {
        const Point wobble = polar(trip.amount, trip.dir + 20 * i);
        fan[i + 1].position = fan[i + 1].position + Point{2 * abs(wobble.x), abs(wobble.y)};
    }
    fan.back() = fan[1];
    return fan;
}

/// The same picture slightly out of register, in cycling hues.
Fan huesOver(Fan fan, const objLSD& trip) {
    const double dir = trip.dir;
    const double stray = (trip.xfactor - 1) * abs(dcos(dir));
    fan[0].position = fan[0].position + Point{dcos(0.8 * dir), -dsin(1.31 * dir)} * stray;
    fan[0].colour = mix(black, hue(4 * dir, random(1)), max(0, -0.25 + 0.5 * dcos(0.321 * dir)));
    const double twist = 4 * pulse(0.1 * dir);
    for (int i = 0; i < rimPoints; ++i) {
        const Colour colour = hue(dir + 4 * i * twist, abs(dcos(8 * dir + 10 * i)));
        fan[i + 1].colour = mix(black, colour, clamp(2 * dcos(dir + i * twist), 0, 1));
    }
    fan.back() = fan[1];
    for (Vertex& vertex : fan)
        vertex.alpha = 1;
    return fan;
}

} // namespace

void objLSD::create() {
    if (inRoom(rmLSDRoof))
        scrInitCredits(*this);
}

/// Each room takes the trip from its start, as if it held a trip screen of its own: the picture breathes out to its
/// dimmest only some ten seconds in, never on the way through a door. And the first frame must not show the room that
/// was left.
void objLSD::roomStart() {
    Base::roomStart();
    dir = 0;
    amount = xfactor = yfactor = 0;
    const DrawingInto lastFrame(frameSurface());
    drawClear(black);
}

void objLSD::keyPressed(Key key) {
    if (key == Key::R && exists<objPlayerDead>())
        restartFloor();
}

void objLSD::step() {
    const objPlayer* player = exists<objPlayerDead>() ? nullptr : livingPlayer();
    const double targetamount = 5 + (player ? abs(player->myxspeed) + abs(player->myyspeed) : 0);
    amount = approach(amount, targetamount, amount < targetamount ? 0.025 : 0.005);
    ++dir;
}

double objLSD::centreAlpha() const {
    return min(1, 2 + 1.75 * dcos(0.2 * dir));
}

Point objLSD::warpCentre() const {
    const Point offset = playerPosition() - view.centre();
    return restingCentre() + Point{xfactor > 0 ? offset.x / xfactor : 0, yfactor > 0 ? offset.y / yfactor : 0};
}

void scrDrawLSD(objLSD& trip) {
    // The room is not drawn yet, so its picture still holds the last frame.
    const Texture lastFrame{frameSurface()};
    dampCentre(trip);
    const Fan warp = warpOf(trip);
    drawFan(warp, lastFrame);
    {
        const Smoothing soft;
        const Blending light(Blend::Add);
        drawFan(huesOver(warp, trip), lastFrame);
    }
    scrLSDDrawHUD();
}

REGISTER_KINDS(objLSD);

} // namespace palmora
