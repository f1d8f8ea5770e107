/*
 * Plays out the film's extras, several of them small state machines whose current sprite serves as
 * the state, so changing a sprite can change behaviour. Shared bases supply the movement: Victim
 * backs away from the player, Fighter plans paths at intervals or charges straight at him. Some
 * replace themselves as the scene moves on: the dancing pair becomes two figures, the listener a
 * floored body, and the last girl a crawler.
 */
#include "assets/figures.hpp"
#include "assets/sounds.hpp"
#include "combat/blood.hpp"
#include "combat/knocked_out.hpp"
#include "combat/launch.hpp"
#include "combat/melee.hpp"
#include "enemies/corpse.hpp"
#include "enemies/drawing.hpp"
#include "enemies/pursuit.hpp"
#include "enemies/walking.hpp"
#include "frame/geometry.hpp"
#include "frame/sound.hpp"
#include "player/arsenal.hpp"
#include "player/death.hpp"
#include "story/scene.hpp"
#include "story/tutorial/sidestep.hpp"

// The marina's summer staff in the film that opens the game. Each reacts in a way that teaches one lesson.

namespace palmora {

namespace {

constexpr double idleRate = 0.15;
constexpr double chaseGain = 0.25;

// One shared mask keeps the collision shape the same whichever sprite is on show.
constexpr Traits showing(Sprite sprite) {
    return {.sprite = sprite, .mask = sprMask};
}

/// An unarmed extra, whom two bullets kill.
struct Victim : Extends<Victim, objEnemy> {
    bool on = false; ///< He has been set off.
    FIELDS(on)

    void create() override {
        Base::create();
        image_speed = idleRate;
        energie = 2;
    }

protected:
    void show(Sprite sprite, double rate) {
        sprite_index = sprite;
        image_speed = rate;
    }

    // Movement comes either from a path or from speed, so both have to end.
    void halt() {
        endPath();
        speed = 0;
    }

    double towardPlayer() const { return directionTo(position(), playerPosition()); }

    /// Keeps his eyes on the player, and gives way when he comes close.
    void backAway(Sprite walk) {
        halt();
        if (isPlayerWithin(64, position())) {
            direction = towardPlayer();
            // The negative length steps one pixel away from the player while direction still faces
            // him. From 64 pixels on he stands instead and turns by at most 10 degrees a step.
            sidestep(*this, polar(-1, direction));
            show(walk, 0.1);
        } else {
            image_speed = 0;
            direction = scrRotate(direction, towardPlayer(), 10);
        }
    }
};

/// One who goes for the butcher.
struct Fighter : Extends<Fighter, Victim> {
    void create() override {
        Base::create();
        scrInitVictim();
    }

protected:
    void scrInitVictim() {
        reload = 0;
        chasereload = 0;
    }

    void planChase() {
        // Limits path planning to once in 15 steps. The counter falls in the callers' own steps,
        // not here.
        if (chasereload > 0)
            return;
        chasereload = 15;
        scrChase(*this, playerPosition());
    }

    void charge() {
        // The new velocity is made first and then trimmed; in the other order this step's
        // acceleration could still push him into an obstacle.
        accelerateToward(*this, playerPosition(), chaseGain, runningPace);
        stopAtObstacles(*this);
    }
};

} // namespace

/// He runs for the back door, which is locked, and rattles it.
struct objVictim1 : Kind<objVictim1, Victim> {
    static constexpr Traits traits = showing(sprVictim1Idle);
    static constexpr Point backDoor{512, 69};

    void step() override {
        on |= isPlayerWithin(96, position());
        if (risen)
            backAway(sprVictim1Walk);
        else if (const Instance* door = on ? atPoint(kindOf<objEditorDoorH>, backDoor) : nullptr)
            runTo(*door);
    }

    void draw() override { drawBrawler(*this, sprVictim1Legs); }

private:
    void runTo(const Instance& door) {
        // The aim point lies 24 pixels beside the door's position, which is inside the limit of
        // 29, so the limit is met before he reaches that point.
        if (distance(position(), door.position()) > 29) {
            setMotion(directionTo(position(), door.position() + Point{24, 0}), 2);
            show(sprVictim1Walk, 0.25);
        } else {
            speed = 0;
            show(sprVictim1Idle2, 0.2);
        }
    }
};

/// On seeing the butcher he fetches a bat, and one blow of it kills.
struct objVictim2 : Kind<objVictim2, Fighter> {
    static constexpr Traits traits = showing(sprVictim2Idle);

    void step() override {
        if (scrMovingPlayerExists())
            scrVictim2Step();
        else
            halt();
    }

    void animationEnd() override {
        // After a swing the walking sprite has to come back, because hunt runs under that sprite
        // alone; left is flipped for the next swing.
        if (sprite_index != sprVictim2AttackBat)
            return;
        left = -left;
        image_index = 1;
        show(sprVictim2WalkBat, 0);
    }

