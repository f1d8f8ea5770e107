// The big men, who take several bullets and fight on until they bleed out. Such a death scores nothing.

#include "assets/figures.hpp"
#include "assets/sounds.hpp"
#include "combat/blood.hpp"
#include "combat/launch.hpp"
#include "combat/smoke.hpp"
#include "enemies/brawling.hpp"
#include "enemies/corpse.hpp"
#include "enemies/drawing.hpp"
#include "enemies/gunplay.hpp"
#include "enemies/pursuit.hpp"
#include "frame/globals.hpp"
#include "frame/sound.hpp"
#include "frame/walls.hpp"

namespace palmora {

namespace {

// Any energy below this makes him bleed.
constexpr int fullEnergy = 5;
constexpr int blastBullets = 4; ///< This many at once are a shotgun blast.
constexpr double sniperSpeed = 30;
constexpr double dyingFrameStep = 0.2;

// What sets one heavy apart from another. Heavy takes it as a template argument by reference, so
// each build must be a constant with static storage.
struct Build {
    Sprite walk;
    Sprite dying;
    Sprite corpse;
    Sprite legs;
    // A bullet faster than sniperSpeed kills him outright, whatever his energy.
    bool fallsToSniper = false;
    // Chooses the gun versions of setup, step and drawing over the hand-to-hand ones.
    bool shoots = false;
};

constexpr Build gangHeavy{sprEGangFatWalk, sprEGangFatDie, sprEGangFatDead, sprEGangFatLegs, true};
constexpr Build mafiaHeavy{sprEMafiaFatWalk, sprEMafiaFatDie, sprEMafiaFatDead, sprEMafiaFatLegs};
constexpr Build policeHeavy{sprFatPoliceWalk, sprFatPoliceDying, sprFatPoliceDead, sprSoldierLegs};
constexpr Build armyKnife{sprFatSoldierWalkKnife, sprFatSoldierDying, sprFatSoldierDead, sprSoldierLegs, true};
constexpr Build armyGun{sprFatSoldierWalkGun, sprFatSoldierDying, sprFatSoldierDead, sprSoldierLegs, true, true};

// Serves both kinds of heavy: the knife version runs it whole and then clears the reload.
void scrInitSoldierFatGun(objEnemy& heavy, Sprite walk) {
    heavy.sprite_index = walk;
    heavy.energie = fullEnergy;
    startResting(heavy, Rest::Patrol);
    scrGetAmmo(heavy);
}

void scrInitSoldierFatKnife(objEnemy& heavy, Sprite walk) {
    scrInitSoldierFatGun(heavy, walk);
    heavy.reload = 0;
}

// The player is dereferenced unchecked, so callers must first get false from freezeWithoutPlayer.
// The same holds for scrSoldierFatGunStep.
void scrSoldierFatKnifeStep(objEnemy& heavy) {
    fightHandToHand(heavy, *first(kindOf<objPlayer>), Rest::Patrol, heavyBrawl);
    scrMoveSolidOff();
}

void scrSoldierFatGunStep(objEnemy& heavy) {
    fightWithGun(heavy, first(kindOf<objPlayer>)->position(), Rest::Patrol, Chase::Lumbering);
    scrMoveSolidOff();
}

void standStill(objEnemy& heavy) {
    heavy.endPath();
    heavy.speed = 0;
    // Stops the animation from running by itself, so that playDeath alone moves the frame on.
    heavy.image_speed = 0;
}

// The body is turned to the direction of movement, so a caller who wants him to fall another way
// must set direction first.
void beginDeath(objEnemy& heavy, Sprite death, double frame) {
    heavy.sprite_index = death;
    heavy.image_index = frame;
    heavy.angle = heavy.direction;
    standStill(heavy);
}

/// Plays the death on, and answers whether it had already reached that frame.
bool playDeath(objEnemy& heavy, int lastFrame) {
    standStill(heavy);
    // True comes one call after the last frame is reached, so that frame is shown too. From frame
    // 0 to 7 at 0.2 a step takes 35 calls, and the next one answers true.
    if (atLeast(heavy.image_index, lastFrame))
        return true;
    heavy.image_index = approach(heavy.image_index, lastFrame, dyingFrameStep);
    return false;
}

} // namespace

// A heavy goes from healthy to bleeding to dying, and then leaves a corpse. No flag marks the
// dying: the sprite itself is the state, so changing sprite_index elsewhere would bring him back
// to the fight or cut the death short.
template <class Parent, const Build& build>
struct Heavy : Roamer<Parent> {
    using This = Heavy;
    using Base = Roamer<Parent>;

    int life = 100;       ///< Steps that he lasts once wounded.
    bool shotgun = false; ///< He has taken a blast.
    FIELDS(life, shotgun)

    void create() override {
        Parent::create();
        (build.shoots ? scrInitSoldierFatGun : scrInitSoldierFatKnife)(*this, build.walk);
    }

    void step() override {
        // Comes before the freeze, which would set him to rest and animate him as if alive.
        // Without a player the death pauses on its frame.
        if (isDying())
            return exists<objPlayer>() ? sink() : standStill(*this);
        if (freezeWithoutPlayer(*this))
            return;
        (build.shoots ? scrSoldierFatGunStep : scrSoldierFatKnifeStep)(*this);
        // The first wound starts the bleeding, and life counts down from then on even if no other
        // bullet hits him.
        if (this->energie < fullEnergy)
            bleed();
    }

