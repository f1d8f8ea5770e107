// Gunmen who crouch behind cover and rise to fire. Their frame is their pose, and bullets reach them only when up.

#include "assets/combat.hpp"
#include "assets/figures.hpp"
#include "assets/sounds.hpp"
#include "enemies/drawing.hpp"
#include "enemies/pursuit.hpp"
#include "enemies/shooting.hpp"
#include "frame/geometry.hpp"
#include "player/player.hpp"

namespace palmora {

namespace {

constexpr int magazine = 24;
constexpr double upFrame = 4;
// Slightly below upFrame, so he can be hit just before he is fully up. Ducking from 4 by 0.2, he
// is still open at 3.8 and covered at 3.6.
constexpr double exposedFrame = 3.75;
constexpr double duckingStep = 0.2;
constexpr Gun coverGun{.sound = snd9mm, .countdown = 4, .shell = sprUziShell};

// How one kind of gunman uses his cover: how far he sees and fires, how many frames he rises a
// step, and which alert he takes when a look finds the player hidden.
struct Cover {
    Sprite sprite;
    double sightRange;
    double firingRange;
    double risingStep;
    Alert onLosingSight;
};

constexpr Cover cartelCover{sprColombianHiding, 640, 640, 0.25, Alert::AtRest};
// Waiting is not rest, so losing sight does not make him duck, as it does the cartel's man.
constexpr Cover armyCover{sprSoldierHiding, sightRange, 280, 0.2, Alert::Waiting};

void peek(objEnemy& gunman, const Cover& cover, Point player) {
    if (!hasRunOut(gunman.lookreload))
        return;
    gunman.lookreload = watchInterval;
    gunman.seen = scrLookExt(gunman, player, glanceStep, cover.sightRange);
    // A sighting rouses him even from rest, but a failed look changes only a man already roused.
    if (gunman.seen != Sight::Hidden)
        gunman.alert = alertOn(gunman.seen);
    else if (gunman.alert != Alert::AtRest)
        gunman.alert = cover.onLosingSight;
}

// Does one thing a step: rise, give up on a player out of range, or aim and fire. Range counts
// only once he is up, which takes 16 steps from frame 0 at 0.25 and 20 at 0.2.
void riseAndFire(objEnemy& gunman, const Cover& cover, Point player) {
    if (below(gunman.image_index, upFrame)) {
        gunman.image_index = approach(gunman.image_index, upFrame, cover.risingStep);
    } else if (distance(gunman.position(), player) > cover.firingRange) {
        gunman.alert = Alert::AtRest;
    } else {
        gunman.angle = scrRotate(gunman.angle, directionTo(gunman.position(), player), 10);
        // Ammo comes first, so with none left the reload countdown is not touched.
        if (gunman.ammo > 0 && hasRunOut(gunman.reload))
            fire(gunman, coverGun, gunman.angle, kindOf<objEBullet>);
    }
}

void holdCover(objEnemy& gunman, const Cover& cover, bool willing) {
    const objPlayer* player = livingPlayer();
    if (player)
        peek(gunman, cover, player->position());
    // Rest is forced when there is no living player, which is what makes the dereference below
    // valid.
    if (!player || !willing)
        gunman.alert = Alert::AtRest;
    if (gunman.alert != Alert::AtRest)
        riseAndFire(gunman, cover, player->position());
    // Tested again rather than as an else, because riseAndFire may have just given up, and then he
    // starts to duck in this step.
    if (gunman.alert == Alert::AtRest)
        gunman.image_index = approach(gunman.image_index, 0, duckingStep);
}

} // namespace

template <class Self, class Parent, const Cover& cover>
struct HidingGunman : Kind<Self, Parent> {
    void create() override {
        Parent::create();
        this->sprite_index = cover.sprite;
        this->ammo = magazine;
    }
    void step() override { holdCover(*this, cover, true); }
    void shotBy(Instance& bullet) override {
        if (atLeast(this->image_index, exposedFrame))
            this->sufferBullets(bullet);
    }
    void draw() override { drawBody(*this, this->angle); }
};

/// Once roused he fires at the player, seen or not, until his one magazine is empty.
struct objSoldierHiding : HidingGunman<objSoldierHiding, objSoldier, armyCover> {};

/// He fires across a whole floor, ducks when he loses sight of the player, and reloads behind his cover.
struct objColombianHiding : HidingGunman<objColombianHiding, objColombian, cartelCover> {
    void step() override {
        if (sprite_index.get() == sprColombianHidingReload)
            return keepReloading();
        // With an empty magazine he is unwilling, so he ducks even with the player in view.
        holdCover(*this, cartelCover, ammo > 0);
        // Waits until he is right down, so the reload starts from its first frame.
        if (ammo == 0 && atMost(image_index, 0))
            sprite_index = sprColombianHidingReload;
    }

private:
    void keepReloading() {
        const int last = frameCount(sprite_index) - 1;
        if (below(image_index, last)) {
            image_index = approach(image_index, last, 0.2);
            return;
        }
        ammo = magazine;
        sprite_index = sprColombianHiding;
        // The reload may end on a higher frame than the standing pose, so the frame is capped at 4
        // before he ducks or fires again.
        image_index = min(image_index, upFrame);
    }
};

REGISTER_KINDS(objSoldierHiding, objColombianHiding);

} // namespace palmora
