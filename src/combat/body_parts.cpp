#include "assets/combat.hpp"
#include "combat/blood.hpp"
#include "combat/gore_layer.hpp"
#include "combat/launch.hpp"
#include "frame/globals.hpp"
#include "frame/walls.hpp"
#include "player/player.hpp"

// What comes off a body.

namespace palmora {

namespace {

/// Where the cut is on each frame of a severed-body sheet. Angles are from the piece's own.
struct Stump {
    int frame;
    double distance;
    double bearing;
    double jitter;
    double jet;
    double jetSpread;
    bool mirrors = false; ///< Its angles follow the piece's vertical flip.
};
// clang-format off
constexpr Stump stumps[] = {
    {0, 4,  180, 4, 180, 10},
    {1, 5,  0,   4, 0,   10},
    {2, 6,  180, 4, 180, 10},
    {3, 3,  0,   4, 0,   10},
    {4, 11, 20,  1, 45,  20, true},
    {7, 13, 0,   0, 0,   12},
};
// clang-format on

constexpr double remainsDepth = 3.5;

} // namespace

/// A part of a body that was cut apart. It spins to rest and bleeds from its stump.
struct objBodyPiece : Kind<objBodyPiece> {
    static constexpr Traits traits{.mask = sprItemMask, .depth = remainsDepth};

    bool bled = false;
    int diradd = 1;
    FIELDS(bled, diradd)

    void create() override {
        image_speed = 0;
        diradd = randomSign();
        global.blink = 1;
    }
    void timer(int) override { bloodBurst(position(), image_angle); }

    void step() override {
        image_angle += diradd * speed;
        if (speed == 0 && !bled) {
            bled = true;
            scrBodyPieceBleed();
        }
        if (speed > 0 && (!placeFree(position()) || meets<objWall>(position())))
            speed = 0;
        keepOutOfWalls(*this);
    }

private:
    void scrBodyPieceBleed() {
        const Stump* stump = findRow(stumps, &Stump::frame, floorToInt(image_index));
        if (!stump)
            return;
        const double flip = stump->mirrors ? image_yscale.get() : 1;
        const Point cut = position() + polar(stump->distance, image_angle + stump->bearing * flip);
        for (int n = randomCount(1, 3); n > 0; --n) {
            const Point at = around(cut, stump->jitter);
            squirtBlood(at, around(image_angle + stump->jet * flip, stump->jetSpread));
        }
    }
};

/// A wet lump that trails specks as it slides. It is not baked while a pool could spread over it. Its pictures have no
/// mask of their own: it stops at walls by a small box.
struct GoreChunk : Extends<GoreChunk, Fragment> {
    void create() override {
        Base::create();
        spin = 2;
        wait = is<objBrains>() && inRoom(rmTigersDen) ? 0 : 180;
    }

    void step() override {
        Base::step();
        if (wait < 3 && exists<objBloodPool>())
            ++wait;
        keepOutOfWalls(*this);
        if (speed == 0)
            return;
        for (int n = 0; n < 2; ++n) {
            const double heading = random(360);
            paintBloodSpeck(position() + polar(random(4), heading), heading);
        }
    }
};

/// Spilled by a shot to the head.
struct objBrains : Kind<objBrains, GoreChunk> {
    static constexpr Traits traits{.sprite = sprBrains, .mask = sprItemMask, .depth = remainsDepth};
};
/// Spilled by a shotgun or a saw.
struct objIntestine : Kind<objIntestine, GoreChunk> {
    static constexpr Traits traits{.sprite = sprIntestine, .mask = sprItemMask, .depth = remainsDepth};
};
/// A third of a skull.
struct objHeadPiece : Kind<objHeadPiece, GoreChunk> {
    static constexpr Traits traits{.sprite = sprHeadPiece, .mask = sprItemMask, .depth = remainsDepth};
};

/// A head that hops and rolls about, and is kicked on by whoever walks into it.
struct objSeveredHead : Kind<objSeveredHead> {
    static constexpr Traits traits{.mask = sprItemMask, .depth = 1};
    static constexpr int splats = 7;

    int bled = 0;
    double dir = 0, prevdir = 0; ///< The phase of its hop, now and a frame ago.
    FIELDS(bled, dir, prevdir)

    void create() override {
        friction = 0.05;
        sprite_index = choose({sprEGangHead1, sprEGangHead2});
    }

    void step() override {
        if (!placeFree({x + 2 * hspeed, y}))
            hspeed *= -1;
        if (!placeFree({x, y + 2 * vspeed}))
            vspeed *= -1;
        image_speed = speed * 0.5;
        friction = speed < 0.7 ? 0.005 : 0.05;
        image_angle = direction;
        if (bled < splats && (justPassed(90) || justPassed(270))) {
            ++bled;
            spawn(kindOf<objSplat>, position());
        }
    }

    void draw() override {
        drawShadow();
        drawSprite(sprite_index, image_index, {x, y - abs(2 * speed * dcos(dir))}, look());
        prevdir = dir;
        dir += 20 - 5 * speed;
        if (dir > 360)
            dir -= 360;
    }

    void rebound(Instance& obstacle) { bounceOff(*this, obstacle); }
    void touchedByEnemy(Instance& enemy) {
        if (enemy.speed > 0 || enemy.onPath())
            kick();
    }
    void touchedByPlayer() {
        if (const objPlayer* player = livingPlayer(); player && (player->myxspeed != 0 || player->myyspeed != 0))
            kick();
    }
    static void collisions(Collisions<objSeveredHead>& on) {
        on.touching<objFurniture>(&objSeveredHead::rebound);
        on.touching<objSolid>(&objSeveredHead::rebound);
        on.touching<objWall>(&objSeveredHead::rebound);
        on.touching<objEnemy>(&objSeveredHead::touchedByEnemy);
        on.touching<objPlayer>(&objSeveredHead::touchedByPlayer);
    }

private:
    bool justPassed(double phase) const { return prevdir <= phase && dir > phase; }

    void kick() {
        setMotion(directionTo(playerPosition(), position()), 3);
        image_angle = direction;
    }
};

REGISTER_KINDS(objBodyPiece, objBrains, objIntestine, objHeadPiece, objSeveredHead);

} // namespace palmora