    void draw() override { drawBrawler(*this, sprVictim2Legs); }

private:
    void scrVictim2Step() {
        countDown(chasereload);
        if (lookAt(playerPosition(), stareStep) != Sight::Hidden)
            on = true;
        else if (alert == Alert::Attacking)
            planChase();
        if (!on)
            return;
        // The order counts: fetchBat may switch to the bat sprite, and the hunt then begins in the
        // same step. While the swing's own sprite shows, neither runs.
        if (isOneOf(sprite_index.get(), sprVictim2Idle, sprVictim2Walk))
            fetchBat();
        if (sprite_index == sprVictim2WalkBat)
            hunt();
    }

    void fetchBat() {
        const Instance* bat = first(kindOf<objBat>);
        if (!bat)
            return backAway(sprVictim2Walk);
        setMotion(directionTo(position(), bat->position()), runningPace);
        stopAtObstacles(*this);
        show(sprVictim2Walk, 0.2);
        if (distance(position(), bat->position()) < 22) {
            destroyAll<objBat>();
            sprite_index = sprVictim2WalkBat;
        }
    }

    void hunt() {
        alert = Alert::Attacking;
        if (check == Sight::Clear)
            charge();
        else if (check == Sight::AcrossFurniture)
            planChase();

        // Out of reach, the animation keeps pace with whichever drives him, path or speed: 2
        // pixels a step give 0.2 frames.
        if (isPlayerWithin(26, position()))
            swing();
        else
            image_speed = 0.1 * (onPath() ? path_speed : speed.get());
    }

    void swing() {
        // He has to stop here, since hunt no longer steers him once the sprite changes. The blow
        // is dealt at once and the animation follows.
        halt();
        show(sprVictim2AttackBat, 0.35);
        image_index = 4;
        scrPlayerDieMelee(*this);
    }
};

/// He listens at the front door, and is floored by it.
struct objVictim3 : Kind<objVictim3, objEnemy> {
    static constexpr Traits traits = showing(sprVictim3Idle);

    void create() override {
        Base::create();
        image_speed = idleRate;
    }

    void draw() override { drawBody(*this, image_angle); }

    void hitByDoor() {
        Instance& body = launch(kindOf<objVictim3KnockedOut>, position(), random(80, 100), 3);
        body.friction = 0.2;
        // Turned against the flight; leaveWall relies on this angle.
        body.image_angle = body.direction - 180;
        sound_play(sndDoorHit);
        destroy();
    }
    static void collisions(Collisions<objVictim3>& on) { on.touching<objEditorDoorV>(&objVictim3::hitByDoor); }
};

/// He stays down for as long as the player needs to find the key for a finishing move.
struct objVictim3KnockedOut : Kind<objVictim3KnockedOut, objKnockedOut> {
    static constexpr Traits traits{.sprite = sprVictim3GetUp, .mask = sprMask, .depth = 3};

    void create() override {
        // Base::create is not called, so nothing that objKnockedOut may set up at creation
        // applies; he lies on frame 1.
        image_index = 1;
        image_speed = 0;
    }

    // The angle points back along his flight, so this backs him off the wall by up to 8 pixels.
    void leaveWall() { moveToContact(image_angle, 8); }
    static void collisions(Collisions<objVictim3KnockedOut>& on) {
        on.touching<objWall>(&objVictim3KnockedOut::leaveWall);
    }
};

/// The boyfriend, who stuns the butcher with three punches and then loses his nerve.
struct objVictim4 : Kind<objVictim4, Fighter> {
    static constexpr Traits traits = showing(sprVictim4Walk);

    int punches = 3;
    FIELDS(punches)

    void create() override {
        Base::create();
        image_speed = 0;
        scrInitPathFinding();
    }

    void step() override {
        if (objPlayer* player = livingPlayer())
            scrVictim4Step(*player);
        else
            halt();
    }

    void animationEnd() override {
        if (sprite_index != sprVictim4Punch)
            return;
        left = -left;
        // A punch is counted when its animation ends, not when it is thrown, so the third plays
        // out before punches reaches 0. The animation halted below is what lets the retreat begin
        // in scrVictim4Step.
        if (punches > 0)
            --punches;
        image_speed = 0;
    }

    void draw() override { drawBrawler(*this, sprVictim4Legs); }

private:
    void scrVictim4Step(objPlayer& player) {
        countDown(chasereload);
        if (punches == 0) {
            if (image_speed == 0 || sprite_index == sprVictim4Walk)
                backAway(sprVictim4Walk);
            return;
        }

        const Sight sight = lookAt(player.position(), stareStep);
        if (sight != Sight::Hidden && distance(position(), player.position()) <= 28)
            return punchWhenReady(player);
        if (sight == Sight::Clear)
            charge();
        else
            planChase();
        show(sprVictim4Walk, onPath() ? path_speed * 0.1 : 0);
        // Off a path image_speed is 0 and the frame is moved by hand, so the two rates do not add
        // up.
        if (!onPath())
            image_index += speed * 0.1;
    }

