// A mafioso on the trip who walks up to Lev and holds out his own shotgun. Lev takes it and shoots him with it, and the
// man drags himself away across the floor.

#include "assets/chapter25.hpp"
#include "assets/combat.hpp"
#include "assets/figures.hpp"
#include "assets/player.hpp"
#include "assets/sounds.hpp"
#include "combat/blood.hpp"
#include "combat/launch.hpp"
#include "frame/actor.hpp"
#include "frame/camera.hpp"
#include "frame/effector.hpp"
#include "frame/sound.hpp"
#include "player/player.hpp"
#include "runtime/input.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"

namespace palmora {

/// The shot man, crawling off toward the corner of the hall where the gate waits for him to be gone.
struct objMafiaSlither : Kind<objMafiaSlither> {
    static constexpr Traits traits{.sprite = sprMafiaSlither, .depth = 1};
    static constexpr Point goal{240, 240};
    static constexpr double pull = 0.2;
    static constexpr double crawl = 1;
    static constexpr double arrived = 4;

    void create() override {
        image_speed = 0.15;
        friction = 0.05;
    }

    void step() override {
        const Point pulled = velocity() + polar(pull, directionTo(position(), goal));
        setMotion(directionTo({0, 0}, pulled), min(distance({0, 0}, pulled), crawl));
        image_angle = direction;
        if (oneIn(2)) {
            Instance& drop = spawn(kindOf<objTinyBlood>, position() + polar(random(4), random(360)));
            drop.sprite_index = sprTinyBlood2;
            drop.image_angle = image_angle;
        }
        if (distance(position(), goal) < arrived)
            destroy();
    }

    void draw() override { drawFigure(*this); }
};

/// Lev taking the shotgun and firing it. On frame 8 the gun goes off and he is the player again, holding it.
struct objSonKillMafia : Kind<objSonKillMafia> {
    static constexpr Traits traits{.sprite = sprSonKillMafia, .depth = 0};
    static constexpr double rate = 0.1;
    static constexpr double shot = 8;
    static constexpr double ahead = 41;
    static constexpr int rounds = 5;

    void create() override { image_speed = 0; }

    void step() override {
        if (below(image_index, shot)) {
            image_index = min(image_index + rate, shot);
            return;
        }
        sound_play(sndShotgun);
        auto& lev = dynamic_cast<objPlayer&>(spawn(kindOf<objSon>, position() + polar(ahead, image_angle)));
        lev.sprite_index = sprSonAttackShotgun;
        lev.image_index = 2;
        lev.image_speed = 0.35;
        lev.dir = image_angle - 180;
        lev.ammo = rounds;
        scrMeleeBlood(position());
        scrMeleeBlood(position());
        launch(kindOf<objMafiaSlither>, position(), image_angle - 180, 2.5);
        destroy();
    }

    void draw() override { drawFigure(*this); }
};

/// The mafioso who offers Lev his shotgun. He takes the club from him on the way, walks down to 48 px short of him,
/// holds the gun out, and waits for a press from the one who stands at its stock.
struct objMafiaSuicide : Kind<objMafiaSuicide> {
    static constexpr Traits traits{.sprite = sprEMafiaWalkShotgunLSD, .depth = 0};
    enum Stage : int { Approaching, HoldingOut, Waiting };
    static constexpr double clubTakenLeftOf = 288;
    static constexpr double noticesWithin = 96;
    static constexpr double stopsAbove = 48;
    static constexpr double pace = 1.5;
    static constexpr double stride = 0.15;
    static constexpr double legStride = 0.25;
    static constexpr double turnRate = 5;
    static constexpr double heldOut = 5;
    static constexpr double reach = 4;

    int state = Approaching;
    double legindex = 0;
    FIELDS(state, legindex)

    void create() override { image_speed = 0; }

    void step() override {
        objPlayer* lev = livingPlayer();
        if (!lev)
            return;
        if (state == Approaching)
            approach(*lev);
        else if (state == HoldingOut)
            holdOut(*lev);
    }

    void keyPressed(Key key) override {
        if (key != Key::MouseLeft || state != Waiting || !livingPlayer() ||
            !isPlayerAt(*this, polar(reach, image_angle)))
            return;
        livingPlayer()->destroy();
        Instance& kill = spawn(kindOf<objSonKillMafia>, position());
        kill.image_angle = image_angle;
        destroy();
    }

    void draw() override {
        drawSprite(sprEMafiaLegs, legindex, position() + Point{1, 1}, look().shadow());
        drawSprite(sprite_index, image_index, position() + Point{1, 1}, look().shadow());
        drawSprite(sprEMafiaLegs, legindex, position(), look());
        drawSelf();
    }

private:
    void approach(objPlayer& lev) {
        if (lev.x < clubTakenLeftOf && lev.sprite_index == sprSonWalkClub) {
            flashWhite();
            lev.sprite_index = sprSonWalkUnarmed;
            sound_play(sndLSDBell);
        }
        if (!(lev.y < y + noticesWithin))
            return;
        lev.active = lev.aimon = false;
        lev.dir = directionTo(lev.position(), position());
        scrCameraPan(*this, position());
        if (y < lev.y - stopsAbove) {
            y += pace;
            image_index += stride;
            legindex += legStride;
            turnToPlayer(*this, turnRate);
            return;
        }
        state = HoldingOut;
        takePose(*this, sprEMafiaHandShotgun);
    }

    void holdOut(objPlayer& lev) {
        scrCameraPan(*this, position());
        turnToPlayer(*this, turnRate);
        image_index = min(image_index + stride, heldOut);
        if (atLeast(image_index, heldOut)) {
            state = Waiting;
            lev.active = lev.aimon = true;
        }
    }
};

REGISTER_KINDS(objMafiaSlither, objSonKillMafia, objMafiaSuicide);

} // namespace palmora
