/*
 * Shooting a drug lab sets off the blast that waits in its room. The lab only watches for bullets;
 * when one touches it, it arms the blast, scatters debris, leaves a scorch and destroys itself.
 * The blast's collision handlers go by its state and the fireball's frame. Drawing moves the
 * frame, the smoke and the burn countdown on, while step brings back the music and makes the
 * noise.
 */
#include "assets/figures.hpp"
#include "assets/props.hpp"
#include "assets/sounds.hpp"
#include "combat/blood.hpp"
#include "combat/gore_layer.hpp"
#include "combat/knocked_out.hpp"
#include "combat/launch.hpp"
#include "enemies/enemy.hpp"
#include "enemies/hearing.hpp"
#include "frame/globals.hpp"
#include "frame/sound.hpp"
#include "frame/walls.hpp"
#include "world/glass.hpp"

namespace palmora {

/// The blast that waits, unseen, over a drug lab. For a moment it kills; then its smoke hangs in the room for good.
struct objMethExplosion : Kind<objMethExplosion> {
    static constexpr Traits traits{.sprite = sprMethExplosion};
    static constexpr double killRadius = 75;
    // The frame starts at 2 and gains 0.33 per drawing, so the blast harms until the 13th drawing
    // takes it to 6.29, and the fireball ends with the 55th, at 20.15.
    static constexpr double lastHarmfulFrame = 6, lastFrame = 20;
    static constexpr double deafMilliseconds = 4000;

    enum class State { Idle = 0, Burning = 1, Thinning = 2 };

    State on = State::Idle;
    double index = 2;  ///< The fireball's frame.
    double amount = 0; ///< How far the fire has cooled and the smoke thickened.
    int wait = 300;    ///< Steps of burning left.
    double dir = 0;    ///< The smoke's wobble.
    bool heard = false;
    double vol = 1; ///< What the blast leaves of the music.
    double starttime = 0;
    FIELDS(on, index, amount, wait, dir, heard, vol, starttime)

    /// A player who dies in the blast gets his hearing back with the floor.
    void create() override {
        if (vol < 1)
            scrSongVolume(1);
    }

    // The frame, the countdown and heard keep their values, so arming a spent blast again opens no
    // second deadly window.
    void arm() {
        image_index = 2;
        sound_play(sndBigExplosion);
        vol = 0.1;
        scrSongVolume(vol);
        starttime = clockMilliseconds();
        on = State::Burning;
        depth = -2;
    }

    void step() override {
        // Measured on the clock, not in steps: the music holds at 0.1 for 4000 ms, then gains 0.01
        // per step while the fire burns.
        if (on == State::Burning && clockMilliseconds() - starttime > deafMilliseconds) {
            vol = approach(vol, 1, 0.01);
            scrSongVolume(vol);
        }
        if (!heard && index > lastHarmfulFrame) {
            heard = true;
            scrHearSomething(centre());
        }
    }

    void draw() override {
        if (on == State::Idle)
            return;
        // These calls change the blast as well as show it, so an extra or skipped drawing alters
        // its timing. The smoke goes first to lie beneath the fireball.
        age();
        drawSmoke();
        if (index < lastFrame)
            drawFireball();
        // Strongest at the start: the first drawing leaves the frame at 2.33 and the shake at
        // 35.34 or more.
        global.shake = max(global.shake, (lastFrame - index) * 2);
    }

    // Within 75 pixels of the centre an enemy is blown apart; one that touches the blast farther
    // out is only knocked away from the centre, if it can be knocked down.
    void hitEnemy(objEnemy& enemy) {
        if (!harms())
            return;
        if (distance(centre(), enemy.position()) < killRadius)
            blowApart(enemy);
        else if (enemy.canBeKnockedDown())
            scrEnemyGetKnockedOut(enemy, directionTo(centre(), enemy.position()));
    }

    // No distance is checked, so a touch during the deadly frames kills the player even beyond
    // killRadius.
    void hitPlayer(Instance& player) {
        if (harms())
            fling(player, kindOf<objPlayerDead>, sprCobraDeadExplosion);
    }

    void hitDoor(Instance& door) {
        if (!harms())
            return;
        const bool horizontal = door.is<objEditorDoorH>();
        const double away = horizontal ? (door.y < y ? 90 : 270) : (door.x < x ? 180 : 0);
        for (int n = 0; n < 16; ++n)
            launch(kindOf<objWoodDebris>, door.position() + polar(2 * n, horizontal ? 0 : 270), away, random(4));
        door.destroy();
    }

    void hitPane(objGlassPanel& pane) {
        // Glass cracks at a touch whenever the blast is armed, not just in the deadly frames. The
        // direction snaps to a right angle: 200 / 90 rounds to 2 and gives 180.
        if (on != State::Idle)
            pane.crack(pane.position() + Point{16, 16}, 90 * roundToInt(directionTo(centre(), pane.position()) / 90));
    }

