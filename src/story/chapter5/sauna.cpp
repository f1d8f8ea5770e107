// The casino's sauna, where the old notary Brodsky talks to Rooke and sends his men out of the steam.

#include "assets/chapter5.hpp"
#include "assets/figures.hpp"
#include "assets/portraits.hpp"
#include "enemies/enemy.hpp"
#include "enemies/walking.hpp"
#include "frame/camera.hpp"
#include "frame/geometry.hpp"
#include "frame/globals.hpp"
#include "frame/walls.hpp"
#include "player/player.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"

namespace palmora {

/// One of Brodsky's men, told to go and cool off. He strolls down to the plunge pools and takes no more part.
struct objCasinoEnemy : Kind<objCasinoEnemy, Actor> {
    static constexpr double stride = 0.1;
    static constexpr double lookingDistance = 96;
    static constexpr double crowding = 0.5;
    static constexpr double topSpeed = 1.5;

    void step() override {
        image_speed = path_speed * stride;
        // Ending the finished path lets the same step fall through to the idle behaviour below:
        // watching the player and drifting when pushed.
        if (onPath() && path_position >= 1) {
            image_index = 0;
            endPath();
        }
        if (onPath()) {
            dir = direction;
            return;
        }
        if (const objPlayer* player = livingPlayer();
            player && distance(position(), player->position()) < lookingDistance)
            dir = wrap(scrRotate(dir, directionTo(position(), player->position()), 10), 360);
        // Each axis is tested on its own, so a wall to the side turns back only the sideways part
        // of the drift.
        if (hspeed != 0 && !placeFree(position() + Point{hspeed, 0}))
            hspeed = -hspeed;
        if (vspeed != 0 && !placeFree(position() + Point{0, vspeed}))
            vspeed = -vspeed;
    }

    // He is drawn by dir, not by his direction of motion, so a shove moves him without spinning
    // him round. The legs run two frames for each frame of the body.
    void draw() override {
        const Look body{.angle = dir};
        drawSprite(sprEMafiaLegs, image_index * 2, position() + Point{1, 1}, body.shadow());
        drawSprite(sprEMafiaLegs, image_index * 2, position(), body);
        drawSprite(sprite_index, image_index, position() + Point{1, 1}, body.shadow());
        drawSprite(sprite_index, image_index, position(), body);
    }

    // Pushes him straight away from the man he touches, while friction brings him to rest again. A
    // man still on his path ignores contact, so a crowd cannot knock him off the way to the pool.
    void makeRoom(objCasinoEnemy& other) {
        if (onPath())
            return;
        const Point push = polar(crowding, directionTo(other.position(), position()));
        hspeed += push.x;
        vspeed += push.y;
        friction = 0.25;
        // Pushes add up when he touches several men: four of 0.5 in one direction would give 2,
        // which is cut to 1.5.
        if (speed > topSpeed)
            speed = topSpeed;
    }

    void bounce(objWall&) {
        hspeed = -hspeed;
        vspeed = -vspeed;
    }

    static void collisions(Collisions<objCasinoEnemy>& on) {
        on.touching<objCasinoEnemy>(&objCasinoEnemy::makeRoom);
        on.touching<objWall>(&objCasinoEnemy::bounce);
    }
};

/// Brodsky, on the top bench. He talks once Rooke has come in out of the corridor.
struct objSaunaGangster : Kind<objSaunaGangster> {
    static constexpr Traits traits{.sprite = sprSaunaGangster, .depth = 2};
    static constexpr int messages = 11;
    static constexpr int over = 12;
    static constexpr Box doorway{.left = 360, .top = 488, .right = 440, .bottom = beyond};

    // 0 waits for the player, 1 to 10 is the next message to show, 11 waits for the last one to
    // close, and 12 is over.
    int state = 0;
    FIELDS(state)

    void create() override { image_speed = 0; }

    void step() override {
        objPlayer* writer = livingPlayer();
        if (state == 0) {
            if (!writer || !isPlayerInside(doorway))
                return;
            lockPlayer();
            scrGetMessage(*this, 0);
            state = 1;
        }
        if (state == over)
            return;
        // Called on each step of the talk, but the first pass replaces every objEnemy, so later
        // passes find only newcomers.
        sendMenAway();
        if (isTalking())
            pan();
        if (state < messages) {
            // Repeated each step because he turns gradually. It stops once state reaches 11, and
            // the release comes when the last message closes.
            lockPlayerFacing(position(), 10);
            if (!isTalking()) {
                scrGetMessage(*this, state);
                ++state;
            }
        } else if (!isTalking()) {
            releasePlayer();
            global.done = true;
            spawn(kindOf<objLevelCleared>, position());
            state = over;
        }
    }

    void draw() override { drawFigure(*this); }

private:
    void pan() {
        const Point at = isSpeaking(sprFaceSaunaGangster) || !exists<objPlayer>() ? position() : playerPosition();
        scrCameraPan(*this, at + Point{40, 0});
    }

    static void sendMenAway() {
        for (objEnemy& man : all<objEnemy>()) {
            auto& walker = spawn<objCasinoEnemy>(man.position());
            walker.sprite_index = man.sprite_index;
            walker.image_index = man.image_index;
            walker.dir = man.direction;
            // Men right of x 400 get a spot between 400 and 480, the others between 320 and 400,
            // so the two groups don't cross. A man at exactly 400 goes left.
            const Point pool =
                man.x > 400 ? Point{480 - random(80), 408 + random(60)} : Point{400 - random(80), 408 + random(60)};
            scrGoTo(walker, pool);
            man.destroy();
        }
    }
};

REGISTER_KINDS(objCasinoEnemy, objSaunaGangster);

} // namespace palmora
