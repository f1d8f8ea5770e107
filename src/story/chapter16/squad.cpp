#include "assets/chapter16.hpp"
#include "assets/figures.hpp"
#include "assets/frame.hpp"
#include "frame/walls.hpp"
#include "player/player.hpp"
#include "runtime/draw.hpp"
#include "runtime/input.hpp"
#include "runtime/room.hpp"
#include "story/chapter16/power_plant.hpp"
#include "story/figures.hpp"

// The squad at the reactor door. The hall's scene walks them, poses them and kills one; what they do themselves is
// idle, draw their legs while they walk, and, for the one the blast throws, lie where he lands until he is carried.

namespace palmora {
namespace {

constexpr int idleTimer = 0;

/// Both shadows under the figure itself, then the legs, then the body. The legs show only in his walk.
void drawSquadMate(const Actor& figure, Sprite walk, Sprite legs) {
    const bool walking = figure.sprite_index == walk;
    Look legLook = figure.look();
    if (walking)
        drawSprite(legs, figure.legindex, figure.position(), legLook.shadow());
    drawSprite(figure.sprite_index, figure.image_index, figure.position(), figure.look().shadow());
    if (walking)
        drawSprite(legs, figure.legindex, figure.position(), legLook);
    figure.drawSelf();
}

/// Whether he can lie there: within the room, clear of anything solid, and short of any door, which would swing
/// aside and let him through to where the sergeant could not follow.
bool canLieAt(const Instance& figure, Point point) {
    const bool inside = point.x >= 0 && point.y >= 0 && point.x <= roomWidth() && point.y <= roomHeight();
    return inside && figure.placeFree(point) && !figure.meeting(kindOf<objEditorDoorV>, point);
}

} // namespace

void objSquadBlackPickLock::create() {
    image_speed = 0.125;
    legindex = 0;
}

void objSquadBlackPickLock::draw() {
    drawSquadMate(*this, sprSquadBlackWalkKalashnikov, sprSoldierLegs);
}

void objSquadFatIdleGun::create() {
    image_speed = 0;
    alarm[idleTimer] = 100 + static_cast<int>(random(100));
    legindex = 0;
}

void objSquadFatIdleGun::timer(int) {
    // Once the scene has taken his gun off him it drives his frames itself.
    if (sprite_index == sprSquadFatIdleGun)
        image_speed = 0.125;
}

void objSquadFatIdleGun::animationEnd() {
    if (sprite_index != sprSquadFatIdleGun)
        return;
    image_speed = 0;
    alarm[idleTimer] = 150 + static_cast<int>(random(300));
}

void objSquadFatIdleGun::draw() {
    drawSquadMate(*this, sprSquadFatWalkUnarmed, sprFatSoldierLegs);
}

void objSquadJacketPowerPlant::create() {
    image_speed = 0;
    legindex = 0;
    dir = 0;
    alarm[idleTimer] = 100;
}

bool objSquadJacketPowerPlant::isDown() const {
    return sprite_index == sprSquadJacketCallForHelp;
}

void objSquadJacketPowerPlant::timer(int) {
    if (isDown())
        image_speed = 0.1;
    alarm[idleTimer] = 100 + static_cast<int>(random(100));
}

void objSquadJacketPowerPlant::animationEnd() {
    if (isDown())
        image_speed = 0;
}

void objSquadJacketPowerPlant::step() {
    if (speed > 0)
        slide();
    if (isDown() && (isHeld(Key::MouseLeft) || isHeld(Key::MouseRight)))
        pickUpIfHeld();
}

/// The blast throws him without friction, so the slide ends only where something stops it: the first solid thing or
/// door in his way, or the edge of the room. He lands facing up, within the sergeant's reach.
void objSquadJacketPowerPlant::slide() {
    const Point ahead = position() + velocity();
    scrMoveSolidOn();
    if (!canLieAt(*this, ahead)) {
        const Point step = polar(1, direction);
        for (int pixel = 0; pixel < 2 * speed; ++pixel) {
            const Point next = position() + step;
            if (!canLieAt(*this, next))
                break;
            moveTo(next);
        }
        speed = 0;
        image_angle = 90;
    }
    scrMoveSolidOff();
}

void objSquadJacketPowerPlant::pickUpIfHeld() {
    objPlayer* player = livingPlayer();
    if (!player)
        return;
    setScale(2);
    const bool reached = overlaps(*player);
    setScale(1);
    if (!reached)
        return;
    player->sprite_index = sprZazedWalkJacket;
    player->image_speed = 0;
    player->image_index = 0;
    destroy();
}

void objSquadJacketPowerPlant::draw() {
    drawSquadMate(*this, sprSquadJacketWalkUnarmed, sprSoldierLegs);
    const objPlayer* player = livingPlayer();
    if (isDown() && player && player->active) {
        drawMarkerInSight(Way::Down, {x, y - 16}, dir);
    }
}

REGISTER_KINDS(objSquadBlackPickLock, objSquadFatIdleGun, objSquadJacketPowerPlant);

} // namespace palmora