    static void collisions(Collisions<objMethExplosion>& on) {
        on.touching<objEnemy>(&objMethExplosion::hitEnemy);
        on.touching<objPlayer>(&objMethExplosion::hitPlayer);
        on.touching<objEditorDoorV>(&objMethExplosion::hitDoor);
        on.touching<objGlassPanel>(&objMethExplosion::hitPane);
    }

private:
    Point centre() const { return position() + Point{77, 75}; }
    bool harms() const { return on != State::Idle && index < lastHarmfulFrame; }

    /// Replaces the victim by a body that flies away from the centre.
    Instance& fling(Instance& victim, KindId bodyKind, Sprite sprite) const {
        // Read before the victim is destroyed, since the body's starting point and direction both
        // come from it.
        const Point at = victim.position();
        Instance& body = launchFacing(bodyKind, at, directionTo(centre(), at), random(2, 3));
        body.sprite_index = sprite;
        victim.destroy();
        return body;
    }

    void blowApart(objEnemy& enemy) const {
        scrMeleeBlood(enemy.position());
        for (int n = 0; n < 3; ++n)
            scrMeleeBlood(around(enemy.position(), 16));
        for (int n = 0; n < 5; ++n)
            burstFrom(kindOf<objIntestine>, enemy.position(), 3, 1.5, 3);
        const Sprite remains = enemy.is<objDog>()         ? sprDogDeadExplosion
                               : enemy.is<objEMafiaFat>() ? sprEMafiaFatDeadExplosion
                                                          : sprEMafiaDeadExplosion;
        fling(enemy, kindOf<objDeadBody>, remains).image_index = randomIndex(frameCount(remains));
    }

    // While burning, amount reaches 1 in 50 drawings and wait runs out after 300; the next drawing
    // starts Thinning, where amount takes 1000 drawings to return to 0.
    void age() {
        if (on == State::Thinning) {
            amount = approach(amount, 0, 0.001);
            return;
        }
        amount = approach(amount, 1, 0.02);
        if (wait > 0)
            --wait;
        else
            on = State::Thinning;
    }

    void drawSmoke() {
        const Blending shade(Blend::Subtract);
        int frame = 0;
        for (const double phase : {dir, dir * 0.6 + 90, dir * 1.2 + 180, dir * 0.8 + 270}) {
            // A higher amount lifts both ends of the range: 0 gives greys from 0 to 127.5, and 1
            // gives 128 to 255. Smoke therefore remains even when amount is back at 0.
            const double grey = lerp(128 * amount, 255 * (0.5 + 0.5 * amount), 0.5 + 0.5 * dcos(phase));
            drawSprite(sprMethSmoke, frame++, position(),
                       {image_xscale, image_yscale, image_angle, rgb(grey, grey, grey)});
        }
        dir += 2;
    }

    /// Three frames at once, the newest and hottest on top.
    void drawFireball() {
        constexpr Colour heat[] = {colours::maroon, colours::orange, colours::yellow, colours::white};
        // The layers show frames index - 2, index - 1 and index, which is why index starts at 2.
        // Near the end the newest drop out first: at 19.5 only frame 17.5 is left.
        for (int layer = 0; layer < 3 && index <= lastFrame - layer; ++layer)
            drawSprite(sprMethExplosion, index - 2 + layer, position(),
                       {.colour = mix(heat[layer + 1], heat[layer], amount)});
        index += 0.33;
    }
};

/// A bench of bubbling glassware, which any bullet sets off.
struct objMethLab : Kind<objMethLab, objFurniture> {
    static constexpr Traits traits{.sprite = sprMethLab, .depth = 2, .solid = true};

    void create() override {
        image_speed = 0.1;
        image_index = randomIndex(5);
    }

    void step() override {
        if (!meets<objBullet>(position()) && !meets<objEBullet>(position()))
            return;
        // Every blast in the room is armed, however far from this lab; with none there, the lab
        // simply breaks.
        for (objMethExplosion& blast : all<objMethExplosion>())
            blast.arm();
        spawn(kindOf<objExplosionGround>, position());
        for (int n = 0; n < 32; ++n)
            throwPiece(kindOf<objWoodDebris>);
        for (int n = 0; n < 24; ++n)
            throwPiece(kindOf<objPlasticShard>).friction = 0.1;
        for (int frame = 0; frame < 8; ++frame) {
            Instance& piece = throwPiece(kindOf<objMethDebris>);
            piece.friction = 0.1;
            piece.image_index = frame;
        }
        destroy();
    }

private:
    Instance& throwPiece(KindId piece) const { return burstFrom(piece, position(), 16, 0, 4); }
};

/// The scorch where a lab stood.
struct objExplosionGround : Kind<objExplosionGround, objDecoration> {
    static constexpr Traits traits{.sprite = sprExplosionGround, .depth = goreDepth + 2};
};

REGISTER_KINDS(objMethExplosion, objMethLab, objExplosionGround);

} // namespace palmora
