#include "assets/figures.hpp"
#include "assets/frame.hpp"
#include "assets/songs.hpp"
#include "frame/effector.hpp"
#include "frame/exits.hpp"
#include "frame/geometry.hpp"
#include "frame/way_on.hpp"
#include "player/hands.hpp"

namespace palmora {
namespace {

/// From the manhole to the foot of the ladder.
constexpr Point wayDown{300, 632};
/// How far to the side of the hole or the ladder a climber stands.
constexpr double armsLength = 8;

struct Climber {
    KindId kind;
    Sprite kick, down, up, walk;
};
constexpr Climber climbers[] = {
    {kindOf<objPlayerZebra>, sprZebraKickSewer, sprZebraClimbDown, sprZebraClimbUp, sprZebraWalkUnarmed},
    {kindOf<objPlayerSwanChainsaw>, sprSwanKickSewer, sprSwanClimbDown, sprSwanClimbUp, sprSwanWalkChainsaw},
    {kindOf<objPlayerBear>, sprBearKickSewer, sprBearClimbDown, sprBearClimbUp, sprBearWalkUnarmed},
    {kindOf<objPlayerTiger>, sprTigerKickSewer, sprTigerClimbDown, sprTigerClimbUp, sprTigerWalkUnarmed},
};

/// Anyone but the four mascots goes through the motions as he is.
void pose(objPlayer& player, Sprite Climber::*sprite) {
    if (const Climber* climber = findRow(climbers, &Climber::kind, player.kind()))
        player.sprite_index = climber->*sprite;
}

void startPose(objPlayer& player, Sprite Climber::*sprite) {
    pose(player, sprite);
    player.image_index = 0;
    player.legindex = 0;
}

/// Plays the pose up to a frame, and answers whether it had already got there.
bool playUpTo(objPlayer& player, double lastFrame, double rate) {
    if (atLeast(player.image_index, lastFrame))
        return true;
    player.image_index += rate;
    return false;
}

bool holdsBothGuns(const objPlayer& player) {
    return isOneOf(player.sprite_index.get(), sprBearWalkSpecial, sprBearTurnSpecial);
}

/// Level with it, and within four pixels of it on that side: 1 is the right.
bool comesFrom(int side, const Instance& place, const objPlayer& player) {
    return abs(player.y - place.y) < 4 && place.overlaps(player, place.position() + Point{4.0 * side, 0});
}

} // namespace

/// The manhole's cover, which has to be kicked aside.
struct objSewerGrateKick : Kind<objSewerGrateKick> {
    static constexpr Traits traits{.sprite = sprSewerGrate, .depth = 8};
    enum class State { Closed, BeingKicked, Away };

    State state = State::Closed;
    FIELDS(state)

    void step() override { image_angle += speed; }
};

/// The manhole that leads down to the next room, and that the player climbs out of again.
struct objSewerEntrance : Kind<objSewerEntrance> {
    static constexpr Traits traits{.sprite = sprSewerEntrance, .depth = 9, .solid = true};
    enum class State { Waiting, Turning, ClimbingDown, ClimbingOut, Done };

    State state = State::Waiting;
    Sprite sprite; ///< What the player held before the kick.
    FIELDS(state, sprite)

    void roomStart() override {
        objPlayer* player = livingPlayer();
        if (!player || state != State::ClimbingDown)
            return;
        player->setControlled(false);
        pose(*player, &Climber::up);
        player->moveTo({x + armsLength, y});
        state = State::ClimbingOut;
        solid = false;
    }

    void step() override {
        objPlayer* player = livingPlayer();
        if (!player || enemiesRemain())
            return;
        if (auto* grate = first<objSewerGrateKick>(); grate && grate->state != objSewerGrateKick::State::Away)
            return kick(*grate, *player);
        if (state == State::Waiting)
            await(*player);
        if (state == State::Turning)
            turnRound(*player);
        if (state == State::ClimbingDown)
            climbDown(*player);
        if (state == State::ClimbingOut)
            climbOut(*player);
    }

    bool isApproachedBy(const objPlayer& player) const { return scrIsWalking(player) && comesFrom(1, *this, player); }

