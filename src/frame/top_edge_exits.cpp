#include "assets/frame.hpp"
#include "assets/songs.hpp"
#include "frame/cave_opening.hpp"
#include "frame/effector.hpp"
#include "frame/exits.hpp"
#include "frame/lettering.hpp"

namespace palmora {
namespace {

/// Keeps a player who has crossed the room's top edge walking, and answers whether there is one.
bool walkOffTheTop(double pace, double bodyRate, double legRate) {
    objPlayer* player = livingPlayer();
    if (!player || player->y >= 0)
        return false;
    player->setControlled(false);
    player->dir = 90;
    player->y -= pace;
    player->image_index += bodyRate;
    player->legindex += legRate;
    return true;
}

} // namespace

void objCaveOpening::step() {
    if (!walkOffTheTop(1.5, 0.075, 0.125))
        return;
    if (isLeavingRoom())
        slowFadeOut(13.5);
    else
        requestRoom(rmPowerPlantOutro, musBar);
}

void objCaveOpening::draw() {
    drawDaylight(0.75);
    dir += 1;
    if (!enemiesRemain())
        drawExitArrow(*this, sprGoArrow, Way::Up, arrowdir);
}

void objCaveOpening::drawDaylight(double dimming) const {
    using namespace colours;
    const Blending glow(Blend::Add);
    const Colour daylight = mix(mix(yellow, orange, pulse(dir)), mix(white, black, dimming), dimming);
    drawEllipse({x - 50, y - 72, x + 58, y + 72}, daylight, black);
    drawRectangle({x - 24, y, x + 30, y + 96 + random(10)}, Tint::vertical(darkGrey, black));
}

/// The stairs up to the street, which end the subway level. Once nobody is left to stop him, an arrow shows the way up.
struct objSubwayExit : Kind<objSubwayExit> {
    static constexpr Traits traits{.depth = -100};

    double dir = 0; ///< The arrow's bobbing.
    FIELDS(dir)

    void draw() override {
        if (!enemiesRemain())
            drawExitArrow(*this, sprGoArrow, Way::Up, dir);
    }

    void step() override {
        if (enemiesRemain() || !walkOffTheTop(2, 0.15, 0.15) || isLeavingRoom())
            return;
        requestRoom(rmScore, musScoreScreen);
        global.level = rmOceanSide;
    }
};

REGISTER_KINDS(objCaveOpening, objSubwayExit);

} // namespace palmora
