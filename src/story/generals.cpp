#include "story/generals.hpp"

#include "assets/figures.hpp"
#include "assets/frame.hpp"
#include "menus/loadouts.hpp"
#include "player/player.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"

namespace palmora {
namespace {

constexpr double talkingRate = 0.1;
constexpr double markerAhead = 64;

} // namespace

void objGeneralTalk1::create() {
    image_speed = 0;
}

/// He does not hold the sergeant: the table opens in the first step after the briefing has gone, wherever he is.
void objGeneralTalk1::step() {
    if (!talked) {
        const Instance* table = first(kindOf<objWeaponTable>);
        if (table && isPlayerInside({table->x, table->y - stripHeight, table->x + stripWidth, table->y})) {
            scrGetMessage(*this, 0);
            talked = true;
        }
    } else if (!isTalking()) {
        openWeaponTables();
    }
    if (isTalking()) {
        image_speed = talkingRate;
    } else {
        image_speed = 0;
        sprite_index = sprGeneral1Idle;
    }
}

/// Now and then, in the middle of the plan, he points.
void objGeneralTalk1::animationEnd() {
    sprite_index = roundToInt(random(15)) == 2 ? sprGeneral2Idle : sprGeneral1Idle;
}

void objGeneralTalk1::draw() {
    if (!talked)
        drawMarker(Way::Left, position() + Point{markerAhead, 0}, dir);
    drawFigure(*this);
}

REGISTER_KINDS(objGeneral, objGeneralTalk1);

} // namespace palmora