    void shotBy(Instance& bullet) override {
        // Returns before catchBullets, so fallToSniper has to destroy this bullet itself. It also
        // precedes the dying test, so a sniper's shot takes over from an ordinary death.
        if (build.fallsToSniper && bullet.speed > sniperSpeed)
            return fallToSniper(bullet);
        const int bullets = this->catchBullets();
        // Noted before the dying test, so a blast that hits him as he falls still decides the
        // corpse.
        shotgun = shotgun || bullets >= blastBullets;
        scrBloodShot(this->position(), bullets, bullet.direction);
        if (isDying())
            return;
        // A blast of 4 leaves 1 of his 5 energy: he fights on, bleeding. One more bullet brings it
        // to 0 and he falls.
        this->energie -= bullets;
        if (this->energie <= 0)
            beginDeath(*this, build.dying, 1);
    }

    void draw() override { build.shoots ? scrDrawEnemy(*this, build.legs) : drawBrawler(*this, build.legs); }

private:
    bool isSniped() const { return this->sprite_index.get() == sprFatSoldierDyingSniper; }
    bool isDying() const { return this->sprite_index.get() == build.dying || isSniped(); }

    void bleed() {
        // Counts life down by one step, and fells him when it is used up.
        if (hasRunOut(life))
            beginDeath(*this, build.dying, 1);
        // The weaker he is, the more he drips: one chance in 16 a step at energy 4, one in 13 at
        // energy 1.
        if (oneIn(12 + this->energie))
            spawn(kindOf<objSplat>, this->position());
    }

    void fallToSniper(Instance& bullet) {
        scrBloodShot(this->position(), 1, bullet.direction);
        // Turns him to face where the shot came from: a bullet flying at 200 degrees leaves him at
        // 20. It must precede beginDeath, which copies direction into angle.
        this->direction = bullet.direction - 180;
        beginDeath(*this, sprFatSoldierDyingSniper, 1);
        puff(bullet.position(), bullet.image_angle, redSmoke);
        // Last, since the puff still needs the bullet's place and angle.
        bullet.destroy();
    }

    void sink() {
        constexpr int blastedFrame = 0;
        constexpr int snipedFrame = 4;
        // Frames count from 0, hence the one less.
        if (!playDeath(*this, frameCount(this->sprite_index) - 1))
            return;
        objDeadBody& corpse = spawn<objDeadBody>(this->position());
        corpse.image_angle = this->direction;
        corpse.sprite_index = isSniped() ? sprFatSoldierDead : build.corpse;
        // A sniper's kill outranks a blast, and a blast outranks the random choice among the three
        // plain corpses.
        corpse.image_index = isSniped() ? snipedFrame : shotgun ? blastedFrame : choose({1, 2, 3});
        this->destroy();
    }
};

/// The gang's enforcer, the only heavy whom a door can fell.
struct objEGangFat : Kind<objEGangFat, Heavy<objEGang, gangHeavy>> {};
/// The mob's bouncer.
struct objEMafiaFat : Kind<objEMafiaFat, Heavy<objEMafia, mafiaHeavy>> {};
/// A desk sergeant with a baton.
struct objFatPolice : Kind<objFatPolice, Heavy<objPolice, policeHeavy>> {};
/// A big soldier with a knife.
struct objSoldierFatKnife : Kind<objSoldierFatKnife, Heavy<objSoldier, armyKnife>> {};
/// A big soldier who fires from the hip.
struct objSoldierFatGun : Kind<objSoldierFatGun, Heavy<objSoldier, armyGun>> {};

/// The bouncer as the trip shows him. Nothing wounds him, but a blast bursts him.
struct objFatMafiaLSD : Kind<objFatMafiaLSD, Roamer<objEMafia>> {
    static constexpr int burstFrame = 7;
    static constexpr int gorePieces = 20;

    void create() override {
        Base::create();
        scrInitSoldierFatKnife(*this, sprFatMafiaLSDWalk);
    }

    void step() override {
        // Tested before the freeze, so unlike the other heavies he finishes dying even with no
        // player about.
        if (sprite_index.get() == sprFatMafiaLSDDie) {
            if (playDeath(*this, burstFrame))
                burst();
        } else if (!freezeWithoutPlayer(*this)) {
            scrSoldierFatKnifeStep(*this);
        }
    }

    void shotBy(Instance& bullet) override {
        const double shot = bullet.direction;
        // Three bullets at once are caught without effect, and four kill him. His energy plays no
        // part.
        if (catchBullets() < blastBullets)
            return;
        direction = shot - 180;
        beginDeath(*this, sprFatMafiaLSDDie, 0);
        for (int i = 0; i < gorePieces; ++i)
            throwGore(position() + polar(6, shot), around(shot, 15));
        for (int i = 0; i < 3; ++i)
            scrMeleeBlood(position());
    }

    void draw() override {
        if (!isNearView(*this))
            return;
        angle = direction;
        drawBrawler(*this, sprEMafiaFatLegs);
    }

private:
    static void throwGore(Point from, double heading) {
        const KindId gore = choose({kindOf<objBrains>, kindOf<objIntestine>});
        // Friction takes 0.15 off the speed each step, so a piece thrown at 3 slides for about 20
        // steps.
        launch(gore, from, heading, random(2, 5)).friction = 0.15;
    }

    void burst() {
        objDeadBody& remains = spawn<objDeadBody>(position());
        remains.sprite_index = sprSonDeadExplode;
        remains.bled = true;
        for (int i = 0; i < 2; ++i)
            scrMeleeBlood(position());
        for (int i = 0; i < gorePieces; ++i) {
            const Point spot = around(position(), 16);
            // Heads away from his centre, so the pieces fly out on all sides rather than along the
            // shot.
            throwGore(spot, directionTo(position(), spot));
        }
        sound_play(sndSwanDie);
        global.shake = 8;
        destroy();
    }
};

REGISTER_KINDS(objEGangFat, objEMafiaFat, objFatPolice, objSoldierFatKnife, objSoldierFatGun, objFatMafiaLSD);

} // namespace palmora
