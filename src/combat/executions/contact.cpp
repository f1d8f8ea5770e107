/*
 * Replaces the player and a standing victim with one move that plays by itself. The execute
 * functions spawn the move, set its sprite and angle while both figures still exist, and call
 * takeOver last, since that destroys them. The step methods advance the animation and use dead to
 * let the blow or the fall happen once. Both moves leave the corpse themselves and then call
 * scrPlayerExecuteFinish, which looks up the move's sprite to choose what the player holds.
 */
#include "assets/figures.hpp"
#include "combat/execution.hpp"
#include "combat/executions/blows.hpp"
#include "combat/executions/finishing_move.hpp"
#include "combat/launch.hpp"
#include "frame/globals.hpp"
#include "frame/sound.hpp"
#include "player/player.hpp"

// Moves that start when a swing meets a standing victim. One animation shows both figures.

namespace palmora {

namespace {

constexpr Point whereTheVictimFalls{9, 5};

void takeOver(objKill& move, Actor& player, Actor& victim) {
    move.replace(dynamic_cast<objPlayer&>(player));
    // Has to follow replace, which fills ammo from the player; this value is the one handed to the
    // returning player.
    move.ammo = victim.ammo;
    victim.destroy();
}

} // namespace

/// The chainsaw goes through a fat man where he stands.
struct objSwanKillFat : Kind<objSwanKillFat, objKill> {
    static constexpr double sawingEnd = 12, fall = 18.5, endFrame = 24;

    void create() override {
        Base::create();
        sprite_index = sprEGangFatDieSwan;
        sound_play(sndChainsawExecution2);
    }

    void step() override {
        if (atLeast(image_index, endFrame))
            return scrPlayerExecuteFinish();
        if (below(image_index, sawingEnd))
            saw();
        image_index += 0.2;
        // strike, called in topple, raises dead and so closes this test. Counted from 0 at 0.2 per
        // step, the fall comes at frame 18.6, and the killer's animation then runs on to 24 with
        // the corpse already on the floor.
        if (dead == 0 && atLeast(image_index, fall))
            topple();
    }

    void draw() override {
        Look mirrored = look();
        mirrored.yscale = left;
        drawSpriteWithShadow(sprite_index, image_index, position(), mirrored);
    }

private:
    Instance& fling(KindId gore) {
        const Point from = around(ahead({2, 5}), 1);
        // With left at -1 the range becomes 60 to 120, so the gore changes sides with the mirrored
        // picture.
        const double heading = image_angle + random(-120, -60) * left;
        return launchFacing(gore, from, heading, random(1.5, 4.5));
    }

    void saw() {
        global.shake = blows::hard;
        if (oneIn(3))
            fling(kindOf<objSplat>).image_angle = random(360);
        if (oneIn(3))
            fling(kindOf<objSmudge>);
        if (oneIn(12))
            fling(kindOf<objIntestine>);
    }

    void topple() {
        strike({.sounds = {sndBoxingBag}});
        const Sprite corpse = sprite_index.get() == sprEMafiaFatDieSwan ? sprEMafiaFatDeadSwan : sprEGangFatDeadSwan;
        objDeadBody& body = leaveCorpse(corpse, 0, ahead(whereTheVictimFalls));
        body.setMotion(image_angle, 1.5);
        body.friction = 0.15;
        body.image_yscale = left;
    }
};

/// A leaping dog is caught and punched to the floor.
struct objTigerKillDog : Kind<objTigerKillDog, objKill> {
    static constexpr Traits traits{.sprite = sprTigerKillDog};
    static constexpr double impact = 10, fall = 14.5, endFrame = 17;
    static constexpr double corpseFrame = 2;

    void step() override {
        if (dead == 0 && atLeast(image_index, impact))
            strike(blows::dogFist);
        if (below(image_index, endFrame)) {
            image_index += 0.3;
            return;
        }
        leaveCorpse(sprDogDeadBlunt, corpseFrame, ahead(whereTheVictimFalls));
        scrPlayerExecuteFinish();
    }

    void draw() override {
        // Shows the dog at the place and frame that the real corpse gets at the end, so nothing
        // jumps when it takes over.
        if (atLeast(image_index, fall))
            drawSprite(sprDogDeadBlunt, corpseFrame, ahead(whereTheVictimFalls), look());
        drawSpriteWithShadow(sprite_index, image_index, position(), look());
    }
};

void executeFatWithChainsaw(Actor& player, Actor& fat) {
    // Stands halfway between the two: with the player at (100, 50) and the victim at (120, 50),
    // the move is at (110, 50).
    objKill& move = spawn<objSwanKillFat>((player.position() + fat.position()) * 0.5);
    if (fat.is<objEMafiaFat>())
        move.sprite_index = sprEMafiaFatDieSwan;
    move.image_angle = directionTo(player.position(), fat.position());
    move.left = player.left;
    takeOver(move, player, fat);
}

void executeDog(Actor& player, Actor& dog) {
    objKill& move = spawn<objTigerKillDog>(player.position());
    if (player.is<objSon>())
        move.sprite_index = sprSonKillDog;
    move.image_angle = player.dir;
    takeOver(move, player, dog);
}

REGISTER_KINDS(objSwanKillFat, objTigerKillDog);

} // namespace palmora
