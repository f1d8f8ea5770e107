#include "assets/figures.hpp"
#include "frame/globals.hpp"
#include "player/player.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"
#include "world/scenery.hpp"

// The two young men Lev hires for the bank. They drink with him in the hideout and then keep at his side, through
// every door he walks out of, until he drives off without them.

namespace palmora {
namespace {

/// A hired man who sits with his glass until Lev may move, and then follows him about.
struct HiredMan : Extends<HiredMan, Follower> {
    static constexpr double elbowRoom = 0.25; ///< How hard two of them push apart.

    bool start = true; ///< Until the first room start after his creation has passed.
    double myx = 0;    ///< His place beside Lev, kept across a change of room.
    double myy = 0;
    FIELDS(start, myx, myy)

    /// The drinking pose, the walk, how long he coasts when Lev is held, and how soon he is put beside him.
    struct Manner {
        Sprite drinking, walking;
        double coasting;
        int settling;
    };
    virtual Manner manner() const = 0;

    void create() override {
        image_speed = 0;
        lookreload = 10;
    }

    void step() override {
        const objPlayer* lev = exists<objSon>() ? first<objPlayer>() : nullptr;
        if (!lev)
            return;
        if (lev->active)
            walkWith();
        else
            friction = manner().coasting;
        keepApart();
    }

    void walkWith() {
        if (sprite_index == manner().drinking) {
            takePose(*this, manner().walking);
            image_angle = 0;
            solid = false;
        }
        followPlayer(true);
    }

    void keepApart() {
        for (const KindId other : {kindOf<objRobberVodka>, kindOf<objRobberVodkaBag>}) {
            for (Instance& him : all(other)) {
                if (&him == this || !overlaps(him))
                    continue;
                const Point push = velocity() + polar(elbowRoom, directionTo(him.position(), position()));
                hspeed = push.x;
                vspeed = push.y;
            }
        }
    }

    void roomEnd() override {
        const objPlayer* lev = first<objPlayer>();
        if (!lev)
            return;
        if (!global.paused) {
            myx = x - lev->x;
            myy = y - lev->y;
        }
        persistent = lev->persistent;
    }

    void roomStart() override {
        if (!global.paused)
            alarm[0] = manner().settling;
    }

    /// He comes through the door on Lev's other side, at the same height. A man who was too far behind for that
    /// place to be on the floor of the new room, or who would stand in a wall there, comes out at Lev's heels.
    void timer(int) override {
        if (start) {
            start = false;
            return;
        }
        const Point lev = playerPosition();
        const Point beside{lev.x - myx, lev.y + myy};
        moveTo(roomArea().contains(beside) && placeFree(beside) ? beside : lev);
    }

    void draw() override {
        if (sprite_index == manner().drinking) {
            drawSelf();
            return;
        }
        Look body = look();
        body.angle = direction;
        body.yscale = left;
        Look legs = look();
        legs.angle = direction;
        drawSprite(sprEMafiaLegs, legindex, position() + Point{1, 1}, legs.shadow());
        drawSprite(sprite_index, image_index, position() + Point{1, 1}, body.shadow());
        drawSprite(sprEMafiaLegs, legindex, position(), legs);
        drawSprite(sprite_index, image_index, position(), body);
    }
};

} // namespace

/// The hired man who will take the door.
struct objRobberVodka : Kind<objRobberVodka, HiredMan> {
    static constexpr Traits traits{.sprite = sprEMafiaDrinkVodka, .solid = true};
    Manner manner() const override { return {sprEMafiaDrinkVodka, sprEMafiaWalkUnarmed, 0.15, 3}; }
};

/// The hired man with the holdall for the money.
struct objRobberVodkaBag : Kind<objRobberVodkaBag, HiredMan> {
    static constexpr Traits traits{.sprite = sprEMafiaDrinkVodkaBag, .solid = true};
    Manner manner() const override { return {sprEMafiaDrinkVodkaBag, sprRobberWalkBag, 0.5, 1}; }
};

REGISTER_KINDS(objRobberVodka, objRobberVodkaBag);

} // namespace palmora
