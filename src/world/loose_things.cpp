/*
 * Moves and draws five props that react to what comes near or touches them: step tests the
 * surroundings and sets motion or frame, and draw shows the result. The ball and the phone also
 * answer collisions, while the pipe and the throne look for their trigger in step and fall once,
 * after which a frame of 1 or more marks them as down. The ball and the lounger share a helper
 * that turns them back before something solid.
 */
#include "assets/props.hpp"
#include "assets/sounds.hpp"
#include "combat/launch.hpp"
#include "combat/melee.hpp"
#include "frame/geometry.hpp"
#include "frame/sound.hpp"
#include "player/player.hpp"

// Things that roll, drift or fall over.

namespace palmora {

namespace {

/// Reverses the motion on each axis where something solid lies that many steps ahead.
void reboundFromSolids(Instance& thing, double steps) {
    // Each axis is tested alone, so a thing that meets a wall sideways keeps its motion along it,
    // and in a corner both flip. With hspeed 3 and 2 steps the test looks 6 ahead.
    if (!thing.placeFree(thing.position() + Point{thing.hspeed * steps, 0}))
        thing.hspeed *= -1;
    if (!thing.placeFree(thing.position() + Point{0, thing.vspeed * steps}))
        thing.vspeed *= -1;
}

} // namespace

/// A ball that anyone who walks into it kicks away.
struct objBasketBall : Kind<objBasketBall> {
    static constexpr Traits traits{.sprite = sprBasketBall, .depth = 1};

    double dir = 0; ///< The phase of its bounce.
    FIELDS(dir)

    void step() override {
        reboundFromSolids(*this, 2);
        image_speed = speed / 2;
        // Below 0.7 the friction drops to a tenth, so a slow ball rolls on for longer.
        friction = speed < 0.7 ? 0.005 : 0.05;
        image_angle = direction;
    }

    void draw() override {
        drawShadow();
        // The abs turns the cosine into hops that reach twice the speed: 6 at speed 3, none at
        // rest. The phase gains 5 degrees a draw at speed 3 and 15 at speed 1, so low hops come
        // faster.
        drawSprite(sprite_index, image_index, position() - Point{0, abs(2 * speed * dcos(dir))}, look());
        dir += 20 - 5 * speed;
    }

    void touchedByEnemy(Instance& enemy) {
        // An enemy on a path counts as walking even when its speed is 0.
        if (enemy.speed > 0 || enemy.onPath())
            kickedBy(enemy);
    }
    void touchedByPlayer(objPlayer& player) {
        if (!player.is<objPlayerDead>() && (player.myxspeed != 0 || player.myyspeed != 0))
            kickedBy(player);
    }
    void hitObstacle() { bounce(); }
    void hitWall() { bounce(Against::Everything); }
    static void collisions(Collisions<objBasketBall>& on) {
        on.touching<objFurniture>(&objBasketBall::hitObstacle);
        on.touching<objSolid>(&objBasketBall::hitObstacle);
        on.touching<objWall>(&objBasketBall::hitWall);
        on.touching<objEnemy>(&objBasketBall::touchedByEnemy);
        on.touching<objPlayer>(&objBasketBall::touchedByPlayer);
    }

private:
    void kickedBy(const Instance& walker) {
        // The kick replaces the old motion, so contact over several steps does not add up beyond
        // 3.
        setMotion(directionTo(walker.position(), position()), 3);
        image_angle = direction;
    }
};

/// A telephone that someone throws in a temper.
struct objCellPhone : Kind<objCellPhone> {
    static constexpr Traits traits{.sprite = sprCellPhone, .depth = 1};
    static constexpr double skid = 0.2;

    void create() override {
        friction = skid;
        image_speed = 0;
    }
    void step() override { tumble(*this, 3); }