    void punchWhenReady(objPlayer& player) {
        halt();
        // Counted here while he is in reach. It starts at 0, so the first punch is immediate;
        // after that 30 steps pass before the next.
        if (reload > 0) {
            --reload;
            return;
        }
        direction = towardPlayer();
        show(sprVictim4Punch, 0.25);
        image_index = 0;
        reload = 30;
        sound_play(choose({sndSwing1, sndSwing2}));
        sound_play(sndPunch);
        stun(player);
    }

    /// The butcher comes round with his weapon at rest, whatever he was doing with it.
    static void stun(objPlayer& player) {
        // Has to be read before the stunned sprite overwrites it. A sprite that belongs to no hold
        // leaves lastsprite as it was.
        if (const Hold* hold = holdShownBy(player.sprite_index))
            player.lastsprite = hold->walk;
        player.sprite_index = sprPigStunned;
        player.image_index = 0;
        player.image_speed = 0.25;
        player.active = false;
    }
};

/// Someone whom the butcher may swing at, but who does not count as hostile yet.
struct objVictim : Kind<objVictim> {};

/// The last two, dancing to the television until they see the butcher.
struct objVictim45Idle : Kind<objVictim45Idle, objVictim> {
    static constexpr Traits traits = showing(sprVictim45Idle1);

    int wait = 100;
    FIELDS(wait)

    void create() override { image_speed = idleRate; }

    void step() override {
        // The order matters: the wait is used up first, even with no player about, and the look is
        // taken once there is a player to look for.
        if (!countDown(wait) || !exists<objPlayer>() || scrLook(*this, playerPosition(), stareStep) == Sight::Hidden)
            return;
        // They appear 24 pixels apart, centred on the pair. objVictim5 reads the player's position
        // as she is created, so the test above must come first.
        spawn(kindOf<objVictim4>, {x, y - 12});
        spawn(kindOf<objVictim5>, {x, y + 12});
        destroy();
    }

    void animationEnd() override { sprite_index = oneIn(4) ? sprVictim45Idle2 : sprVictim45Idle1; }
};

/// The film's last girl. The ending needs her, so whatever hits her only sends her crawling.
struct objVictim5 : Kind<objVictim5, objEnemy> {
    static constexpr Traits traits = showing(sprVictim5Idle2);

    void create() override {
        direction = directionTo(position(), playerPosition());
        Base::create();
    }

    void step() override {
        if (isPlayerWithin(44, position()))
            loop(sprVictim5Idle3, 0, 7);
        else
            loop(sprVictim5Idle2, 2, 9);

        const objPlayer* player = livingPlayer();
        if (!player)
            return;
        direction = scrRotate(direction, directionTo(position(), player->position()), 8);
        // The heading runs from him to her, so she is thrown away from him.
        if (swingReaches(*this) || (overlaps(*player) && scrIsAttacking(player->sprite_index)))
            takeBlow(directionTo(player->position(), position()));
    }

    bool takeBlow(double heading) override {
        sound_play(sndHit);
        sound_play(sndPunch);
        fall(heading, 8);
        return true;
    }

    void shotBy(Instance& bullet) override { fall(bullet.direction, 5); }

    void draw() override { drawBody(*this, direction); }

private:
    void loop(Sprite sprite, double from, double to) {
        sprite_index = sprite;
        // Loops part of a sprite by hand. In the far pose 8.9 becomes 9.05 and goes back to 2; a
        // switch at frame 8 to the near pose, which ends at 7, restarts at 0.
        image_index += idleRate;
        if (atLeast(image_index, to))
            image_index = from;
    }

    void fall(double heading, double shake) {
        Instance& crawler = launchFacing(kindOf<objEnemyCrawl>, position(), heading, random(1, 3));
        crawler.friction = 0.15;
        // Alarm 0 is the crawler's blood timer; her crawl runs on alarm 1, which her own create
        // sets.
        crawler.alarm[0] = objDeadBody::burstDelay;
        global.shake = shake;
        scrMeleeBlood(position());
        destroy();
    }
};

/// The harbour master, who never looks up from his drink: a target to shoot at.
struct objVictim6 : Kind<objVictim6, Victim> {
    static constexpr Traits traits = showing(sprVictim6Idle);

    void animationEnd() override {
        // He pauses between loops: the animation halts for 120 to 180 steps and the timer starts
        // it again.
        image_speed = 0;
        alarm[0] = random(120, 180);
    }
    void timer(int) override { image_speed = idleRate; }
    void draw() override { drawBrawler(*this, sprVictim1Legs); }
};

REGISTER_KINDS(objVictim, objVictim1, objVictim2, objVictim3, objVictim3KnockedOut, objVictim4, objVictim45Idle,
               objVictim5, objVictim6);

} // namespace palmora
