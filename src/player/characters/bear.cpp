/*
 * Adds a pair of machine guns to the common character, with the reloading, holstering and calls
 * that go with them. The sprite is the state: walking, turned, reloading and holstering each have
 * their own, and most controls depend on which is shown. Once the pair is put away he becomes
 * unarmed and can pick things up like the others.
 */
#include "frame/globals.hpp"
#include "player/two_guns.hpp"

namespace palmora {

/// The fan who walks in with two machine guns, and takes what he finds once they are spent.
struct objPlayerBear : Kind<objPlayerBear, TwoGunCharacter> {
    static constexpr Traits traits = showing(sprBearWalkUnarmed);
    static constexpr Pair guns{.walk = sprBearWalkSpecial,
                               .turned = sprBearTurnSpecial,
                               .reloading = sprBearReloadWeapons,
                               .arm = sprBearArm,
                               .shoulder = 10,
                               .left = {7, 7},
                               .right = {7, 7}};

    Nature nature() const override {
        return {.legs = sprFatSoldierLegs,
                .walkie = sprBearWalkie,
                .spared = {kindOf<objEGangFat>, kindOf<objEMafiaFat>},
                .dogsShrugOffPunches = true,
                .picksUp = reload <= 0 && !holdsPair() && !isBusy() && sprite_index != sprBearWalkMaskBox};
    }

    const Pair& pair() const override { return guns; }
    bool isHolstering() const { return sprite_index == sprBearHolsterWeapons; }
    bool isBusy() const { return isReloading() || isHolstering(); }

    void create() override {
        Base::create();
        // He starts armed where there is someone to fight or a way onward; elsewhere he starts
        // unarmed, with no spare ammunition.
        if (exists<objEnemy, objNextroom, objElevator>()) {
            sprite_index = guns.walk;
            ammo = fullLoad;
            mags = 1;
        } else {
            global.magammo = 0;
        }
    }

    ArmControls armControls() const override {
        if (global.xbox)
            return {global.mobile_touch_aimfar, global.mobile_touch_throw, global.mobile_touch_shot};
        return Base::armControls();
    }

    void onExecute() override {
        if (!isBusy())
            Base::onExecute();
    }

    void step() override {
        keepPairLoaded();
        // From frame 0 the guns take 74 steps to put away: 11 frames at 0.15 a step.
        if (isHolstering() && !playTo(11, 0.15))
            pose(sprBearWalkUnarmed);
        Base::step();
    }

    void runDry() override { pose(sprBearHolsterWeapons); }

    /// He needs a hand free to answer.
    void startCall() override {
        // runDry() shows the holster pose at once, so the test below already sees it. The call's
        // timer is then set again every 2 steps until step() has made him unarmed, and the call
        // begins.
        if (holdsPair()) {
            runDry();
            ammo = mags = global.magammo = 0;
        }
        if (isHolstering())
            alarm[walkieTimer] = 2;
        else
            Base::startCall();
    }

    Point cameraTarget() override {
        // Turned, he looks along his aim less `addangle`, with a lead of up to 72 sideways but 48
        // up or down.
        return sprite_index == guns.turned ? leadAlong(dir - addangle, {3, 2}) : Base::cameraTarget();
    }
};

REGISTER_KINDS(objPlayerBear);

} // namespace palmora