    void hitWall(Instance& wall) {
        bounceOff(*this, wall);
        // Must follow bounceOff, so that the speed it leaves is what shrinks to a fifth.
        speed *= 0.2;
        friction = skid;
        depth = 2;
    }
    static void collisions(Collisions<objCellPhone>& on) { on.touching<objWall>(&objCellPhone::hitWall); }
};

/// A water pipe that falls over and spills as soon as the player comes near.
struct objHookah : Kind<objHookah> {
    static constexpr Traits traits{.sprite = sprHookah, .depth = 2, .solid = true};

    double index = 0, alpha = 0.75, angle = 0; ///< Of the pool.
    FIELDS(index, alpha, angle)

    void create() override {
        image_speed = 0;
        angle = random(360);
    }

    void step() override {
        // Testing for the fallen frame first lets the pipe fall only once; its pool starts to
        // spread on the following step.
        if (image_index >= 1) {
            index = approach(index, 23, 0.25);
            alpha = approach(alpha, 0.25, 0.01);
        } else if (const objPlayer* player = livingPlayer(); player && distance(player->position(), position()) < 32) {
            image_index = 1;
            solid = false;
            image_angle = directionTo(player->position(), position());
            setMotion(image_angle, 1.5);
            friction = 0.1;
        }
    }

    void draw() override {
        if (index > 0)
            drawSprite(sprWaterPool, index, position(), {image_xscale, image_yscale, angle, colours::white, alpha});
        drawShadow({});
        drawSelf();
    }
};

/// A stage throne that a blow or a shot knocks over backward. Its frame is its state.
struct objAshcrown1 : Kind<objAshcrown1> {
    static constexpr Traits traits{.sprite = sprAshcrown1, .depth = 1, .solid = true};
    enum Frame { Upright = 0, Struck = 1, Shot = 2, Riddled = 3 };

    void create() override {
        image_speed = 0;
        friction = 0.1;
    }

    void step() override {
        if (image_index > double(Upright)) {
            solid = false;
            depth = 2;
            return;
        }
        if (swingReaches(*this)) {
            sound_play(sndWeaponHit);
            topple(Struck, directionTo(livingPlayer()->position(), position()));
        }
        std::vector<Instance*> bullets = allMeeting(kindOf<objBullet>, position());
        for (Instance* bullet : allMeeting(kindOf<objEBullet>, position()))
            bullets.push_back(bullet);
        // A bullet in the same step as a swing overrides the frame and heading that the swing set.
        // Two bullets give Shot, three give Riddled. Enemy bullets are appended last, so if there
        // are any, one of them decides the heading.
        if (!bullets.empty())
            topple(bullets.size() > 2 ? Riddled : Shot, bullets.back()->direction);
    }

    void draw() override { drawSpriteWithShadow(sprite_index, image_index, position(), look()); }

private:
    void topple(Frame state, double heading) {
        image_index = state;
        // The upright picture points to heading 90, so a fall to the right, heading 0, turns it to
        // -90.
        image_angle = heading - 90;
        setMotion(heading, 1);
    }
};

/// An inflatable lounger that drifts about a pool for ever.
struct objPoolChair : Kind<objPoolChair> {
    static constexpr Traits traits{.sprite = sprPoolChair, .depth = 3};

    double angle = 0; ///< As it is drawn: its mask does not turn.
    FIELDS(angle)

    void create() override {
        // Diagonal headings give both axes some motion, about 0.07 each, so a rebound on either
        // one leaves the chair drifting diagonally.
        setMotion(choose({45, 135, 225, 315}), 0.1);
        angle = random(360);
    }
    void step() override {
        angle = scrRotate(angle, hspeed * 4, 0.05);
        reboundFromSolids(*this, 3);
    }
    void draw() override {
        drawSprite(sprite_index, image_index, position(), {image_xscale, image_yscale, angle, colours::black, 0.2});
        drawSprite(sprite_index, image_index, position(),
                   {image_xscale, image_yscale, angle, image_blend, image_alpha});
    }
};

REGISTER_KINDS(objBasketBall, objCellPhone, objHookah, objAshcrown1, objPoolChair);

} // namespace palmora
