#include "assets/figures.hpp"
#include "assets/player.hpp"
#include "frame/globals.hpp"
#include "player/player.hpp"
#include "runtime/maths.hpp"
#include "story/figures.hpp"

#include <utility>

// Lev's two hired men for the bank. They sit drinking in his hideout until he gets up, then follow him on foot and
// keep their places round him from room to room, for as long as he goes on foot.

namespace palmora {

/// What both hired men do. `myx` and `myy` are where he stood from Lev when the last room ended.
struct HiredMan : Extends<HiredMan, Follower> {
    static constexpr int patience = 10; ///< Steps with Lev out of sight before he first looks for a way round.
    static constexpr double elbowRoom = 0.25;

    double myx = 0, myy = 0;
    bool start = true; ///< The room that placed him has not yet started.
    FIELDS(myx, myy, start)

    virtual Sprite walk() const = 0;
    virtual double coasting() const = 0;
    virtual int catchUp() const = 0; ///< Steps after a room starts before he takes his place.

    void create() override {
        image_speed = 0;
        lookreload = patience;
    }

    bool isDrinking() const { return sprite_index != walk(); }

    void step() override {
        const objPlayer* lev = first<objPlayer>();
        if (!exists(kindOf<objSon>) || !lev)
            return;
        if (!lev->active) {
            friction = coasting();
            return;
        }
        if (isDrinking()) {
            takePose(*this, walk());
            image_angle = 0;
            solid = false;
        }
        followPlayer(true);
        keepApart();
    }

    void keepApart() {
        for (const KindId kind : {kindOf<objRobberVodka>, kindOf<objRobberVodkaBag>}) {
            for (Instance& other : all(kind)) {
                if (&other == this || !overlaps(other))
                    continue;
                const Point away = polar(elbowRoom, directionTo(other.position(), position()));
                hspeed = hspeed + away.x;
                vspeed = vspeed + away.y;
            }
        }
    }

    void roomEnd() override {
        const objPlayer* lev = first<objPlayer>();
        if (!global.paused && lev) {
            myx = x - lev->x;
            myy = y - lev->y;
        }
        persistent = lev && lev->persistent;
    }

    void roomStart() override {
        if (!global.paused)
            alarm[0] = catchUp();
    }

    /// He comes in on Lev's other side, at the same height.
    void timer(int) override {
        if (std::exchange(start, false))
            return;
        const objPlayer* lev = first<objPlayer>();
        if (lev)
            moveTo({lev->x - myx, lev->y + myy});
    }

    void draw() override {
        if (isDrinking()) {
            drawSelf();
            return;
        }
        const double heading = speed > 0 ? direction.get() : image_angle.get();
        Look body = look();
        body.angle = heading;
        body.yscale = left;
        drawSprite(sprEMafiaLegs, legindex, position() + Point{1, 1}, body.shadow());
        drawSprite(sprite_index, image_index, position() + Point{1, 1}, body.shadow());
        drawSprite(sprEMafiaLegs, legindex, position(), body);
        drawSprite(sprite_index, image_index, position(), body);
    }
};

/// The hired man without the bag.
struct objRobberVodka : Kind<objRobberVodka, HiredMan> {
    static constexpr Traits traits{.sprite = sprEMafiaDrinkVodka, .mask = sprMask, .solid = true};
    Sprite walk() const override { return sprEMafiaWalkUnarmed; }
    double coasting() const override { return 0.15; }
    int catchUp() const override { return 3; }
};

/// The hired man who carries the guns in a holdall.
struct objRobberVodkaBag : Kind<objRobberVodkaBag, HiredMan> {
    static constexpr Traits traits{.sprite = sprEMafiaDrinkVodkaBag, .mask = sprMask, .solid = true};
    Sprite walk() const override { return sprRobberWalkBag; }
    double coasting() const override { return 0.5; }
    int catchUp() const override { return 1; }
};

REGISTER_KINDS(objRobberVodka, objRobberVodkaBag);

} // namespace palmora
