/*
 * Runs the swan who carries the chainsaw and looks after the partner who shoots. The first active
 * step starts the saw, which takes control away; the end of that animation gives it back and wakes
 * the partner too. On entering a room, a partner who was left behind is replaced by a new one at
 * the swan's side. A second, simpler character serves the scenes at home.
 */
#include "assets/songs.hpp"
#include "assets/sounds.hpp"
#include "combat/execution.hpp"
#include "frame/camera.hpp"
#include "frame/effector.hpp"
#include "frame/globals.hpp"
#include "frame/sound.hpp"
#include "player/attack.hpp"
#include "player/character.hpp"
#include "player/partner.hpp"

namespace palmora {

/// The swan with the chainsaw, which never leaves the hand and cuts through fat men too. The other swan shoots.
struct objPlayerSwanChainsaw : Kind<objPlayerSwanChainsaw, Character> {
    static constexpr Traits traits = showing(sprSwanWalkChainsaw);

    Nature nature() const override { return {.legs = sprSwanLegs, .walkie = sprSwanWalkie, .picksUp = false}; }

    void roomStart() override {
        if (global.paused)
            return;
        alarm[arrivalTimer] = 1;
        if (objPlayerSwanGun* leftBehind = first<objPlayerSwanGun>()) {
            // The old partner makes way for a new one, who keeps only the sprite and the ammo; the
            // rest starts afresh.
            leftBehind->destroy();
            objPlayerSwanGun& partner = spawn<objPlayerSwanGun>(position());
            partner.sprite_index = leftBehind->sprite_index;
            partner.ammo = leftBehind->ammo;
            scrPlayerEndAttack(partner);
        }
    }

    void step() override {
        // `start` remembers that the saw has been started, so later steps go straight on.
        if (active && !start)
            pullStarter();
        if (sprite_index == sprSwanStartChainsaw)
            scrCameraPan(*this, position());
        Base::step();
    }

    void pullStarter() {
        start = true;
        // Control stays off until `animationEnd` sees the starting sprite finish. Changing that
        // sprite in between would leave the swan and the partner waiting.
        active = false;
        sprite_index = sprSwanStartChainsaw;
        image_index = 2;
        image_speed = 0.15;
        sound_play(sndChainsawStart);
    }

    void animationEnd() override {
        Base::animationEnd();
        if (sprite_index != sprSwanStartChainsaw)
            return;
        pose(sprSwanWalkChainsaw);
        active = true;
        alarm[arrivalTimer] = 1;
        // The partner gets control here, together with the swan, and not before the saw runs.
        for (objPlayerSwanGun& partner : all<objPlayerSwanGun>())
            partner.active = true;
    }

    void strike(objEnemy& enemy) override {
        // Fat men get an execution of their own, and all other enemies the usual blow.
        if (isOneOf(enemy.kind(), kindOf<objEGangFat>, kindOf<objEMafiaFat>))
            executeFatWithChainsaw(*this, enemy);
        else
            Base::strike(enemy);
    }

    // The end of a call does not give control back: it asks for another room and its song.
    void hangUp() override { requestRoom(rmRestart, musGameOver); }
};

/// A swan at home, out of costume.
struct objPlayerSwan1 : Kind<objPlayerSwan1, Stroller> {
    static constexpr Traits traits = showing(sprSwan1WalkCasual);

    Nature nature() const override {
        if (sprite_index == sprSwan1WalkTowel)
            return {.legs = sprGirlLegs};
        // Jeans go with the casual sprite alone. Any other sprite except the towel gets the
        // costume's legs.
        return {.legs = sprite_index == sprSwan1WalkCasual ? sprSwanJeansLegs : sprSwanLegs};
    }
};

REGISTER_KINDS(objPlayerSwanChainsaw, objPlayerSwan1);

} // namespace palmora
