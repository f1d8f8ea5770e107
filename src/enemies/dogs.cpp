#include "assets/figures.hpp"
#include "assets/sounds.hpp"
#include "enemies/drawing.hpp"
#include "enemies/pursuit.hpp"
#include "enemies/roaming.hpp"
#include "frame/sound.hpp"
#include "frame/walls.hpp"
#include "player/death.hpp"

namespace palmora {

namespace {

constexpr double trot = 1;
constexpr double turnStep = 10;

/// Doors count as walls to a dog, locked or not.
bool isOpenToward(const objDog& dog, double heading) {
    const Point probe = dog.position() + polar(8, heading);
    return dog.placeFree(probe) && !dog.meets<objEditorDoorV>(probe);
}

} // namespace

void objDog::create() {
    Base::create();
    scrDogInit();
    visible = !exists<objLSDBlend>();
}

void objDog::scrDogInit() {
    sprite_index = sprDogWalk;
    speed = trot;
    diradd = -1;
}

void objDog::step() {
    scrFollowWall();
    animate(*this);
}

/// It keeps the wall on its left. `dir` adds up its turns that way: after half a circle in all, it lets go of the
/// wall at every outside corner and trots straight on.
void objDog::scrFollowWall() {
    const double towardWall = -diradd * turnStep;
    scrMoveSolidOn();
    if (!isOpenToward(*this, direction)) {
        direction = snapHeading(direction) - towardWall;
        findwall = false;
    } else if (!findwall) {
        direction = snapHeading(direction);
        if (isOpenToward(*this, direction - 90 * diradd)) {
            direction += towardWall;
            turn = true;
            dir += turnStep;
            findwall = dir > 180 && isSquare(direction);
        } else if (isSquare(direction)) {
            turn = false;
        } else {
            direction += turn ? towardWall : -towardWall;
        }
    }
    scrMoveSolidOff();
}

void objDog::draw() {
    const bool running = speed > trot || onPath();
    if (exists<objLSDBlend>())
        sprite_index = running ? sprDogRunLSD : sprDogWalkLSD;
    else if (exists<objLSD>())
        sprite_index = running ? sprDogRunLSD2 : sprDogWalkLSD2;
    else
        sprite_index = running ? sprDogRun : sprDogWalk;
    drawBody(*this, direction);
}

/// An attack dog. It follows the walls until it sees the player, outruns any man, and kills at a touch.
struct objDogPatrol : Kind<objDogPatrol, Roamer<objDog>> {
    void step() override {
        scrMoveSolidOn();
        if (alert == Alert::Searching && pathRanOut(*this))
            alert = Alert::AtRest;
        if (alert == Alert::AtRest && !onPath())
            resumeTrot();

        const objPlayer* player = livingPlayer();
        if (!player) {
            standDown(*this);
            if (!isPlayerDead())
                speed = min(speed, trot);
            scrFollowWall();
        } else if (above(speed, trot) && overlaps(*player)) {
            maul();
        } else {
            scrDogStep(player->position());
        }
        animate(*this);
        scrMoveSolidOff();
    }

private:
    /// If it is stuck in something, it feels round in a widening spiral for the way out.
    void resumeTrot() {
        if (speed == 0)
            speed = trot;
        if (placeFree(position()))
            return;
        for (int probe = 1; probe < 100; ++probe) {
            const double heading = direction + 18 * (probe - 1);
            const double reach = 4 + probe / 20.0;
            if (placeFree(position() + polar(reach, heading)))
                return moveOutOfSolid(heading, reach);
        }
    }

    void scrDogStep(Point player) {
        if (alert == Alert::AtRest)
            sniffAround(player);
        if (alert == Alert::Attacking) {
            scrDogAttack(player);
            if (distance(position(), player) < strikingDistance)
                return maul();
        }
        trackDown(*this, player);
    }

    void sniffAround(Point player) {
        scrFollowWall();
        lungeAgain(*this);
        const bool calm = alert == Alert::AtRest;
        const std::optional<Sight> sight = routineLook(*this, player, lookInterval, stareStep);
        if (sight == Sight::Clear && calm)
            sound_play(sndDogBark);
        if (sight == Sight::Hidden && !calm)
            alert = Alert::Searching;
    }

    void scrDogAttack(Point player) { runAt(*this, player, 5, turnStep); }

    void maul() {
        scrPlayerDieDog(*this);
        destroy();
    }
};

REGISTER_KINDS(objDog, objDogPatrol);

} // namespace palmora