    void kick(objSewerGrateKick& grate, objPlayer& player) {
        constexpr double grateFriction = 0.15;
        if (grate.state == objSewerGrateKick::State::Closed) {
            if (!isApproachedBy(player))
                return;
            player.setControlled(false);
            player.dir = 180;
            sprite = player.sprite_index;
            startPose(player, &Climber::kick);
            grate.state = objSewerGrateKick::State::BeingKicked;
        }
        if (playUpTo(player, 9, 0.2)) {
            player.sprite_index = sprite;
            player.image_index = 0;
            grate.state = objSewerGrateKick::State::Away;
        } else if (above(player.image_index, 4) && grate.friction < grateFriction) {
            grate.setMotion(directionTo(player.position(), grate.position()), 2.5);
            grate.friction = grateFriction;
        }
    }

    void await(objPlayer& player) {
        if (!isApproachedBy(player))
            return;
        player.setControlled(false);
        if (!holdsBothGuns(player) && !player.is<objPlayerSwanChainsaw>())
            scrDropWeapon(player);
        player.image_index = 0;
        state = State::Turning;
    }

    void turnRound(objPlayer& player) {
        if (player.dir != 0) {
            player.dir = scrRotate(player.dir, 0, 10);
            return edgeToward(player);
        }
        player.special = holdsBothGuns(player);
        startPose(player, &Climber::down);
        state = State::ClimbingDown;
    }

    void climbDown(objPlayer& player) {
        if (playUpTo(player, 7, 0.25)) {
            carryPlayer(player, {}, wayDown);
            requestRoom(roomAfter(currentRoom()), musSewer);
        }
        edgeToward(player);
    }

    void edgeToward(objPlayer& player) const {
        if (player.x > x + armsLength)
            player.x -= 1;
    }

    void climbOut(objPlayer& player) {
        if (overlaps(player))
            player.x += 1;
        if (!playUpTo(player, 3, 0.15))
            return;
        pose(player, &Climber::walk);
        player.setControlled(true);
        if (!overlaps(player))
            state = State::Done;
    }
};

/// The ladder below the manhole. It can be climbed once the level's objective is met.
struct objSewerLadder : Kind<objSewerLadder> {
    static constexpr Traits traits{.sprite = sprSewerLadder, .depth = 3};
    enum class State { Waiting, ClimbingUp };

    State state = State::Waiting;
    double dir = 0; ///< The bobbing of the arrow that shows the way up.
    FIELDS(state, dir)

    void roomStart() override {
        objPlayer* player = livingPlayer();
        if (!player || !overlaps(*player))
            return;
        player->x = x - 2 * armsLength;
        player->setControlled(true);
        pose(*player, &Climber::walk);
        if (player->is<objPlayerBear>() && player->special)
            player->sprite_index = sprBearWalkSpecial;
    }

    void step() override {
        objPlayer* player = livingPlayer();
        if (!player)
            return;
        if (state == State::Waiting && global.done && comesFrom(-1, *this, *player))
            takeHold(*player);
        if (state == State::ClimbingUp)
            climb(*player);
    }

    /// Once the way up is open, an arrow beside it on the side he climbs on from.
    void draw() override {
        drawSelf();
        if (state != State::Waiting || !global.done)
            return;
        const Point at = position() - Point{2 * armsLength + 8, 0};
        drawArrow(sprGoArrow, Way::Right, at, 2 * dcos(dir));
        signWayOn(*this, at, dir);
        dir += 8;
    }

    void takeHold(objPlayer& player) {
        player.y = y;
        player.dir = 0;
        startPose(player, &Climber::up);
        player.setControlled(false);
        carryPlayer(player, {}, wayDown * -1);
        requestRoom(roomBefore(currentRoom()));
        state = State::ClimbingUp;
    }

    void climb(objPlayer& player) const {
        playUpTo(player, 3, 0.15);
        if (player.x < x - armsLength)
            player.x += 1;
        slowFadeOut(7.5);
        player.persistent = true;
    }
};

REGISTER_KINDS(objSewerGrateKick, objSewerEntrance, objSewerLadder);

} // namespace palmora
