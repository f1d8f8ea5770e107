// What waits on the floors of Lev's trip besides those who fight him: a mafioso eating the drug, who catches fire and
// gets up armed unless he is shot first, and a shrine with a shotgun floating over it.

#include "assets/chapter25.hpp"
#include "assets/combat.hpp"
#include "assets/figures.hpp"
#include "assets/player.hpp"
#include "assets/sounds.hpp"
#include "combat/blood.hpp"
#include "combat/launch.hpp"
#include "frame/actor.hpp"
#include "frame/globals.hpp"
#include "frame/score.hpp"
#include "frame/sound.hpp"
#include "player/player.hpp"
#include "runtime/assets.hpp"
#include "runtime/input.hpp"
#include "runtime/snapshot.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"

namespace palmora {

/// A mafioso on the floor, eating the drug out of its bag. Once Lev comes up the building he bursts into flame and
/// stands up with a rifle; a bullet first lays him out for 400 points.
struct objMafiaEatLSD : Kind<objMafiaEatLSD> {
    static constexpr Traits traits{.sprite = sprMafiaEatLSD, .depth = 0};
    static constexpr double triggerAbove = 512; ///< Lev's y must be less than this.
    static constexpr double eatingRate = 0.15;
    static constexpr double burningRate = 0.15;
    static constexpr double standsUp = 14;
    static constexpr double turnRate = 5;
    static constexpr int rifleRounds = 24;
    static constexpr int shotPoints = 400;

    int state = 0;
    int wait = 30;
    FIELDS(state, wait)

    void create() override { image_speed = eatingRate; }

    void step() override {
        const objPlayer* lev = livingPlayer();
        if (!lev || !(lev->y < triggerAbove) || !countDown(wait))
            return;
        if (sprite_index == sprMafiaEatLSD) {
            takePose(*this, sprMafiaFlameOnLSD);
            image_speed = 0;
        }
        turnToPlayer(*this, turnRate);
        image_index = min(image_index + burningRate, standsUp);
        if (atLeast(image_index, standsUp)) {
            Instance& gunman = spawn(kindOf<objEMafiaRandom>, position());
            gunman.sprite_index = sprEMafiaWalkKalashnikovLSD;
            if (auto* rifleman = dynamic_cast<Actor*>(&gunman))
                rifleman->ammo = rifleRounds;
            gunman.direction = image_angle;
            destroy();
        }
    }

    void draw() override { drawFigure(*this); }

    void shot(Instance& bullet) {
        global.shake = 5;
        Instance& body = launch(kindOf<objDeadBody>, position(), bullet.direction, 3 + random(1));
        body.friction = 0.15;
        body.sprite_index = sprEMafiaDeadShotgun;
        body.image_index = randomIndex(frameCount(sprEMafiaDeadShotgun));
        body.image_angle = body.direction;
        body.alarm[0] = 6;
        if (exists(kindOf<objLSD>)) {
            Instance& flame = launch(kindOf<objMafiaFlameOut>, position(), body.direction, body.speed / 2);
            flame.image_angle = body.image_angle - 180;
            flame.friction = 0.15;
        }
        scrMeleeBlood(position());
        scoreKill(position(), shotPoints);
        destroy();
    }
    static void collisions(Collisions<objMafiaEatLSD>& on) { on.touching<objBullet>(&objMafiaEatLSD::shot); }
};

/// The heap of shells and candles that the shrine stands on.
struct objShotgunMonumentPileLSD : Kind<objShotgunMonumentPileLSD> {
    static constexpr Traits traits{.sprite = sprShotgunMonumentPileLSD, .depth = 3};
};

/// A shrine with a shotgun floating over it. A press of either button from near it puts the gun in Lev's hands.
struct objShotgunMonumentLSD : Kind<objShotgunMonumentLSD> {
    static constexpr Traits traits{.sprite = sprShotgunMonumentLSD, .depth = 2, .solid = true};
    static constexpr int rounds = 6;
    static constexpr double reloadSteps = 30;

    bool on = true;
    double dir = 0;
    FIELDS(on, dir)

    void create() override {
        if (!isRestoring())
            spawn(kindOf<objShotgunMonumentPileLSD>, position());
    }

    void keyPressed(Key key) override {
        if ((key != Key::MouseLeft && key != Key::MouseRight) || !on)
            return;
        objPlayer* lev = livingPlayer();
        if (!lev || !isPlayerAround(*this))
            return;
        takePose(*lev, sprSonWalkShotgunLSD);
        lev->reload = reloadSteps;
        lev->ammo = rounds;
        sound_play(sndPickUpWeapon);
        on = false;
    }

    void draw() override {
        drawSpriteWithShadow(sprite_index, image_index, position(), look());
        if (!on)
            return;
        drawSprite(sprShotgun, 0, position() + Point{1, 1}, Look{}.shadow());
        drawSprite(sprShotgun, 0, position() - Point{0, abs(2 * dsin(dir))});
        dir += 6;
    }
};

REGISTER_KINDS(objMafiaEatLSD, objShotgunMonumentPileLSD, objShotgunMonumentLSD);

} // namespace palmora
