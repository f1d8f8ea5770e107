/*
 * Drives the briefings in camp and the general's appearance in the tent. Both briefings wait until
 * the player stands in the right place, ask for their messages and open the weapon tables: the
 * first after its talk has ended, the second before its talk begins. The tent figures have no step
 * here; the glowing one shrinks as it is drawn.
 */
#include "story/generals.hpp"

#include "assets/figures.hpp"
#include "assets/frame.hpp"
#include "assets/portraits.hpp"
#include "assets/songs.hpp"
#include "frame/camera.hpp"
#include "frame/geometry.hpp"
#include "frame/globals.hpp"
#include "menus/loadouts.hpp"
#include "player/player.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"

namespace palmora {
namespace {

constexpr double talkingRate = 0.1;
constexpr double markerAhead = 64;
constexpr double turnRate = 10;
constexpr double shrinkStep = 0.05;

bool facesExactly(double heading, double target) {
    // A heading a hair short of the target wraps to almost 360, not to 0, so both ends count as
    // facing.
    const double apart = wrap(heading - target, 360);
    return nearly(apart, 0) || nearly(apart, 360);
}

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

// ---- The casualties' camp ----

void objGeneralStand::step() {
    objPlayer* player = first<objPlayer>();
    if (!player || distance(player->position(), position()) >= reach)
        return;
    // This has to come before the lock, which would otherwise take hold again in each step near
    // him.
    if (current >= talkEnd) {
        if (!isTalking())
            releasePlayer();
        return;
    }
    lockPlayerFacing(position());
    const double towardHim = directionTo(position(), player->position());
    // A quarter turn takes nine steps at 10 degrees, and the table and first message come in the
    // tenth.
    if (!facesExactly(image_angle, towardHim)) {
        turnTo(*this, towardHim, turnRate);
        return;
    }
    openWeaponTables();
    talkThrough(*this, current, talkEnd);
}

// ---- The tent at night ----

void objGeneralCrazy::create() {
    image_speed = 0;
    image_xscale = appearingScale;
}

/// Over his own colours a white glow that fades as he comes down to his size.
void objGeneralCrazy::draw() {
    image_yscale = image_xscale.get();
    // The scale of 1.5 gives a glow of 1; each draw takes 0.05 off the scale and so 0.1 off the
    // glow, which is gone after about ten.
    const double glow = (image_xscale - 1) * 2;
    const double legs = legindex;
    Look look = this->look();
    drawSprite(sprZazedLegs, legs, position() + Point{1, 1}, look.shadow());
    drawShadow();
    drawSprite(sprZazedLegs, legs, position(), look);
    if (glow > 0) {
        // The block ends the fog before drawSelf, which would otherwise come out white.
        const Fog white(colours::white);
        drawSprite(sprZazedLegs, legs, position(), {look.xscale, look.yscale, look.angle, {}, glow});
    }
    drawSelf();
    if (glow > 0) {
        const Fog white(colours::white);
        drawSprite(sprite_index, image_index, position(), {look.xscale, look.yscale, look.angle, {}, glow});
        image_xscale = std::max(1.0, image_xscale - shrinkStep);
    }
}

void objZazedSitGround::create() {
    Base::create();
    // Set after Base::create, so that these values stand.
    active = false;
    aimon = false;
    image_speed = 0;
}

REGISTER_KINDS(objGeneral, objGeneralTalk1, objGeneralStand, objGeneralCrazy, objZazedSitGround);

} // namespace palmora
